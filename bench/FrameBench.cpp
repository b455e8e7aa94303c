#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "PlainFrame.h"
#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Template.h"
#include "engine/assets/XmlElement.h"
#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/SceneDrawing.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/device/KeptPicture.h"
#include "engine/render/device/SdlDevice.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Hits.h"

#include <map>

namespace paddock {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 500;
constexpr int kSpriteColumns = 20;
constexpr Vec2 kSpriteSpacing(0.6f, 0.9f);
constexpr Vec2 kSpriteCorner(5.7f, 10.8f);
constexpr float kStride = 0.4f;
constexpr int kLabels = 50;
constexpr int kLabelColumns = 5;
constexpr int kMostDrawCalls = 10;
/// Frames drawn before a picture is taken, so that it shows the sprites on their way.
constexpr int kFramesBeforeShot = 30;

/// Walks in a small circle, nearer the viewer the lower it is, as the horses do.
class Stroller final : public Component {
    void Start() override { mHome = GetNode().LocalPosition(); }

    void Update() override {
        const float angle = static_cast<float>(Clock::Get().Time()) + mHome.x * mHome.y;
        const Vec2 place = Vec2(mHome) + kStride * Vec2(std::cos(angle), std::sin(angle));
        GetNode().SetLocalPosition({place, place.y});
    }

    Vec2 mHome{};
};

Vec2 SpriteHome(int i) {
    return Vec2(i % kSpriteColumns, i / kSpriteColumns) * kSpriteSpacing - kSpriteCorner;
}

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

/// Saves what the renderer shows, if `PADDOCK_FRAME_SHOTS` names a folder, so that a change can be seen not to
/// change the picture.
void Shoot(SDL_Renderer* renderer, const std::string& name) {
    const char* folder = SDL_getenv("PADDOCK_FRAME_SHOTS");
    if (!folder)
        return;
    Bitmap shot(kWidth, kHeight);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot.Row(0), shot.Pitch());
    shot.Save(std::filesystem::path(folder) / (name + ".png"));
}

void Report(benchmark::State& state, SDL_Renderer* renderer, std::string_view driver) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    if (driver != info.name)
        state.SkipWithError("SDL gave another renderer than the one in the name");
}

/// A sprite's picture at a smaller size: each pixel the average of those it covers, weighed by how opaque they are.
plain::Image Reduced(const Bitmap& page, const PixelRect& area, int size) {
    plain::Image image{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size) * 4)};
    const Vec2 step = Vec2(area.Width(), area.Height()) / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            glm::vec4 sum(0);
            int count = 0;
            for (int v = static_cast<int>(y * step.y); v < static_cast<int>((y + 1) * step.y); ++v) {
                for (int u = static_cast<int>(x * step.x); u < static_cast<int>((x + 1) * step.x); ++u) {
                    const Pixel pixel = page.Row(area.top + v)[area.left + u];
                    sum += glm::vec4(Vec3(pixel.r, pixel.g, pixel.b) * static_cast<float>(pixel.a), pixel.a);
                    ++count;
                }
            }
            const std::array channels{sum.a > 0 ? sum.r / sum.a : 0, sum.a > 0 ? sum.g / sum.a : 0,
                                      sum.a > 0 ? sum.b / sum.a : 0, sum.a / static_cast<float>(std::max(count, 1))};
            for (int c = 0; c < 4; ++c)
                image.rgba[static_cast<std::size_t>((y * size + x) * 4 + c)] =
                    static_cast<std::uint8_t>(std::lround(channels[c]));
        }
    }
    return image;
}

plain::Image ImageOf(const Bitmap& bitmap) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bitmap.Row(0));
    return {bitmap.Width(), bitmap.Height(),
            std::vector(bytes, bytes + static_cast<std::ptrdiff_t>(bitmap.Pitch()) * bitmap.Height())};
}

