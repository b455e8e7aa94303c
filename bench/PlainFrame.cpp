/*
 * Draws a prepared picture with bare SDL calls: moving sprites first, then letters over them. A
 * renderer is opened by name, the picture's images are uploaded to it once, and each draw then
 * works out the sprites' places from the time it is given. Textures belong to the renderer that
 * made them, so the renderer has to outlive the frame that draws with it.
 */
#include "PlainFrame.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace paddock::plain {
namespace {

// Rows must be tightly packed, four bytes to a pixel, as the pitch is taken from the width alone.
TexturePtr Upload(SDL_Renderer* renderer, const Image& image) {
    TexturePtr texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    SDL_UpdateTexture(texture.get(), nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

} // namespace

NamedRenderer::NamedRenderer(std::string_view driver, int width, int height) {
    // SDL only batches on its own when it chooses the renderer itself, as a window's game lets it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (driver == "software") {
        // The software renderer draws straight into this surface, so the surface is kept as a
        // member for as long as the renderer is used.
        mSurface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        mRenderer.reset(SDL_CreateSoftwareRenderer(mSurface.get()));
        return;
    }
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    mWindow.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN));
    // SDL creates a renderer by index, so the name is looked up first. Without a window or a
    // match, mRenderer stays empty.
    for (int index = 0; mWindow && index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && driver == info.name) {
            mRenderer.reset(SDL_CreateRenderer(mWindow.get(), index, 0));
            return;
        }
    }
}

// Reading a pixel back makes SDL flush its queued commands and wait for their result; the value
// itself is dropped.
void NamedRenderer::Finish() const {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(Get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

Frame::Frame(const Picture& picture, SDL_Renderer* renderer)
    : mPicture(picture), mRenderer(renderer), mSprite(Upload(renderer, picture.sprite)) {
    // Pages keep their order, since a letter finds its texture by index.
    for (const Image& page : picture.pages)
        mPages.push_back(Upload(renderer, page));
    // The order is the count before the push, so the first walker gets 0.
    for (const SDL_FPoint home : picture.homes)
        mWalkers.push_back({home, {}, static_cast<int>(mWalkers.size())});
}

void Frame::Draw(double time) {
    const SDL_Color background = mPicture.background;
    SDL_SetRenderDrawColor(mRenderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(mRenderer);

    // Each walks a small circle; the lower ones are nearer and drawn later.
    const float size = static_cast<float>(mPicture.sprite.width);
    // World units have their origin mid-screen and y upwards. On a 540 by 960 picture at 40 pixels
    // a unit, a 20-pixel sprite at (1, 1) gets its left edge at 270 + 40 - 10 = 300 and its top at
    // 480 - 40 - 10 = 430.
    const SDL_FPoint middle{static_cast<float>(mPicture.width) / 2, static_cast<float>(mPicture.height) / 2};
    for (Walker& walker : mWalkers) {
        const float angle = static_cast<float>(time) + walker.home.x * walker.home.y;
        const float x = walker.home.x + mPicture.stride * std::cos(angle);
        const float y = walker.home.y + mPicture.stride * std::sin(angle);
        walker.place = {middle.x + x * mPicture.pixelsPerUnit - size / 2,
                        middle.y - y * mPicture.pixelsPerUnit - size / 2, size, size};
    }
    // The sort is not stable and starts from the last frame's order, so equal heights are settled
    // by the walker's number; otherwise overlapping sprites could swap from frame to frame.
    std::ranges::sort(mWalkers, {}, [](const Walker& walker) { return std::pair(walker.place.y, walker.order); });
    for (const Walker& walker : mWalkers)
        SDL_RenderCopyF(mRenderer, mSprite.get(), nullptr, &walker.place);

    // Colour and alpha stay set on a texture, and letters share pages, so both are set again for
    // each letter.
    for (const Letter& letter : mPicture.letters) {
        SDL_Texture* page = mPages[letter.page].get();
        SDL_SetTextureColorMod(page, letter.color.r, letter.color.g, letter.color.b);
        SDL_SetTextureAlphaMod(page, letter.color.a);
        SDL_RenderCopyF(mRenderer, page, &letter.from, &letter.to);
    }
}

} // namespace paddock::plain
