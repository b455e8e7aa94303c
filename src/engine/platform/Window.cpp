#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/platform/PartPresent.h"
#include "engine/platform/ShownPixels.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
#include "engine/render/Shortcuts.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace paddock {

namespace {

/// How much of the desktop the window may take at first, which leaves room for its frame.
constexpr float kDesktopShare = 0.92f;
constexpr float kSmallestScale = 0.2f;
constexpr Pixel kSurround{0x2e, 0x1c, 0x11, 0xff};

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

glm::ivec2 FirstSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return kScreenSize / 2.0f;
    }
    const glm::ivec2 room = glm::min(Vec2(desktop.w, desktop.h) * kDesktopShare, kScreenSize);
    const PixelRect area = FitScreen(room.x, room.y);
    return {area.Width(), area.Height()};
}

} // namespace

Window::Display::Display() {
    // Left to choose, SDL would fall back on a display that nobody can see.
    if (!IsSet("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Without a graphics card Mesa draws in software, with a thread for every core, each woken for every picture. Four
    // draw a busy race's picture in a third of a frame and spare the idle farm a quarter of what fifteen take; one
    // would spare a little more but take a whole frame. A player who sets the variable keeps their own.
    constexpr int kDrawingThreads = 4;
    setenv("LP_NUM_THREADS", std::to_string(std::min(kDrawingThreads, SDL_GetCPUCount())).c_str(), 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("There is no display to open a window on");
    }
}

Window::Display::~Display() {
    LostWindow::Settle();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ShowFailure(const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(mWindow.get()), text.c_str(), nullptr) != 0)
        Log::Warning("Cannot show a message box: {}", SDL_GetError());
}

Window::Window(const std::string& title) {
    // A window decodes pages, uploads them and lets them go again, and a renderer in software keeps its textures in
    // our memory. Left to itself the allocator would soon take blocks that large from the heap, which never shrinks
    // past the last one still in use, so memory once held for a screen would stay held for the rest of the play.
    constexpr int kLargestHeapBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    const glm::ivec2 size = FirstSize();
    mWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!mWindow) {
        ThrowSdlError("Cannot open a window");
    }
    const glm::ivec2 smallest = kScreenSize * kSmallestScale;
    SDL_SetWindowMinimumSize(mWindow.get(), smallest.x, smallest.y);

    SdlPtr<SDL_Renderer> renderer(
        SDL_CreateRenderer(mWindow.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED)) {
        mDevice.emplace(std::move(renderer));
        if (const std::optional<PartPresent> present =
                IsDrawnWhole() ? std::nullopt : PartPresent::For(mWindow.get(), mDevice->Renderer()))
            mKept.KeepInOutput([present = *present](std::span<const SDL_Rect> parts) { return present.Show(parts); });
    }
    // Making a renderer may have made the window again, under another name.
    mCover.Watch(mWindow.get());
    mLost.Watch(mWindow.get());
}

void Window::Show() {
    SDL_ShowWindow(mWindow.get());
}

void Window::KeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Window::Present() {
    if (LostWindow::IsGone())
        return false;
    if ((SDL_GetWindowFlags(mWindow.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) ||
        (mCover.IsCovered() && !IsDrawnWhole())) {
        // The list is still made, though not drawn, so that what its drawables keep from frame to frame, and the
        // glyphs that it asks for, are as they would have been: a frame skipped leaves no trace in those after it.
        if (!mList.Bounds().IsEmpty())
            BuildDrawList(mList, mList.Bounds().Width(), mList.Bounds().Height());
        if (mCover.IsCovered())
            ShortcutTally::Taken(Shortcut::CoverWatch);
        return false;
    }
    mDevice ? PresentWithDevice() : PresentWithRasterizer();
    return true;
}

Bitmap Window::Shown() const {
    return ShownPixels(mWindow.get());
}

void Window::ForgetTextures() {
    if (mDevice) {
        mDevice->ForgetTextures();
    }
    mKept.Drop();
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(mWindow.get(), width, height);
    constexpr Uint64 kLongestWait = 1000;
    for (const Uint64 until = SDL_GetTicks64() + kLongestWait; SDL_GetTicks64() < until; SDL_Delay(1)) {
        SDL_PumpEvents();
        glm::ivec2 size{};
        SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
        if (size == glm::ivec2(width, height))
            return;
    }
}

void Window::Notice(const SDL_Event& event) {
    // What the window showed, or the texture that keeps it, may be gone. A window shown again after it was covered
    // is drawn whole at once, as the report that it was exposed may come only after its next picture.
    mLost.Notice(event);
    const bool isShownAgain = mCover.Notice(event);
    const bool isExposed = event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                             event.window.event == SDL_WINDOWEVENT_RESTORED);
    if (isShownAgain || isExposed || event.type == SDL_RENDER_TARGETS_RESET)
        mKept.Forget();
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    const PixelRect area = PointerArea();
    return (windowPoint - Vec2(area.left, area.bottom)) / Vec2(area.Width(), -area.Height()) * kScreenSize;
}

Vec2 Window::FromScreen(Vec2 screenPoint) const {
    return Vec2(ScreenToPixels(PointerArea()) * glm::vec4(screenPoint, 0, 1));
}

void Window::PresentWithDevice() {
    SDL_Renderer* renderer = mDevice->Renderer();
    glm::ivec2 output{};
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    const PixelRect area = FitScreen(output.x, output.y);
    BuildDrawList(mList, area.Width(), area.Height());
    if (mKept.Show(*mDevice, mList, area, kSurround))
        SDL_RenderPresent(renderer);
}

void Window::PresentWithRasterizer() {
    SDL_Surface* surface = SDL_GetWindowSurface(mWindow.get());
    if (!surface) {
        ThrowSdlError("Cannot draw in the window");
    }
    const PixelRect area = FitScreen(surface->w, surface->h);
    BuildDrawList(mList, area.Width(), area.Height());

    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kSurround.r, kSurround.g, kSurround.b));
    SDL_Rect place{area.left, area.top, area.Width(), area.Height()};
    SDL_BlitSurface(SurfaceOver(mRasterizer.Draw(mList)).get(), nullptr, surface, &place);
    SDL_UpdateWindowSurface(mWindow.get());
}

PixelRect Window::PointerArea() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(mWindow.get(), &size.x, &size.y);
    return FitScreen(size.x, size.y);
}

} // namespace paddock
