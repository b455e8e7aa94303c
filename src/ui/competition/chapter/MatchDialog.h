#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/OrderedMap.h"
#include "framework/dialogs/BaseDialog.h"

namespace paddock {

class ChapterChooseHorseItem;
class Group;
class HorseRoadTag;
class HorseTalentWidget;
class MatchAreaItem;
class RoadView;
class Text;
struct Static_Chapter_t;

/// One chapter's races, and for the selected one its road, its prize and the horse that will run it. The map makes
/// this panel, not the dialog manager.
class MatchDialog final : public BaseDialog {
public:
    /// `closeAction` brings the map back.
    void InitUI(int chapterID, std::function<void()> closeAction);

    /// Puts the lower panel away, and brings it up again.
    void SetZeroPos();
    void PlayOpenAnim();

    /// Selects a race.
    void UpdateMatchRoadUI(int chapterID, int levelID);
    void ButtonClick(std::string_view name);

    /// Pays the entrance and leaves for the race, with no more questions.
    void ToRace();

    /// Shows the boost that has just been bought.
    void RefreshHorseItem();

private:
    void OnEnable() override;
    void Start() override;

    void AddSpots();
    void PlayFirstAnim();
    const Static_Chapter_t* SelectedLevel() const;
    void UpdateChangeHorseUI();
    void ShowHorse();
    void ChooseHorse(std::int64_t uid);
    std::int64_t HorsePower(bool isRested) const;
    void CheckAndStart();
    void OfferBoost();

    Ref<Node> mRedObj;
    std::vector<Ref<HorseRoadTag>> mHorseRoadTags;
    /// Its children are the seats of the spots. What stands on a seat makes way for its spot.
    Ref<Node> matchPosParent;
    Ref<Node> mMatchAreaObj;
    /// The scenery for a chapter of each page.
    std::vector<Ref<Node>> mLands;
    Ref<Text> mNameTxt;
    Ref<RoadView> mRoadView;
    Ref<Text> mFightTxt;
    Ref<ChapterChooseHorseItem> mHorseItem1;
    Ref<Node> mNoPassObj;
    Ref<Node> mPassObj;
    Ref<Text> mPassTimeTxt;
    Ref<Text> mGetOneRewardTxt;
    /// The entrance fee.
    Ref<Text> mGoldTxt;
    Ref<Node> mDownTranform;
    Ref<Node> mStartTran;
    Ref<Node> mEndTran;
    Ref<Group> mDownCanvasG;
    Ref<Node> mAllTalents;
    std::vector<Ref<HorseTalentWidget>> mHorseTalentWidgets;
    Ref<Node> mReaminObj;
    Ref<Node> mUpFightPowerObj;

    int mLevelID = 0;
    int mChapterID = 0;
    std::int64_t HorseUID = -1;
    /// The spots by level.
    OrderedMap<int, Ref<MatchAreaItem>> mTemp;
    std::function<void()> mCloseAction;
    /// The selected race's road tags.
    std::vector<std::string> signStrs;

    DESCRIBE(MatchDialog, BaseDialog, mRedObj, mHorseRoadTags, matchPosParent, mMatchAreaObj, mLands, mNameTxt,
             mRoadView, mFightTxt, mHorseItem1, mNoPassObj, mPassObj, mPassTimeTxt, mGetOneRewardTxt, mGoldTxt,
             mDownTranform, mStartTran, mEndTran, mDownCanvasG, mAllTalents, mHorseTalentWidgets, mReaminObj,
             mUpFightPowerObj, ButtonClick)
};

} // namespace paddock
