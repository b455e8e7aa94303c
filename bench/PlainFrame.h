#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace paddock::plain {

/// Pixels, four bytes each in the order red, green, blue, alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// One letter of a label: where it lies on its page and on the screen, in pixels, and its colour.
struct Letter {
    int page = 0;
    SDL_Rect from{};
    SDL_FRect to{};
    SDL_Color color{};
};

/// What the frame shows, as a program of its own would load it: the art and the labels' letters, and where the
/// sprites walk. Nothing in it belongs to the engine.
struct Picture {
    int width = 0;
    int height = 0;
    SDL_Color background{};
    /// The sprite, already at the size it is drawn: SDL has no mipmaps, so careful programs scale art beforehand.
    Image sprite;
    /// Each sprite's home, in units of the world, x right and y up from the middle of the picture.
    std::vector<SDL_FPoint> homes;
    float pixelsPerUnit = 1;
    float stride = 0;
    std::vector<Image> pages;
    std::vector<Letter> letters;
};

struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// A renderer of the given name, into a hidden window or, for SDL's software one, into memory; null if there is none.
class NamedRenderer {
public:
    NamedRenderer(std::string_view driver, int width, int height);

    SDL_Renderer* Get() const { return mRenderer.get(); }
    /// Waits until what was asked of the renderer has really been drawn.
    void Finish() const;

private:
    std::unique_ptr<SDL_Surface, SurfaceDeleter> mSurface;
    std::unique_ptr<SDL_Window, WindowDeleter> mWindow;
    std::unique_ptr<SDL_Renderer, RendererDeleter> mRenderer;
};

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// The frame drawn as one would without an engine: the sprites moved and sorted by hand, then one copy each, and
/// the labels letter by letter from their pages.
class Frame {
public:
    Frame(const Picture& picture, SDL_Renderer* renderer);

    void Draw(double time);

private:
    struct Walker {
        SDL_FPoint home;
        SDL_FRect place;
        /// Breaks ties, so that the picture is the same every time.
        int order;
    };

    const Picture& mPicture;
    SDL_Renderer* mRenderer;
    TexturePtr mSprite;
    std::vector<TexturePtr> mPages;
    std::vector<Walker> mWalkers;
};

} // namespace paddock::plain
