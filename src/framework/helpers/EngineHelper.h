#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "framework/helpers/RandomHelper.h"

namespace paddock {

class Image;
class Sprite;
class SpriteRenderer;

/// The scene switch, sprites by path, and other small helpers over the engine.
namespace EngineHelper {

/// Covers the screen, preloads the listed assets and replaces the scene. Without `autoHideMask` the cover stays until
/// the new scene opens it with `TransitionScene::DoMaskOut`. `completed` runs after the new scene has started.
void LoadSceneAsync(std::string sceneName, bool autoHideMask = true, std::vector<std::string> preloadResList = {},
                    std::function<void()> completed = {});

/// Raised with the new scene's name at the very start of a switch, and again with the old one's if that fails.
Signal<const std::string&>& SceneSwitchBegan();

/// Shows the sprite of a path in place of the image's own. If there is none, that is logged and its own shows again.
void UpdateSprite(std::string_view resPath, Ref<Image> image, bool isSetNativeSize = false,
                  const std::function<void(std::shared_ptr<const Sprite>)>& callback = {});
void UpdateSprite(std::string_view resPath, Ref<SpriteRenderer> spriteRenderer);

using RandomHelper::RandomRange;

/// As `RandomHelper::RandomItem`, except that the draw always begins at the first item.
template <class T>
T RandomItem(const std::vector<T>& list, int /*min*/ = 0, int max = -1) {
    return RandomHelper::RandomItem(list, 0, max);
}

/// A data asset read afresh; null, after an error, if that fails.
template <class T>
std::shared_ptr<T> GetAssetConfig(std::string_view path) {
    std::shared_ptr<T> asset;
    Guarded(path, [&] { asset = LoadData<T>(path); });
    return asset;
}

/// Fades out the images and texts of a tree. The callback runs once for each fade.
void SetObjectFadeOut(Node& gameObj, float time, const std::function<void()>& callBack = {});

/// Takes over the tween's completion callback.
Task<> WaitUntilTweenCompeletd(Tween tween);

/// Where two lines cross, or with `isInside` two segments; (0, 0) if they do not.
Vec2 GetIntersection(Vec2 lineAStart, Vec2 lineAEnd, Vec2 lineBStart, Vec2 lineBEnd, bool isInside = true);

/// The distance from `position` to the segment between the two points.
double PointToLine(Vec2 point1, Vec2 point2, Vec2 position);

/// Hands a pointer event on to the next object under the pointer: `PassEvent(event, &ClickHandler::OnClick)`.
template <class Kind>
void PassEvent(const PointerEvent& event, void (Kind::*handler)(const PointerEvent&)) {
    PassThrough(event, handler);
}

/// The hardware address of "en0", or of the first network interface that has one.
std::string GetMacAddress();

/// Sends in the background; a failure is only logged.
void SendEmail(std::string smtpAddress, int port, std::string subject, std::string toEmail, std::string fromEmail,
               std::string password, std::string content);

} // namespace EngineHelper
} // namespace paddock
