#pragma once

#include <fstream>

#include <fmt/format.h>

#include "drive/TemporaryFolder.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace paddock {

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kBlack{0, 0, 0, 255};

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// An engine with a black world, 80 screen points to its unit, and an atlas "Test/Art" of sprites one unit square:
/// `white`; `halves`, red on the left and green on the right; and `frame`, blue with a red border a quarter wide.
class DrawingTest : public testing::Test {
protected:
    static constexpr float kScale = 0.25f;

    DrawingTest() {
        std::filesystem::create_directory(mFolder / "atlases");
        Bitmap page(128, 40, kWhitePixel);
        page.Fill({42, 0, 128, 40}, kRed);
        page.Fill({64, 0, 86, 40}, kGreen);
        page.Fill({98, 10, 118, 30}, kBlue);
        page.Save(mFolder / "atlases/page.png");
        WriteAtlas("test.art", "page page.png 128 40\n"
                               "sprite white 0 0 40 40 100 100 0.5 0.5 0 0 0 0\n"
                               "sprite halves 44 0 40 40 100 100 0.5 0.5 0 0 0 0\n"
                               "sprite frame 88 0 40 40 100 100 0 0 25 25 25 25\n");
        Spawn(R"(<Camera pos="0 0 -135" background="black"/>)");
    }

    void WriteAtlas(const std::string& name, std::string_view text) const {
        std::ofstream(mFolder / "atlases" / (name + ".atlas")) << text;
    }

    static Node& Spawn(std::string_view xml) {
        return World::Get().Adopt(BuildTemplate(XmlElement::Parse(xml, "test.xml")));
    }

    static Pixel At(const Bitmap& picture, Vec2 screenPoint) {
        const glm::ivec2 pixel(ScreenToPixels(picture.Bounds()) * glm::vec4(screenPoint, 0, 1));
        return picture.Row(pixel.y)[pixel.x];
    }

    /// What shows so many screen points from the middle of the screen.
    static Pixel Seen(float x = 0, float y = 0) { return At(CaptureScreen(kScale), kScreenRect.Centre() + Vec2(x, y)); }

    static DrawList Build() {
        DrawList list;
        BuildDrawList(list, 540, 960);
        return list;
    }

    TemporaryFolder mScratch;
    std::filesystem::path mFolder = mScratch.Path();
    LogWatch mLog;
    Engine mEngine{{.extraContent = {mFolder}, .virtualNowMs = kTestNowMs}};
};

} // namespace paddock
