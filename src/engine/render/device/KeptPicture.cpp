#include "engine/render/device/KeptPicture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Shortcuts.h"
#include "engine/render/device/SdlDevice.h"

#include <glm/vec2.hpp>

#include <utility>

namespace paddock {
namespace {

/// Past this share of the picture, drawing it all straight to the output costs less than drawing the changes and
/// copying the whole.
constexpr double kBusyShare = 0.5;

double ShareOf(const std::vector<PixelRect>& areas, const PixelRect& whole) {
    double covered = 0;
    for (const PixelRect& area : areas)
        covered += static_cast<double>(area.Width()) * area.Height();
    return covered / std::max(1.0, static_cast<double>(whole.Width()) * whole.Height());
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

} // namespace

bool KeptPicture::Show(SdlDevice& device, const DrawList& list, const PixelRect& place, Pixel surround) {
    SDL_Renderer* renderer = device.Renderer();
    if (IsDrawnWhole()) {
        SDL_SetRenderDrawColor(renderer, surround.r, surround.g, surround.b, surround.a);
        SDL_RenderClear(renderer);
        device.Draw(list, place.left, place.top);
        return true;
    }
    std::vector<PixelRect> changed = mChanges.Since(list);
    // Smaller copies of a page draw the same list differently. This relies on `CopiesMade()` changing whenever the
    // device would draw the same list differently: the unchanged areas would otherwise keep the old copies' pixels.
    if (device.CopiesMade() != mCopiesSeen) {
        mCopiesSeen = device.CopiesMade();
        Forget();
    }
    if (mShowParts)
        return ShowInOutput(device, list, place, surround, std::move(changed));
    SDL_Texture* texture = TextureOfSize(renderer, list.Bounds().Width(), list.Bounds().Height());
    const bool isBusy = ShareOf(changed, list.Bounds()) > kBusyShare;
    // The output still shows this picture, even if the texture has fallen behind it.
    if (!isBusy && changed.empty() && !mIsShownStale) {
        ShortcutTally::Taken(Shortcut::KeptPicture);
        return false;
    }

    // The picture covers all of the place; only round it does the output need filling.
    glm::ivec2 output{};
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    const bool hasSurround = place != PixelRect{0, 0, output.x, output.y};
    SDL_SetRenderDrawColor(renderer, surround.r, surround.g, surround.b, surround.a);
    ShortcutTally::Instance().Note(Shortcut::KeptPicture, texture && !isBusy && !mIsKeptStale);
    if (!texture || isBusy) {
        if (hasSurround)
            SDL_RenderClear(renderer);
        device.Draw(list, place.left, place.top);
        mIsKeptStale = true;
        mIsShownStale = false;
        return true;
    }
    if (mIsKeptStale)
        changed.assign(1, list.Bounds());
    if (!changed.empty()) {
        SDL_SetRenderTarget(renderer, texture);
        device.Draw(list, 0, 0, changed);
        SDL_SetRenderTarget(renderer, nullptr);
    }
    SDL_SetRenderDrawColor(renderer, surround.r, surround.g, surround.b, surround.a);
    if (hasSurround)
        SDL_RenderClear(renderer);
    const SDL_Rect where = ToSdl(place);
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    mIsKeptStale = false;
    mIsShownStale = false;
    return true;
}

void KeptPicture::KeepInOutput(ShowParts showParts) {
    mShowParts = std::move(showParts);
    mTexture.reset();
    mChanges.ReachByCentres();
    Forget();
}

// Drawing over the last picture where it changed spares both the texture's copy to the output and the swap's copy of
// the whole window. A picture drawn whole is presented as usual, since the swap is when the output takes the window's
// new size, and so is the one after it, which is the first one drawn at that size.
bool KeptPicture::ShowInOutput(SdlDevice& device, const DrawList& list, const PixelRect& place, Pixel surround,
                               std::vector<PixelRect> changed) {
    SDL_Renderer* renderer = device.Renderer();
    glm::ivec2 output{};
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    const glm::ivec2 previous = std::exchange(mOutputSize, output);
    const bool isResized = previous != output;
    if (isResized || mIsShownStale)
        mWholeFramesLeft = 2;
    mIsShownStale = false;
    if (mWholeFramesLeft > 0 || ShareOf(changed, list.Bounds()) > kBusyShare) {
        ShortcutTally::Dropped(Shortcut::PartPresent);
        mWholeFramesLeft = std::max(0, mWholeFramesLeft - 1);
        const auto drawWhole = [&] {
            SDL_SetRenderDrawColor(renderer, surround.r, surround.g, surround.b, surround.a);
            if (place != PixelRect{0, 0, output.x, output.y})
                SDL_RenderClear(renderer);
            device.Draw(list, place.left, place.top);
        };
        // After parts alone, the back buffer takes the window's new size only at the next swap: the picture drawn
        // before it would show what the buffer held at the old size.
        if (isResized && previous != glm::ivec2{}) {
            drawWhole();
            SDL_RenderPresent(renderer);
        }
        drawWhole();
        return true;
    }
    ShortcutTally::Taken(Shortcut::PartPresent);
    if (changed.empty())
        return false;
    mUnderlay.Draw(device, list, {place.left, place.top}, changed);
    std::vector<SDL_Rect> parts;
    parts.reserve(changed.size());
    for (const PixelRect& area : changed)
        parts.push_back({place.left + area.left, place.top + area.top, area.Width(), area.Height()});
    // The window may have changed size before the output knew of it.
    if (!mShowParts(parts))
        Forget();
    return false;
}

void KeptPicture::Forget() {
    mIsKeptStale = true;
    mIsShownStale = true;
    mUnderlay.Forget();
}

void KeptPicture::Drop() {
    mTexture.reset();
    mUnderlay.Drop();
    Forget();
}

SDL_Texture* KeptPicture::TextureOfSize(SDL_Renderer* renderer, int width, int height) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))
        return nullptr;
    int kept[2]{};
    if (mTexture && SDL_QueryTexture(mTexture.get(), nullptr, nullptr, &kept[0], &kept[1]) == 0 && kept[0] == width &&
        kept[1] == height)
        return mTexture.get();
    mTexture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (mTexture) {
        SDL_SetTextureBlendMode(mTexture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(mTexture.get(), SDL_ScaleModeNearest);
    }
    mIsKeptStale = true;
    return mTexture.get();
}

} // namespace paddock