/// 500 moving sprites and 50 labels, all on screen, and the named renderer to draw them with: SDL's software one
/// draws into memory, any other into a hidden window. A frame also does what each of the game's frames does besides
/// drawing: a tween plays, a layout arranges, the pointer is looked for, and the picture is shown as a window shows
/// it and presented.
class BusyScene {
public:
    explicit BusyScene(std::string_view driver) : mDevice(OpenRenderer(driver)) {
        for (int i = 0; i < kSprites; ++i) {
            const Vec2 place = SpriteHome(i);
            Spawn(fmt::format(R"(<SpriteRenderer sprite="Common/Kit/icon_coin" pos="{} {}"/>)", place.x, place.y))
                .Add<Stroller>();
        }
        Node& canvas = Spawn("<Canvas/>");
        // The top line of labels is a row, which the tween makes taller and shorter; they stay where they are.
        Node& row = Spawn(R"(<Row pos="0 810" size="1050 60" gap="10"/>)", &canvas);
        for (int i = 0; i < kLabels; ++i) {
            const int x = i % kLabelColumns * 210 - 420;
            const int y = i / kLabelColumns * 180 - 810;
            if (i < kLabels - kLabelColumns)
                Spawn(fmt::format(R"(<Text pos="{} {}" outline="4">追风 {}级</Text>)", x, y, i), &canvas);
            else
                Spawn(fmt::format(R"(<Text size="200 0" outline="4">追风 {}级</Text>)", i), &row);
        }
        TweenValue(row, 60.0f, 100.0f, 1, [&row](float height) {
            row.SetSize({1050, height});
        }).SetLoops(Tween::kForever, LoopMode::Yoyo);
        // The first frame decodes the page and renders the glyphs.
        Frame();
    }

    [[gnu::noinline]] void Frame() {
        mEngine.Step();
        benchmark::DoNotOptimize(FrontHitAt(kScreenSize / 2.0f));
        BuildDrawList(mList, kWidth, kHeight);
        if (mKept.Show(mDevice, mList, mList.Bounds(), {}))
            SDL_RenderPresent(Renderer());
        Finish();
    }

    /// Waits until the frame has really been drawn.
    void Finish() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(Renderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    }

    void Report(benchmark::State& state, std::string_view driver) const {
        paddock::Report(state, Renderer(), driver);
        state.counters["draw_calls"] = mList.DrawCalls();
        state.counters["triangles"] = mList.TriangleCount();
        if (mList.DrawCalls() > kMostDrawCalls)
            state.SkipWithError("too many draw calls");
    }

    /// The art as a program of its own would have it: the sprite at its size on screen, and the labels' letters
    /// where the engine has laid them out.
    plain::Picture PlainPicture() const;

    SDL_Renderer* Renderer() const { return mDevice.Renderer(); }
    void Step() { mEngine.Step(); }

private:
    static Node& Spawn(const std::string& xml, Ref<Node> parent = nullptr) {
        return World::Get().Adopt(BuildTemplate(XmlElement::Parse(xml, "bench.xml")), std::move(parent));
    }

