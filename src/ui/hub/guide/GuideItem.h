#pragma once

#include <string>

#include "engine/scene/NodeRef.h"
#include "model/player/Guide.h"

namespace paddock {

struct Static_Guide_t;

enum class GuideType { Click, Draw, Dialogue, Custom };
DESCRIBE_ENUM(GuideType, Click, Draw, Dialogue, Custom)

enum class GuideShape { Circle, Rect };
DESCRIBE_ENUM(GuideShape, Circle, Rect)

enum class GuidePosition { Top, Center, Bottom };
DESCRIBE_ENUM(GuidePosition, Top, Center, Bottom)

enum class GuideContinueType { ClickMask, ClickAll };
DESCRIBE_ENUM(GuideContinueType, ClickMask, ClickAll)

/// A method of the screen that a step calls as it appears or ends, and the text that it is given.
struct GuideHook {
    Handler call;
    std::string with;

    DESCRIBE(GuideHook, void, call, with)
};

/// How one step of the tutorial looks on one screen. Its words, order and conditions are the row of table Guide that
/// `mGuideID` names.
struct GuideItem {
    /// Null, after an error in the log, if there is no such row.
    const Static_Guide_t* GuideData() const;

    /// Null until it exists.
    Ref<Node> FindTarget(const Node& screen) const;

    std::string mGuideID;

    /// Only for messages.
    int mGuideGroupID = 0;
    int mGuideInx = 0;

    /// The step waits for the first before it begins, and ends by the second in place of a tap.
    GuideCommand mTriggerCommand = GuideCommand::None;
    GuideCommand mFinishedCommand = GuideCommand::None;

    /// Input is blocked for so long before the step appears, and after.
    float mDelayTime = 0;
    float mMaskTouchDelayTime = 0;

    GuideType mGuideType = GuideType::Click;
    GuideShape mGuideShape = GuideShape::Circle;
    GuidePosition mGuideTipsPosition = GuidePosition::Center;
    bool mIsMaskBlack = false;

    /// The target. One that is made at run time is given by `mClickName`: the first node so named that shows.
    Ref<Node> mClickImage;
    std::string mClickName;

    /// The target is shown only during the step, fitted over this node of the world if there is one.
    bool mIsTempArea = false;
    Ref<Node> mSceneFixSpriteRenderer;

    /// A tap on the target also reaches what lies under it.
    bool mEnablePass = false;
    GuideContinueType mClickGuideContineType = GuideContinueType::ClickMask;

    bool mIsShowHand = true;
    int mHandAngle = 0;

    bool mIsNotCheckDrawLen = false;
    Ref<Node> mDrawStart;
    Ref<Node> mDrawEnd;

    /// The training countdown stands still during the step.
    bool mHoldsTraining = false;

    /// The step does not open its group while horses are out training, since the lesson needs them.
    bool mNeedsHorsesHome = false;

    /// The step does not open its group while a deal is unfinished, since that keeps the lesson out of the market.
    bool mNeedsMarketFree = false;

    /// The game may do by itself what the step asks for; the step then ends as its target goes.
    bool mMayLapse = false;

    /// The player is left to play after this step, so the next may be a long time coming.
    bool mFreePlayFollows = false;

    std::vector<GuideHook> mOnGuideStart;
    std::vector<GuideHook> mOnGuideEnd;

    DESCRIBE(GuideItem, void, mGuideID, mGuideGroupID, mGuideInx, mTriggerCommand, mFinishedCommand, mDelayTime,
             mMaskTouchDelayTime, mGuideType, mGuideShape, mGuideTipsPosition, mIsMaskBlack, mClickImage, mClickName,
             mIsTempArea, mSceneFixSpriteRenderer, mEnablePass, mClickGuideContineType, mIsShowHand, mHandAngle,
             mIsNotCheckDrawLen, mDrawStart, mDrawEnd, mHoldsTraining, mNeedsHorsesHome, mNeedsMarketFree, mMayLapse,
             mFreePlayFollows, mOnGuideStart, mOnGuideEnd)
};

} // namespace paddock
