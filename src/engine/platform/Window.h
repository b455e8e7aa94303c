#pragma once

#include "engine/core/Math.h"
#include "engine/platform/CoverWatch.h"
#include "engine/platform/LostWindow.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/device/KeptPicture.h"
#include "engine/render/device/Rasterizer.h"
#include "engine/render/device/SdlDevice.h"

#include <optional>
#include <string>

namespace paddock {

/// The game's window. It shows the screen as large as fits, at the display's own density and in its own proportions,
/// drawn by the graphics card or, failing that, by the processor.
class Window {
public:
    /// Starts out hidden. Throws when there is no display.
    explicit Window(const std::string& title);

    void Show();
    /// Tells the player, in a box of the window system's own, why the game cannot start, and waits for the OK. For
    /// when the game has not come far enough to show its own.
    void ShowFailure(const std::string& text);
    /// Whether the display is kept from going to sleep. Repeating the same answer costs nothing.
    void KeepAwake(bool awake);

    /// Draws the scene as it stands, unless the window is minimised, wholly covered or gone, when nobody could see it.
    /// False when it did not draw.
    bool Present();
    /// What the window shows, as the window system has it; empty where it cannot say.
    Bitmap Shown() const;
    /// To be given every event, for what it says about the window itself.
    void Notice(const SDL_Event& event);
    /// To be called when the graphics card has lost what it held.
    void ForgetTextures();
    /// Makes the window so many pixels wide and high, as a player dragging its corner would, and waits (a second at
    /// most) until the window system has made it so: the next picture is the first at the new size, as it is in any
    /// play of the same script. Its messages wait for `Notice` as usual.
    void Resize(int width, int height);

    /// From where the window system says the pointer is to a screen point, and back.
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 FromScreen(Vec2 screenPoint) const;

private:
    /// Holds SDL's video system open.
    struct Display {
        Display();
        ~Display();
        Display(const Display&) = delete;
        Display& operator=(const Display&) = delete;
    };

    void PresentWithDevice();
    void PresentWithRasterizer();
    /// Where the screen lies in the window, in the window system's units.
    PixelRect PointerArea() const;

    Display mDisplay;
    SdlPtr<SDL_Window> mWindow;
    std::optional<SdlDevice> mDevice;
    KeptPicture mKept;
    CoverWatch mCover;
    LostWindow mLost;
    Rasterizer mRasterizer;
    DrawList mList;
};

} // namespace paddock