    /// Asks for the renderer by name, whatever `DISPLAY` would have chosen; `CanRender` says beforehand whether
    /// there is one.
    SdlPtr<SDL_Renderer> OpenRenderer(std::string_view driver) {
        // SDL batches on its own only when it chooses the renderer, as it does for the game's window.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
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
    KeptPicture mKept;
    DrawList mList;
};

plain::Picture BusyScene::PlainPicture() const {
    const Pixel background = mList.Background();
    plain::Picture picture{.width = kWidth,
                           .height = kHeight,
                           .background = {background.r, background.g, background.b, 255},
                           .pixelsPerUnit = static_cast<float>(kHeight) / 24,
                           .stride = kStride};
    for (int i = 0; i < kSprites; ++i)
        picture.homes.push_back({SpriteHome(i).x, SpriteHome(i).y});

    // The world comes first, so the first quad is a sprite, and every quad on another page is a letter.
    const Texture* spritePage = mList.Batches().front().texture;
    std::map<const Texture*, int> pages;
    for (const DrawList::Batch& batch : mList.Batches()) {
        for (std::size_t first = 0; first + 3 < batch.vertices.size(); first += 4) {
            const std::span quad = std::span(batch.vertices).subspan(first, 4);
            Vec2 least = quad.front().position, most = least;
            Vec2 uvLeast = quad.front().uv, uvMost = uvLeast;
            for (const PixelVertex& corner : quad) {
                least = glm::min(least, corner.position);
                most = glm::max(most, corner.position);
                uvLeast = glm::min(uvLeast, corner.uv);
                uvMost = glm::max(uvMost, corner.uv);
            }
            const Vec2 pageSize(batch.texture->Width(), batch.texture->Height());
            const glm::ivec2 from = glm::round(uvLeast * pageSize);
            const glm::ivec2 to = glm::round(uvMost * pageSize);
            if (batch.texture == spritePage) {
                if (picture.sprite.width == 0) {
                    picture.sprite = Reduced(*spritePage->Pixels(), {from.x, from.y, to.x, to.y},
                                             static_cast<int>(std::lround(most.x - least.x)));
                }
                continue;
            }
            const auto [place, added] = pages.try_emplace(batch.texture, static_cast<int>(pages.size()));
            if (added)
                picture.pages.push_back(ImageOf(*batch.texture->Pixels()));
            const Pixel color = quad.front().color;
            picture.letters.push_back({.page = place->second,
                                       .from = {from.x, from.y, to.x - from.x, to.y - from.y},
                                       .to = {least.x, least.y, most.x - least.x, most.y - least.y},
                                       .color = {color.r, color.g, color.b, color.a}});
        }
    }
    return picture;
}

/// A whole frame of the game's: the sprites step, the scene is drawn, and what each frame does besides.
void FrameEngine(benchmark::State& state, std::string_view driver) {
    if (!CanRender(driver))
        return state.SkipWithError("no such renderer here");
    BusyScene scene(driver);
    for (int frame = 0; frame < kFramesBeforeShot; ++frame)
        scene.Frame();
    Shoot(scene.Renderer(), fmt::format("engine-{}", driver));
    for ([[maybe_unused]] auto iteration : state)
        scene.Frame();
    scene.Report(state, driver);
}

/// One frame of the plain program's, drawn and presented. Apart, so that a profiler can count it alone.
[[gnu::noinline]] void ShowPlain(plain::Frame& frame, const plain::NamedRenderer& renderer, double time) {
    frame.Draw(time);
    SDL_RenderPresent(renderer.Get());
    renderer.Finish();
}

/// The same picture drawn by a plain SDL program that moves and sorts its sprites itself: the baseline that
/// `FrameEngine` is held to.
void FramePlain(benchmark::State& state, std::string_view driver) {
    if (!CanRender(driver))
        return state.SkipWithError("no such renderer here");
    plain::Picture picture;
    {
        BusyScene scene("software");
        picture = scene.PlainPicture();
    }
    const plain::NamedRenderer renderer(driver, kWidth, kHeight);
    plain::Frame frame(picture, renderer.Get());
    double time = 0;
    const auto draw = [&] {
        ShowPlain(frame, renderer, time);
        time += 1.0 / Clock::kFrameRate;
    };
    for (int i = 0; i <= kFramesBeforeShot; ++i)
        draw();
    Shoot(renderer.Get(), fmt::format("plain-{}", driver));
    for ([[maybe_unused]] auto iteration : state)
        draw();
    Report(state, renderer.Get(), driver);
}

/// The engine's own share of the frame, which no renderer's speed hides.
void FrameWithoutDevice(benchmark::State& state) {
    BusyScene scene("software");
    DrawList list;
    for ([[maybe_unused]] auto iteration : state) {
        scene.Step();
        BuildDrawList(list, kWidth, kHeight);
    }
}

BENCHMARK_CAPTURE(FrameEngine, software, "software")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FrameEngine, opengl, "opengl")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FramePlain, software, "software")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FramePlain, opengl, "opengl")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FrameWithoutDevice)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace paddock
