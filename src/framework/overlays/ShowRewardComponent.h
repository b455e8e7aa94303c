#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/Node.h"
#include "framework/SingleInstance.h"
#include "framework/overlays/RisingLabels.h"

namespace paddock {

class Image;

/// Shows gold, diamonds and experience being gained: icons burst out and fly to their counter. It only animates, and
/// the static operations do nothing where there is no reward layer.
class ShowRewardComponent final : public Component, public SingleInstance<ShowRewardComponent> {
public:
    /// For an amount gained, with a sound.
    static void ShowGoldGet(std::int64_t count);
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

    void ScatterGold(Vec2 screenPoint, float offsetRate, std::int64_t count);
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

    DESCRIBE(ShowRewardComponent, Component, mGoldImage, mDiamondImage, mExpImage, mGoldDefaultEndPosition,
             mDiamondDefaultEndPosition, mExpDefaultEndPosition, mRewardNumberTemplate)
};

} // namespace paddock
