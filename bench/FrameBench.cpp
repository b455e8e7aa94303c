#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlElement.h"
#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/device/SdlDevice.h"
#include "engine/scene/World.h"

namespace paddock {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 500;
constexpr int kSpriteColumns = 20;
constexpr int kLabels = 50;
constexpr int kLabelColumns = 5;
constexpr int kMostDrawCalls = 10;

/// Walks in a small circle, nearer the viewer the lower it is, as the horses do.
class Stroller final : public Component {
    void Start() override { mHome = GetNode().LocalPosition(); }

    void Update() override {
        const float angle = static_cast<float>(Clock::Get().Time()) + mHome.x * mHome.y;
        const Vec2 place = Vec2(mHome) + 0.4f * Vec2(std::cos(angle), std::sin(angle));
        GetNode().SetLocalPosition({place, place.y});
    }

    Vec2 mHome{};
};

/// Whether SDL can give us the renderer of that name here: its software one always, the others only in a window.
bool CanRender(std::string_view driver) {
    if (driver == "software")
        return true;
    if (!SDL_getenv("DISPLAY") || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && driver == info.name)
            return true;
    }
    return false;
}

/// 500 moving sprites and 50 labels, all on screen, and the named renderer to draw them with: SDL's software one
/// draws into memory, any other into a hidden window.
class BusyScene {
public:
    explicit BusyScene(std::string_view driver) : mDevice(OpenRenderer(driver)) {
        for (int i = 0; i < kSprites; ++i) {
            const Vec2 place = Vec2(i % kSpriteColumns, i / kSpriteColumns) * Vec2(0.6f, 0.9f) - Vec2(5.7f, 10.8f);
            Spawn(fmt::format(R"(<SpriteRenderer sprite="Common/Kit/icon_coin" pos="{} {}"/>)", place.x, place.y))
                .Add<Stroller>();
        }
        Node& canvas = Spawn("<Canvas/>");
        for (int i = 0; i < kLabels; ++i) {
            const int x = i % kLabelColumns * 210 - 420;
            const int y = i / kLabelColumns * 180 - 810;
            Spawn(fmt::format(R"(<Text pos="{} {}" outline="4">追风 {}级</Text>)", x, y, i), &canvas);
        }
        // The first frame decodes the page and renders the glyphs.
        Build();
        Submit();
    }

    void Build() {
        mEngine.Step();
        BuildDrawList(mList, kWidth, kHeight);
    }

    void Submit() {
        mDevice.Draw(mList);
        Finish();
    }

    /// Waits until the frame has really been drawn.
    void Finish() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(mDevice.Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    }

    void Report(benchmark::State& state, std::string_view driver) const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(mDevice.Renderer(), &info);
        state.SetLabel(info.name);
        if (driver != info.name)
            state.SkipWithError("SDL gave another renderer than the one in the name");
        state.counters["draw_calls"] = mList.DrawCalls();
        state.counters["triangles"] = mList.TriangleCount();
        if (mList.DrawCalls() > kMostDrawCalls)
            state.SkipWithError("too many draw calls");
    }

    const DrawList& List() const { return mList; }
    SdlDevice& Device() { return mDevice; }

private:
    static Node& Spawn(const std::string& xml, Ref<Node> parent = nullptr) {
        return World::Get().Adopt(BuildTemplate(XmlElement::Parse(xml, "bench.xml")), std::move(parent));
    }

    /// Asks for the renderer by name, whatever `DISPLAY` would have chosen; `CanRender` says beforehand whether
    /// there is one.
    SdlPtr<SDL_Renderer> OpenRenderer(std::string_view driver) {
        if (driver == "software")
            return SdlPtr<SDL_Renderer>(SDL_CreateSoftwareRenderer(mSurface.get()));
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        mWindow.reset(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN));
        for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
            SDL_RendererInfo info{};
            if (SDL_GetRenderDriverInfo(index, &info) == 0 && driver == info.name)
                return SdlPtr<SDL_Renderer>(SDL_CreateRenderer(mWindow.get(), index, 0));
        }
        return nullptr;
    }

    Engine mEngine{{.virtualNowMs = 0}};
    Bitmap mPicture{kWidth, kHeight};
    SdlPtr<SDL_Surface> mSurface = SurfaceOver(mPicture);
    SdlPtr<SDL_Window> mWindow;
    SdlDevice mDevice;
    DrawList mList;
};

/// A whole frame. It should take at most a quarter longer than `FrameBare`.
void FrameEngine(benchmark::State& state, std::string_view driver) {
    if (!CanRender(driver))
        return state.SkipWithError("no such renderer here");
    BusyScene scene(driver);
    for ([[maybe_unused]] auto iteration : state) {
        scene.Build();
        scene.Submit();
    }
    scene.Report(state, driver);
}

/// The same vertices, handed to SDL with no engine at all.
void FrameBare(benchmark::State& state, std::string_view driver) {
    if (!CanRender(driver))
        return state.SkipWithError("no such renderer here");
    BusyScene scene(driver);
    const DrawList& list = scene.List();
    SDL_Renderer* renderer = scene.Device().Renderer();
    std::vector<SDL_Texture*> textures;
    for (const DrawList::Batch& batch : list.Batches())
        textures.push_back(scene.Device().Upload(*batch.texture));

    for ([[maybe_unused]] auto iteration : state) {
        SDL_RenderClear(renderer);
        for (std::size_t i = 0; i < textures.size(); ++i) {
            const std::span vertices = list.Batches()[i].vertices;
            const std::span indices = list.Batches()[i].indices;
            SDL_RenderGeometry(renderer, textures[i], reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                               static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
        }
        scene.Finish();
    }
    scene.Report(state, driver);
}

/// The engine's own share of the frame, which no renderer's speed hides.
void FrameWithoutDevice(benchmark::State& state) {
    BusyScene scene("software");
    for ([[maybe_unused]] auto iteration : state)
        scene.Build();
}

BENCHMARK_CAPTURE(FrameEngine, software, "software")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FrameEngine, opengl, "opengl")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FrameBare, software, "software")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FrameBare, opengl, "opengl")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FrameWithoutDevice)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace paddock
