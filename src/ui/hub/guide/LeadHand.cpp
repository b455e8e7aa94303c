#include "ui/hub/guide/LeadHand.h"

#include <ranges>

#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/ui/Hits.h"
#include "engine/ui/Input.h"
#include "model/UserModel.h"
#include "model/player/Guide.h"
#include "model/screens/Navigation.h"
#include "ui/hub/guide/GuidePlacement.h"
#include "widgets/GuideHand.h"

namespace paddock {

REGISTER_CLASS(LeadHand)

namespace {

/// How often the hand looks again for the angle that hides the least, as the screen settles.
constexpr float kTurnSeconds = 0.2f;

/// Whether the node ends the path: its name is the path's last, and the names before it are those of some of its
/// ancestors, in order, as the driver's targets skip levels.
bool EndsPath(const Node& node, std::string_view path) {
    std::vector<std::string_view> names;
    for (const auto part : std::views::split(path, '/'))
        names.emplace_back(part.begin(), part.end());
    if (names.empty() || node.Name() != names.back())
        return false;
    names.pop_back();
    for (Ref<Node> above = node.Parent(); above && !names.empty(); above = above->Parent()) {
        if (above->Name() == names.back())
            names.pop_back();
    }
    return names.empty();
}

template <class Visit>
bool WalkShown(const Node& node, const Node& skipped, const Visit& visit) {
    if (!node.IsShown() || &node == &skipped)
        return false;
    if (visit(node))
        return true;
    for (const auto& child : node.Children()) {
        if (WalkShown(*child, skipped, visit))
            return true;
    }
    return false;
}

} // namespace

void LeadHand::Wake() {
    BecomeInstance();
    // A lead left from before this hand was made points into screens that are gone.
    GameFunction::EndLead();
    mHand->GetNode().SetActive(false);
}

void LeadHand::Update() {
    // The target as it was when the player lifted their finger: a tap on the last is what the lead asked for.
    if (mTarget && mIsLast && Input::WasPointerReleased() && ContainsScreenPoint(*mTarget, Input::PointerPosition()))
        GameFunction::EndLead();

    // A tap may begin and end within one frame.
    const bool isBusy = Input::IsAnythingHeld() || Input::WasPointerPressed() || Input::WasPointerReleased();
    mIdle = isBusy ? 0 : mIdle + Clock::Get().DeltaTime();
    // The player is asked for only once there is a lead: before the game starts, asking would load them too soon.
    const bool isWelcome = !GameFunction::LeadTargets().empty() && !Guide::Instance().IsGuiding() &&
                           UserModel::Instance().mGuideGroupID == 0;
    mTarget = isWelcome ? FindTarget() : nullptr;
    if (mTarget && mIdle > mIdleSeconds)
        Show(*mTarget);
    else if (mHand->GetNode().IsActive()) {
        mHand->EndGuide();
        mHand->GetNode().SetActive(false);
    }
}

Ref<Node> LeadHand::FindTarget() {
    const std::vector<std::string>& paths = GameFunction::LeadTargets();
    for (const std::string& path : paths) {
        if (const Ref<Node> target = FindInReach(path)) {
            mIsLast = &path == &paths.front();
            return target;
        }
    }
    return nullptr;
}

Ref<Node> LeadHand::FindInReach(std::string_view path) const {
    Ref<Node> found;
    const auto isInReach = [&](const Node& node) {
        if (!EndsPath(node, path))
            return false;
        const Rect rect = ScreenRectOf(node);
        if (!kScreenRect.Contains(rect.Centre()))
            return false;
        // What takes a tap at its middle is it, a part of it, or the button that it is a part of.
        for (const Ref<Node>& hit : HitsAt(rect.Centre())) {
            if (hit->IsWithin(GetNode()))
                continue;
            if (hit->IsWithin(node) || node.IsWithin(*hit))
                found = const_cast<Node*>(&node);
            return true;
        }
        return true;
    };
    for (const auto& root : World::Get().Roots()) {
        if (WalkShown(*root, GetNode(), isInReach))
            break;
    }
    return found;
}

void LeadHand::Show(const Node& target) {
    const Vec2 point = ScreenRectOf(target).Centre();
    if (!mHand->GetNode().IsActive()) {
        mHand->StartClickGuideByPos(point, mAngle = 0);
        mSinceTurned = kTurnSeconds;
    }
    mHand->PointAt(point);
    mSinceTurned += Clock::Get().DeltaTime();
    if (mSinceTurned >= kTurnSeconds) {
        mSinceTurned = 0;
        mAngle = TurnHandClear(*mHand, target, WholeScreenOf(target), &GetNode(), mAngle, 0);
    }
}

} // namespace paddock
