/*
 * Builds one facing of the horse and manages its tappable spots. An init dresses the skeletons,
 * collects the bone followers that serve as spots, and may put buttons on them. From then on
 * UpdateMask picks the spots to show by comparing the horse's marks with the node's name and
 * mirroring, and shows or hides them by bone scale. ButtonClick stores the selection in
 * mTraceName, which the marker follows in each tick.
 */
#include "widgets/XiangMaCtrl.h"

#include <algorithm>

#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Node.h"
#include "engine/ui/PushButton.h"
#include "widgets/HorseDisplay.h"
#include "widgets/XiangMaWidgetAnimCtr.h"

namespace paddock {

namespace {

constexpr int kAroundFront = 1;
constexpr float kSideStep = 45;
constexpr float kSpotButtonScale = 1.7f;
constexpr float kMarkerPop = 1.25f;
constexpr float kMarkerPopSeconds = 0.2f;

// The sign of the x scale is the side, in the same 1 and -1 that a mark's isFlip is compared with.
int SideOf(const Node& facing) {
    return facing.Scale().x > 0 ? 1 : -1;
}

} // namespace

Task<> XiangMaCtrl::InitHorseModel(HorsePtr horse) {
    co_await NextFrame();
    co_await EndOfFrame();
    // For an unknown species the figure stays undressed and the spot list empty; the calling init
    // still carries on.
    const Static_HorseType_t* species = SpeciesOf(horse->ID);
    if (!species)
        co_return;

    // Only ordinary species use the separate tail and mane skeletons; for the rest both are hidden
    // and no piece is chosen.
    const bool isDressed = species->Heterogeneous == SpeciesKind::kOrdinary;
    mSkelentonTail->GetNode().SetActive(isDressed);
    mSkelentonZongMao->GetNode().SetActive(isDressed);
    if (isDressed) {
        // An attachment is named after its slot plus a number: slot "tail" with piece 3 wears
        // "tail3".
        const auto wear = [](Skeleton& figure, const std::string& slot, int piece) {
            figure.SetAttachment(slot, slot + std::to_string(piece));
        };
        wear(*mSkelentonHair, "toufa", horse->hairIndex);
        wear(*mSkelentonTail, "tail", horse->tailIndex);
        wear(*mSkelentonZongMao, "ear", species->Ear);
        // The mane shares the hair's index, so the two match; the ear comes from the species row.
        wear(*mSkelentonZongMao, "zongmao", horse->hairIndex);
    }
    for (const Ref<BoneFollower>& follower : mSkelentonHair->GetNode().GetAllBelow<BoneFollower>()) {
        // Bones with "signet" in their name are the spots. They are appended to the list, so a
        // second init would add them twice.
        if (follower->BoneName().find("signet") != std::string::npos)
            mHaveSkeletonBones.push_back(follower);
    }
}

Task<> XiangMaCtrl::InitHorse(HorsePtr horse, bool showSpots, SpotCallback onTap) {
    // The model comes first because the masks and buttons walk the spots it collects, and the
    // horse is stored before UpdateMask, which reads its marks.
    co_await InitHorseModel(horse);
    mBaseHorseInfo = horse;
    GetNode().Get<XiangMaWidgetAnimCtr>()->SetPlayAnim(horse->ID);
    UpdateMask(showSpots);
    if (!showSpots)
        co_return;
    AddButtons(kSpotButtonScale, [this, onTap](const std::string& spot) {
        // The selection and marker are set before the callback, so it can already read TraceName.
        ButtonClick(spot);
        if (onTap)
            onTap(spot);
    });
}

Task<> XiangMaCtrl::InitIdleHorse(HorsePtr horse, bool showSpots) {
    // Must precede InitHorse, which starts the animation.
    GetNode().Get<XiangMaWidgetAnimCtr>()->SetIdle();
    // Passing false skips the buttons; the spots are then shown without any by the UpdateMask
    // below.
    co_await InitHorse(horse, false, {});
    UpdateMask(showSpots);
}

Task<> XiangMaCtrl::InitMaintain(HorsePtr horse, SpotPlaceCallback onTap) {
    co_await InitHorse(horse, false, {});
    UpdateMask(true);
    mIsClick = false;
    AddButtons(1, [this, onTap](const std::string& spot) {
        // One latch serves all buttons of this facing, so the first tap on any spot blocks the
        // rest until another InitMaintain. The other facing has its own latch.
        if (std::exchange(mIsClick, true))
            return;
        ButtonClick(spot);
        if (onTap)
            onTap(GetScreenPos(spot), spot);
    });
}

// Every spot gets a button, hidden ones too, because a later UpdateMask may show them. The name is
// copied into the handler, which outlives the loop.
void XiangMaCtrl::AddButtons(float scale, const std::function<void(const std::string&)>& onTap) {
    for (const Ref<BoneFollower>& spot : mHaveSkeletonBones) {
        const Ref<Node> button = Instantiate(*mSpotButton, &spot->GetNode());
        button->Stretch();
        button->SetScale(scale);
        button->SetActive(true);
        button->Get<PushButton>()->Clicked.Connect(*this, [onTap, name = spot->BoneName()] { onTap(name); });
    }
}

void XiangMaCtrl::UpdateMask(bool showSpots) {
    RefreshMask(showSpots ? GetShowMaskName(GetNode()) : std::vector<std::string>());
}

std::vector<std::string> XiangMaCtrl::GetShowMaskName(const Node& facing) const {
    std::vector<std::string> spots;
    // After the mirror no spot is left to ask about, not even one that it passed over.
    const auto* deal = dynamic_cast<const DealHorseInfo*>(mBaseHorseInfo.get());
    if (!mBaseHorseInfo || (deal && deal->isLookAll))
        return spots;
    // The node's name decides which facing this is, so renaming it changes the spots shown.
    const bool isFront = facing.Name().find("Front") != std::string::npos;
    for (const auto& [id, mark] : mBaseHorseInfo->scarInfos) {
        const Static_HorseScar_t* row = StaticDataInterface::HorseScar.GetDataByID(mark->scarID);
        // A mark must lie on this facing, on the side now turned to the player, and be unclicked.
        // On a "Front" node with x scale -1 that means Around 1, isFlip -1 and clickIndex 0; a
        // back node takes every Around other than 1.
        if (row && (row->Around == kAroundFront) == isFront && mark->isFlip == SideOf(facing) && mark->clickIndex == 0)
            spots.push_back(row->Mod);
    }
    return spots;
}

void XiangMaCtrl::RefreshMask(const std::vector<std::string>& spots) {
    HideHand();
    mTraceName.clear();
    if (spots.empty())
        return HideAllMask();
    // A hide started earlier may still be waiting for its frame and would wipe out the spots shown
    // below.
    mHiding.Stop();
    for (const Ref<BoneFollower>& spot : mHaveSkeletonBones)
        spot->SetBoneScale(Vec2(std::ranges::find(spots, spot->BoneName()) != spots.end() ? 1 : 0));
}

void XiangMaCtrl::HideMask(std::string spot) {
    if (const Ref<BoneFollower> follower = FindSpot(spot))
        follower->SetBoneScale(Vec2(0));
    HideHand();
    mTraceName.clear();
}

void XiangMaCtrl::HideAllMask() {
    // Stopping the previous run keeps at most one hide pending.
    mHiding.Stop();
    mHiding = Run(HideMask());
}

// The delayed counterpart of the overload that takes a name: it hides all spots after the next
// frame has ended and leaves the selection alone.
Task<> XiangMaCtrl::HideMask() {
    co_await NextFrame();
    co_await EndOfFrame();
    for (const Ref<BoneFollower>& spot : mHaveSkeletonBones)
        spot->SetBoneScale(Vec2(0));
}

void XiangMaCtrl::ButtonClick(std::string_view spot) {
    mTraceName = spot;
    mLightObj->SetActive(true);
    mLightObj->SetPosition(GetPos(spot));
    Node& ring = mLightObj->Child(0);
    // A quick second tap would otherwise leave two tweens pulling at the same ring, which starts
    // at 1.25 and shrinks to 1 in 0.2 seconds.
    KillTweens(ring);
    ring.SetScale(kMarkerPop);
    TweenScale(ring, 1, kMarkerPopSeconds).SetEase(Ease::Linear);
}

void XiangMaCtrl::FrameTick() {
    CustomBehaviour::FrameTick();
    // A spot on the head or a leg moves as the horse fidgets.
    if (mLightObj->IsShown())
        mLightObj->SetPosition(GetPos(mTraceName));
}

Ref<BoneFollower> XiangMaCtrl::FindSpot(std::string_view spot) const {
    const auto found = std::ranges::find(mHaveSkeletonBones, spot, [](const Ref<BoneFollower>& follower) {
        return std::string_view(follower->BoneName());
    });
    return found == mHaveSkeletonBones.end() ? nullptr : *found;
}

Vec3 XiangMaCtrl::GetPos(std::string_view spot) const {
    const Ref<BoneFollower> follower = FindSpot(spot);
    return follower ? follower->GetNode().Position() : Vec3(0);
}

// Unlike GetPos this gives the place of the button below the spot, so it is zero until AddButtons
// has run.
Vec3 XiangMaCtrl::GetBonePos(std::string_view spot) const {
    const Ref<BoneFollower> follower = FindSpot(spot);
    const Ref<PushButton> button = follower ? follower->GetNode().GetBelow<PushButton>() : nullptr;
    return button ? button->GetNode().Position() : Vec3(0);
}

void XiangMaCtrl::SetPos() {
    // Sets the place outright, 45 to the right for side 1 and to the left for -1, so repeated
    // calls do not add up.
    GetNode().SetLocalPosition({kSideStep * static_cast<float>(SideOf(GetNode())), 0, 0});
}

REGISTER_CLASS(XiangMaCtrl)

} // namespace paddock
