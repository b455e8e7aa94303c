/*
 * Animates gains in two ways: icons that burst and then fly on tweens, and icons that fly straight
 * in a coroutine. Gold from `ShowGoldGet` is also accounted for: its amount joins `mGoldOnItsWay`
 * at once and waits in `mWaitingGold` until `Update` finds the screen uncovered. `ScatterGold`
 * then splits it among coins listed in `mCarriedGold`, and `LandGold` takes off each share when
 * its coin is gone and tells the listeners. The other effects leave these amounts alone.
 */
#include "framework/overlays/ShowRewardComponent.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Facility.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/overlays/TransitionScene.h"

namespace paddock {

REGISTER_CLASS(ShowRewardComponent)

namespace {

using RandomHelper::RandomRange;

constexpr char kGainSound[] = "Sound/GetGold.mp3";

constexpr float kBurstScale = 1.1f;
constexpr float kBurstRiseSeconds = 0.4f;
constexpr float kBurstFallSeconds = 0.5f;
// Plays the 0.4 + 0.5 seconds of the burst in 0.45 seconds. A scattered coin's flight starts after
// 0.4 seconds, just before its burst ends; a shower's starts after 0.2, at the top of the rise.
constexpr float kBurstTimeScale = 2;

constexpr float kScatterFlightDelay = 0.4f;
constexpr float kShowerFlightDelay = 0.2f;
constexpr Vec3 kOvershoot{-20, 10, 0};
constexpr float kSettleSeconds = 0.3f;

constexpr float kStraightStagger = 0.03f;
constexpr float kStraightHoldSeconds = 0.5f;
constexpr float kStraightSpeed = 2000;

Vec3 RandomOffset(int across, int down) {
    return {RandomRange(-across, across), RandomRange(-down, down), 0};
}

// Kept apart from the component, so listeners can connect whether or not a reward layer exists.
struct GoldLandings {
    Signal<> landed;
};

bool IsScreenCovered() {
    const Ref<TransitionScene> cover = TransitionScene::Instance();
    return cover && cover->IsUp();
}

// The copy is switched on explicitly, so the original may be an inactive template.
Node& CopyAt(const Node& original, Ref<Node> parent, Vec3 position) {
    Node& copy = *Instantiate(original, std::move(parent));
    copy.SetActive(true);
    copy.SetPosition(position);
    return copy;
}

} // namespace

// The lower bounds belong to the higher step: 99 gives 4 icons, 100 gives 7, 500 gives 10 and 2000
// gives 15. Zero also gives 4.
int ShowRewardComponent::GetShowCount(std::int64_t count) {
    if (count < 100)
        return 4;
    if (count < 500)
        return 7;
    return count < 2000 ? 10 : 15;
}

// A scene change may be about to cover the screen, so the coins set out in the next update at the earliest.
void ShowRewardComponent::ShowGoldGet(std::int64_t count) {
    if (const auto layer = Instance()) {
        layer->mWaitingGold.push_back(count);
        layer->mGoldOnItsWay += count;
    }
}

std::int64_t ShowRewardComponent::GoldOnItsWay() {
    const auto layer = Instance();
    return layer ? layer->mGoldOnItsWay : 0;
}

Signal<>& ShowRewardComponent::GoldLanded() {
    return Single<GoldLandings>().landed;
}

void ShowRewardComponent::StartWaitingGold() {
    if (mWaitingGold.empty() || IsScreenCovered())
        return;
    // `exchange` empties the queue as it hands over the amounts, so none sets out twice. Several
    // amounts that waited together share one sound.
    for (const std::int64_t amount : std::exchange(mWaitingGold, {}))
        ScatterGold(mGoldImage->GetNode().Position(), 1, GetShowCount(amount), amount);
    AudioManager::PlaySound(kGainSound);
}

// A coin has landed once its flight has destroyed it, or whatever else did.
void ShowRewardComponent::LandGold() {
    // `partition` moves the coins that still exist to the front and returns the rest, whose
    // references have become null.
    const auto landed = std::ranges::partition(mCarriedGold, [](const auto& coin) { return bool(coin.first); });
    if (landed.empty())
        return;
    for (const auto& [coin, amount] : landed)
        mGoldOnItsWay -= amount;
    mCarriedGold.erase(landed.begin(), landed.end());
    // Sent after the total is brought up to date, so a listener that reads `GoldOnItsWay` gets the
    // new value. Coins that land in the same frame share one signal.
    GoldLanded().Emit();
}

void ShowRewardComponent::ShowDiamondGet(std::int64_t count) {
    if (const auto layer = Instance()) {
        layer->ShowGet(layer->mDiamondImage->GetNode(), layer->mDiamondDefaultEndPosition->Position(),
                       GetShowCount(count));
        AudioManager::PlaySound(kGainSound);
    }
}

void ShowRewardComponent::ShowGetGoldTrain(Vec3 worldPosition, float offsetRate, std::int64_t count) {
    if (const auto layer = Instance()) {
        const Ref<Camera> camera = Camera::Main();
        // No amount is passed, so these coins carry nothing and `GoldOnItsWay` stays as it was.
        // Without a main camera they start from the middle of the screen.
        layer->ScatterGold(camera ? camera->WorldToScreen(worldPosition) : kScreenRect.Centre(), offsetRate, count);
    }
}

void ShowRewardComponent::ShowGetManyGold(bool isMore) {
    if (const auto layer = Instance())
        layer->Shower(*layer->mGoldImage, *layer->mGoldDefaultEndPosition, isMore);
}

void ShowRewardComponent::ShowGetManyExpTrainEvent(bool isMore) {
    if (const auto layer = Instance())
        layer->Shower(*layer->mExpImage, *layer->mExpDefaultEndPosition, isMore);
}

// The shares add up to `amount` exactly, which is what brings `mGoldOnItsWay` back down. For 250
// gold and 7 coins, six bring 35 and the last brings 35 + 5 = 40.
void ShowRewardComponent::ScatterGold(Vec2 screenPoint, float offsetRate, std::int64_t count, std::int64_t amount) {
    for (int index = 0; index < count; ++index) {
        Node& coin = CreateOne(mGoldImage->GetNode(), Vec3(screenPoint, 0) + RandomOffset(30, 100), offsetRate, true);
        OneGoldMoveToEndPoint(coin, mGoldDefaultEndPosition->Position(), kScatterFlightDelay,
                              static_cast<float>(index));
        // The last coin brings what the even shares leave over.
        const std::int64_t share = amount / count + (index == count - 1 ? amount % count : 0);
        // With 3 gold on 4 coins, the first three shares are 0 and go unrecorded; the last coin
        // brings all 3.
        if (share != 0)
            mCarriedGold.emplace_back(&coin, share);
    }
}

void ShowRewardComponent::Shower(const Image& icon, const Node& counter, bool isMore) {
    for (int i = 0; i < (isMore ? 30 : 10); ++i) {
        // Experience icons also start around the gold image; only their look and their destination
        // differ.
        Node& copy = CreateOne(icon.GetNode(), mGoldImage->GetNode().Position() + RandomOffset(350, 500), 1, true);
        OneGoldMoveToEndPoint(copy, counter.Position(), kShowerFlightDelay, static_cast<float>(i) / 3);
    }
}

Node& ShowRewardComponent::CreateOne(const Node& createObj, Vec3 startPosition, float offsetRate, bool anim) {
    Node& copy = CopyAt(createObj, &GetNode(), startPosition);
    copy.SetScale(kBurstScale);
    if (!anim)
        return copy;

    const int side = RandomRange(50, 200);
    const float dx = static_cast<float>(RandomRange(0, 2) == 1 ? -side : side) * offsetRate;
    // Always negative for a positive rate, so the icon rises first and ends below its start. With
    // a side of 100, a random part of 0 and a rate of 0.5, it climbs 80 while moving 25 sideways,
    // then comes down to 100 below the start and 50 to the side.
    const float dy = static_cast<float>(RandomRange(-30, 30) - 200) * offsetRate;
    Sequence(copy)
        .Append(TweenMove(copy, startPosition + Vec3(dx / 2, -0.8f * dy, 0), kBurstRiseSeconds))
        .Append(TweenMove(copy, startPosition + Vec3(dx, dy, 0), kBurstFallSeconds).SetEase(Ease::InSine))
        .SetTimeScale(kBurstTimeScale);
    return copy;
}

// The burst may still be running when the flight begins. The flight is the younger tween, so it has the last word.
void ShowRewardComponent::OneGoldMoveToEndPoint(Node& obj, Vec3 endPosition, float delayTime, float index) {
    // Coins of one batch set out together, and the longer flights of later ones make them arrive
    // in a row: 0.6 seconds for index 0, 0.88 for index 14.
    const float seconds = index * 0.02f + 0.6f;
    // The shrink from the burst scale runs alongside the flight and ends before the settling does.
    // Destroying the coin at the end is what `LandGold` notices.
    Sequence(obj)
        .AppendInterval(delayTime)
        .Append(TweenMove(obj, endPosition + kOvershoot, seconds))
        .Append(TweenMove(obj, endPosition, kSettleSeconds))
        .Insert(delayTime + 0.2f, TweenScale(obj, 1.0f, seconds))
        .OnComplete([&obj] { obj.Destroy(); });
}

void ShowRewardComponent::ShowGet(Node& icon, Vec3 endPosition, std::int64_t count, std::optional<Vec3> startPosition) {
    const Vec3 centre = startPosition.value_or(icon.Position()) + Vec3(0, 0, mGoldImage->GetNode().Position().z);
    for (int index = 0; index < count; ++index)
        Run(FlyStraight(&icon, index, centre + RandomOffset(100, 100), endPosition));
}

// The parameters are values because the coroutine goes on after `ShowGet` has returned, when
// references to its locals would dangle.
Task<> ShowRewardComponent::FlyStraight(Ref<Node> icon, int index, Vec3 start, Vec3 end) {
    co_await Seconds(static_cast<float>(index) * kStraightStagger);
    const Ref<Node> copy = &CopyAt(*icon, icon->Parent(), start);
    copy->SetScale(1);
    co_await Seconds(kStraightHoldSeconds);

    // Keeps the flight flat. The distance below then depends on x and y alone, and the icon keeps
    // its depth.
    end.z = start.z;
    while (glm::distance(copy->Position(), end) >= 1) {
        copy->SetPosition(MoveTowards(copy->Position(), end, kStraightSpeed * DeltaTime()));
        co_await NextFrame();
    }
    copy->Destroy();
}

// The label must be in place before `Add`, which compares its position with the newest label's.
void ShowRewardComponent::ShowGetNumber(std::string_view iconSprite, Vec2 startPosition, std::int64_t count) {
    Node& label = CopyAt(*mRewardNumberTemplate, &GetNode(), Vec3(startPosition, 0));
    EngineHelper::UpdateSprite(iconSprite, label.GetBelow<Image>());
    label.Find("PropsIcon/Count")->Get<Text>()->SetNumber(count);
    mRewardNumberTemplateObjects.Add(label, *mRewardNumberTemplate);
}

void ShowRewardComponent::Update() {
    mRewardNumberTemplateObjects.Advance(*mRewardNumberTemplate);
    LandGold();
    StartWaitingGold();
}

} // namespace paddock
