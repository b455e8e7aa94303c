#include "framework/helpers/EngineHelper.h"

#include "engine/net/Mail.h"
#include "engine/platform/NetworkInterfaces.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/TransitionScene.h"
#include "framework/resources/ResourceManager.h"

namespace paddock {

namespace {

constexpr float kSceneSpinnerDelay = 2;
constexpr double kNoDistance = 1e-6;

struct SceneSwitches {
    Signal<const std::string&> began;
};

/// A scene that cannot be loaded leaves the old one in place, so that is uncovered again for the player to carry on.
Task<> ReplaceScene(std::string sceneName, bool autoHideMask, std::function<void()> completed) {
    const bool loaded = co_await ResourceManager::LoadSceneAsync(std::move(sceneName));
    DialogManager::RemoveLoadingCricle();
    if ((autoHideMask || !loaded) && TransitionScene::Instance())
        TransitionScene::Instance()->DoMaskOut();
    if (!loaded)
        EngineHelper::SceneSwitchBegan().Emit(World::Get().SceneName());
    else if (completed)
        completed();
}

void FadeOut(Graphic* graphic, float time, const std::function<void()>& callBack) {
    if (graphic)
        TweenFade(*graphic, 0, time).OnComplete(callBack);
}

bool IsInsideLine(Vec2 start, Vec2 end, Vec2 point) {
    return Rect{glm::min(start, end), glm::max(start, end)}.Contains(point);
}

/// y = slope * x + intercept, for a line that is not vertical.
struct SlopedLine {
    SlopedLine(Vec2 start, Vec2 end)
        : slope((end.y - start.y) / (end.x - start.x)), intercept(start.y - slope * start.x) {}

    Vec2 At(float x) const { return {x, slope * x + intercept}; }

    float slope;
    float intercept;
};

} // namespace

Signal<const std::string&>& EngineHelper::SceneSwitchBegan() {
    return Single<SceneSwitches>().began;
}

void EngineHelper::LoadSceneAsync(std::string sceneName, bool autoHideMask, std::vector<std::string> preloadResList,
                                  std::function<void()> completed) {
    SceneSwitchBegan().Emit(sceneName);
    if (const auto cover = TransitionScene::Instance())
        cover->ShowMask();
    DialogManager::AddLoadingCricle(kSceneSpinnerDelay);
    ResourceManager::PreloadLoadResourceAsync(std::move(preloadResList), [=](const auto&) {
        ResourceManager::Instance()->Run(ReplaceScene(sceneName, autoHideMask, completed));
    });
}

void EngineHelper::UpdateSprite(std::string_view resPath, Ref<Image> image, bool isSetNativeSize,
                                const std::function<void(SpritePtr)>& callback) {
    Guarded(resPath, [&] {
        ResourceManager::UpdateSprite(resPath, image, [&](const SpritePtr& sprite) {
            if (image && sprite && isSetNativeSize)
                image->SetNativeSize();
            if (image && callback)
                callback(sprite);
        });
    });
}

void EngineHelper::UpdateSprite(std::string_view resPath, Ref<SpriteRenderer> spriteRenderer) {
    Guarded(resPath, [&] { ResourceManager::UpdateSprite(resPath, spriteRenderer); });
}

void EngineHelper::SetObjectFadeOut(Node& gameObj, float time, const std::function<void()>& callBack) {
    FadeOut(gameObj.TryGet<Image>(), time, callBack);
    for (const auto& child : gameObj.Children()) {
        FadeOut(child->TryGet<Image>(), time, callBack);
        FadeOut(child->TryGet<Text>(), time, callBack);
        if (child->ChildCount() > 0)
            SetObjectFadeOut(*child, time, callBack);
    }
}

Task<> EngineHelper::WaitUntilTweenCompeletd(Tween tween) {
    const auto flag = std::make_shared<bool>(false);
    tween.OnComplete([flag] { *flag = true; });
    co_await Until([flag] { return *flag; });
}

Vec2 EngineHelper::GetIntersection(Vec2 lineAStart, Vec2 lineAEnd, Vec2 lineBStart, Vec2 lineBEnd, bool isInside) {
    const bool aIsVertical = lineAStart.x == lineAEnd.x;
    const bool bIsVertical = lineBStart.x == lineBEnd.x;
    if ((aIsVertical && bIsVertical) || (lineAStart.y == lineAEnd.y && lineBStart.y == lineBEnd.y))
        return {};

    Vec2 point{};
    if (aIsVertical) {
        point = SlopedLine(lineBStart, lineBEnd).At(lineAStart.x);
    } else if (bIsVertical) {
        point = SlopedLine(lineAStart, lineAEnd).At(lineBStart.x);
    } else {
        const SlopedLine a(lineAStart, lineAEnd);
        const SlopedLine b(lineBStart, lineBEnd);
        point = b.At((a.intercept - b.intercept) / (b.slope - a.slope));
    }
    const bool isOnBoth = IsInsideLine(lineAStart, lineAEnd, point) && IsInsideLine(lineBStart, lineBEnd, point);
    return isOnBoth || !isInside ? point : Vec2{};
}

double EngineHelper::PointToLine(Vec2 point1, Vec2 point2, Vec2 position) {
    const double a = glm::distance(point2, position);
    const double b = glm::distance(point1, position);
    const double c = glm::distance(point1, point2);
    if (a <= kNoDistance || b <= kNoDistance)
        return 0;
    if (c <= kNoDistance || a * a >= c * c + b * b)
        return b;
    if (b * b >= c * c + a * a)
        return a;
    // The triangle's height from its area. For a point on the segment, rounding can leave the product just below 0.
    const double p = (a + b + c) / 2;
    return 2 * std::sqrt(std::max(p * (p - a) * (p - b) * (p - c), 0.0)) / c;
}

std::string EngineHelper::GetMacAddress() {
    for (const NetworkInterface& adapter : ListNetworkInterfaces()) {
        Log::Info("{}", adapter.name);
        if (adapter.name == "en0" || !adapter.hardwareAddress.empty())
            return adapter.hardwareAddress;
    }
    return {};
}

void EngineHelper::SendEmail(std::string smtpAddress, int port, std::string subject, std::string toEmail,
                             std::string fromEmail, std::string password, std::string content) {
    SendMail({.server = std::move(smtpAddress),
              .port = port,
              .from = std::move(fromEmail),
              .password = std::move(password),
              .to = std::move(toEmail),
              .subject = std::move(subject),
              .body = std::move(content)});
}

} // namespace paddock
