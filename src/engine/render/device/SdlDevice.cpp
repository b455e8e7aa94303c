#include "engine/render/device/SdlDevice.h"

#include "engine/render/DrawList.h"

#include <SDL_opengl.h>

#include <cstddef>
#include <string_view>

namespace paddock {

namespace {

static_assert(sizeof(PixelVertex) == sizeof(SDL_Vertex) &&
              offsetof(PixelVertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(PixelVertex, uv) == offsetof(SDL_Vertex, tex_coord));

/// Halves and quarters. Smaller copies would mix a sprite with its neighbours on the page.
constexpr int kReducedCopies = 2;
/// Leans towards the larger copy: art at half size is smooth without any, and sharper.
constexpr float kSharpening = -0.7f;

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

template <class Function>
Function* FindGlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

} // namespace

SdlDevice::SdlDevice(SdlPtr<SDL_Renderer> renderer) : mRenderer(std::move(renderer)) {
    SDL_SetRenderDrawBlendMode(Renderer(), SDL_BLENDMODE_BLEND);
}

void SdlDevice::Draw(const DrawList& list, int left, int top) {
    const SDL_Rect viewport{left, top, list.Bounds().Width(), list.Bounds().Height()};
    SDL_RenderSetViewport(Renderer(), &viewport);
    SDL_RenderSetClipRect(Renderer(), nullptr);
    const Pixel background = list.Background();
    SDL_SetRenderDrawColor(Renderer(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(Renderer(), nullptr);

    for (const DrawList::Batch& batch : list.Batches()) {
        const SDL_Rect clip = ToSdl(batch.clip);
        SDL_RenderSetClipRect(Renderer(), &clip);
        SDL_RenderGeometry(Renderer(), batch.texture ? Upload(*batch.texture) : nullptr,
                           reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
    }
    SDL_RenderSetClipRect(Renderer(), nullptr);
    SDL_RenderSetViewport(Renderer(), nullptr);
    mTextures.EndFrame();
    mHasStalled = false;
}

SDL_Texture* SdlDevice::Upload(const Texture& texture) {
    const auto refresh = [&](SdlPtr<SDL_Texture>& copy) {
        const std::shared_ptr<const Bitmap> pixels = texture.Pixels();
        if (!copy) {
            copy.reset(SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->Width(),
                                         pixels->Height()));
        }
        if (!copy || SDL_UpdateTexture(copy.get(), nullptr, pixels->Row(0), pixels->Pitch()) != 0) {
            ThrowSdlError("Cannot upload a texture");
        }
        SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
        if (texture.IsDrawnReduced()) {
            mAwaitingReduction.insert(copy.get());
            mHasStalled = true;
        }
    };
    SDL_Texture* const copy = mTextures.Get(texture, refresh).get();
    // Reducing a page takes as long as loading it, so it waits for a frame that has done neither yet.
    if (!mHasStalled && mAwaitingReduction.erase(copy) > 0) {
        AddReducedCopies(copy);
        mHasStalled = true;
    }
    return copy;
}

void SdlDevice::ForgetTextures() {
    mTextures = TextureCache<SdlPtr<SDL_Texture>>(kTextureBudgetBytes);
}

// SDL has no mipmaps, without which lines shimmer below half size, but its OpenGL renderer lets us add them.
void SdlDevice::AddReducedCopies(SDL_Texture* texture) const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(Renderer(), &info) != 0 || std::string_view(info.name) != "opengl" ||
        !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) {
        return;
    }
    auto* const setParameter = FindGlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    auto* const generate = FindGlFunction<void(GLenum)>("glGenerateMipmap");
    if (!setParameter || !generate || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
        return;
    }
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kReducedCopies);
    generate(GL_TEXTURE_2D);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpening);
    setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    SDL_GL_UnbindTexture(texture);
}

} // namespace paddock
