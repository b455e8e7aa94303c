/*
 * Draws the places of the racetrack page and opens the dialog behind each. Both classes look their
 * place up in the table from RacetrackModes, the item by its type and the dialog by the name of
 * the button pressed. They apply the same three conditions, switched off, released and unlocked,
 * so the picture agrees with what a tap does. The dialog also shrinks its tiles on opening and
 * pops them up together shortly after.
 */
#include "StaticData/StaticDataInterface.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "model/care/HoofCare.h"
#include "model/player/Unlocks.h"
#include "ui/competition/racetrack/Modes.h"

namespace paddock {

namespace {

// Added to the end of a sprite path, so every picture used by a RaceTrackItem needs a second one
// under the same name with this ending.
constexpr char kLockedSuffix[] = "_lock";

template <class Key>
const RacetrackMode* FindMode(Key RacetrackMode::* member, const Key& key) {
    // Searches by whichever field is named, and gives null when no row matches. The result points
    // into the static table behind the span, so it stays valid and must not be freed. The key's
    // type has to match the field's exactly for the template to deduce.
    const auto modes = RacetrackModes();
    const auto mode = std::ranges::find(modes, key, member);
    return mode != modes.end() ? &*mode : nullptr;
}

bool IsSwitchedOff(const RacetrackMode& mode) {
    // The meeting is the one place that can be switched off; every other row gives false without
    // asking.
    return mode.type == RaceTrackType::SaiMaDaHui && GameFunction::IsMeetingDisabled();
}

} // namespace

/// The picture and name of one place on the racetrack page, open or locked.
class RaceTrackItem final : public Component {
public:
    void Init() {
        const RacetrackMode* mode = FindMode(&RacetrackMode::type, mCurrentTrackType);
        if (!mode)
            return;
        const bool isReleased = DialogManager::IsReleased(mode->dialog);
        // Asks with false because this only draws; true would bring up the unlock tip. An
        // unreleased place looks locked whatever the player's level, and its unlock test is not
        // run.
        const char* suffix = isReleased && mode->isUnlocked(false) ? "" : kLockedSuffix;
        EngineHelper::UpdateSprite(mPicture + suffix, mCurImg, true);
        EngineHelper::UpdateSprite(mBoard + suffix, mTipBgImg);
        EngineHelper::UpdateSprite(mLabel + suffix, mTipTxtImg, true);
        // Switching a place off hides its picture and board and keeps the unreleased mark away as
        // well, so that mark shows just for places that are on but not released.
        mCurImg->GetNode().SetActive(!IsSwitchedOff(*mode));
        mTipBgImg->GetNode().SetActive(!IsSwitchedOff(*mode));
        mUnreleasedObj->SetActive(!isReleased && !IsSwitchedOff(*mode));
    }

private:
    void Start() override { Init(); }

    // Set for each item through its description. None has no row in the table, so an item left at
    // it keeps its laid-out look.
    RaceTrackType mCurrentTrackType = RaceTrackType::None;
    Ref<Image> mCurImg;
    Ref<Image> mTipBgImg;
    Ref<Image> mTipTxtImg;
    Ref<Node> mUnreleasedObj;
    /// The pictures of an open place; a locked one shows each with `kLockedSuffix`.
    std::string mPicture;
    std::string mBoard;
    std::string mLabel;

    DESCRIBE(RaceTrackItem, Component, mCurrentTrackType, mCurImg, mTipBgImg, mTipTxtImg, mUnreleasedObj, mPicture,
             mBoard, mLabel)
};

/// The hub's page of everything beyond training and the chapters: breeding, the collections and the other modes.
class RaceTrackDialog final : public BaseDialog {
public:
    void InitScale() {
        // The tiles must be at zero before PlayAnim grows them to 1, or there would be nothing to
        // see. They stay hidden for the 0.4 seconds of kPopDelay.
        for (const Ref<Node>& tile : PoppingTiles())
            tile->SetScale(0);
        StartSchedulerOnce([this] { PlayAnim(); }, kPopDelay);
    }

    void PlayAnim() {
        const Sequence pop(*this);
        // Every tween is inserted at time 0, so the tiles pop together and are done about 0.75
        // seconds after opening. OutBack carries them a little past full size before they settle.
        for (const Ref<Node>& tile : PoppingTiles())
            pop.Insert(0, TweenScale(*tile, 1, kPopSeconds).SetEase(Ease::OutBack));
    }

    void ButtonClick(std::string_view name) {
        AudioManager::PlayDefaultClickSound();
        // An unknown name or a switched-off place ends after the click sound. A released place
        // that is still locked runs isUnlocked(true), which gives the reason to the player, and
        // nothing opens.
        const RacetrackMode* mode = FindMode(&RacetrackMode::button, name);
        // No level opens a screen that is not released, so the manager's tip comes before the unlock's.
        if (mode && !IsSwitchedOff(*mode) && (!DialogManager::IsReleased(mode->dialog) || mode->isUnlocked(true)))
            DialogManager::CreateDialog(mode->dialog);
    }

    void StartGuideEvent(std::string_view event) {
        // Other guide events are ignored here.
        if (event == "Guide_baoYang")
            ApiHelper::Guide_BaoYang();
    }

private:
    static constexpr float kPopDelay = 0.4f;
    static constexpr float kPopSeconds = 0.35f;

    void Start() override { InitScale(); }

    // InitScale and PlayAnim share this list so that each tile set to zero is also grown back. A
    // tile added to the page pops with the others only if it is listed here.
    std::vector<Ref<Node>> PoppingTiles() const {
        return {mMaintenanceTran,  mBreederTran,       mSaiMaDaHuiTran, mPvpTran,
                mTolvaneSaiMaTran, mMaoXianPaiDuiTran, mNoUserTran1,    mNoUserTran2};
    }

    Ref<Node> mMaintenanceTran;
    Ref<Node> mBreederTran;
    Ref<Node> mSaiMaDaHuiTran;
    Ref<Node> mPvpTran;
    Ref<Node> mMaoXianPaiDuiTran;
    Ref<Node> mTolvaneSaiMaTran;
    Ref<Node> mNoUserTran1;
    Ref<Node> mNoUserTran2;

    DESCRIBE(RaceTrackDialog, BaseDialog, mMaintenanceTran, mBreederTran, mSaiMaDaHuiTran, mPvpTran, mMaoXianPaiDuiTran,
             mTolvaneSaiMaTran, mNoUserTran1, mNoUserTran2, ButtonClick, StartGuideEvent)
};

REGISTER_CLASS(RaceTrackItem)
REGISTER_CLASS(RaceTrackDialog)

} // namespace paddock
