#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "framework/SingleInstance.h"
#include "framework/overlays/RisingLabels.h"

namespace paddock {

class Image;

/// Shows gold, diamonds and experience being gained: icons burst out and fly to their counter. It only animates, and
/// the static operations do nothing where there is no reward layer.
class ShowRewardComponent final : public Component, public SingleInstance<ShowRewardComponent> {
public:
    /// For an amount gained, with a sound. The coins wait while a scene change covers the screen, so that they are
    /// seen, and each carries its share of the amount to the counter.
    static void ShowGoldGet(std::int64_t count);
    /// Gold gained that no coin has brought to the counter yet, which a counter leaves out until it lands.
    static std::int64_t GoldOnItsWay();
    /// Told whenever a coin that carries gold lands.
    static Signal<>& GoldLanded();
    static void ShowDiamondGet(std::int64_t count);

    /// `count` coins from a point of the world.
    static void ShowGetGoldTrain(Vec3 worldPosition, float offsetRate = 0.5f, std::int64_t count = 6);

    /// A shower over the whole screen.
    static void ShowGetGoldTrainEvent(bool isMore) { ShowGetManyGold(isMore); }
    static void ShowGetManyGold(bool isMore);
    static void ShowGetManyExpTrainEvent(bool isMore);

    /// How many icons stand for an amount.
    static int GetShowCount(std::int64_t count);

    /// Copies of `icon` appear round the start, which is the icon's own place unless given, and go straight to the end.
    void ShowGet(Node& icon, Vec3 endPosition, std::int64_t count, std::optional<Vec3> startPosition = {});

    /// A rising label with a sprite and a number.
    void ShowGetNumber(std::string_view iconSprite, Vec2 startPosition, std::int64_t count);

    // The game shows no labels for these gains.
    static void ShowGetPropNumber(std::string_view /*propId*/, std::int64_t /*count*/, Vec2 /*startPosition*/ = {}) {}
    static void ShowGoldGetNumber(std::int64_t /*count*/, Vec2 /*startPosition*/ = {}) {}
    static void ShowDiamondGetNumber(std::int64_t /*count*/, Vec2 /*startPosition*/ = {}) {}

private:
    void Start() override { BecomeInstance(); }
    void Update() override;
    void OnDisable() override { StopRoutines(); }

    /// `amount`, if any, is shared among the coins.
    void ScatterGold(Vec2 screenPoint, float offsetRate, std::int64_t count, std::int64_t amount = 0);
    void StartWaitingGold();
    void LandGold();
    void Shower(const Image& icon, const Node& counter, bool isMore);
    Node& CreateOne(const Node& createObj, Vec3 startPosition, float offsetRate, bool anim);
    void OneGoldMoveToEndPoint(Node& obj, Vec3 endPosition, float delayTime, float index);
    static Task<> FlyStraight(Ref<Node> icon, int index, Vec3 start, Vec3 end);

    Ref<Image> mGoldImage;
    Ref<Image> mDiamondImage;
    Ref<Image> mExpImage;
    Ref<Node> mGoldDefaultEndPosition;
    Ref<Node> mDiamondDefaultEndPosition;
    Ref<Node> mExpDefaultEndPosition;
    Ref<Node> mRewardNumberTemplate;
    RisingLabels mRewardNumberTemplateObjects;

    /// Amounts whose coins have not set out, and coins in flight with the gold that each brings.
    std::vector<std::int64_t> mWaitingGold;
    std::vector<std::pair<Ref<Node>, std::int64_t>> mCarriedGold;
    std::int64_t mGoldOnItsWay = 0;

    DESCRIBE(ShowRewardComponent, Component, mGoldImage, mDiamondImage, mExpImage, mGoldDefaultEndPosition,
             mDiamondDefaultEndPosition, mExpDefaultEndPosition, mRewardNumberTemplate)
};

} // namespace paddock
