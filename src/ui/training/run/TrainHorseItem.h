#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "model/training/TrainInfo.h"

namespace paddock {

class HorseIconWidget;
class Image;
class Text;

/// What a tap on a horse's cell chooses it for.
enum class ChooseBtnType { None, Train, Match, Pvp };

/// The card of one place in a training run. Before the run it holds the horse chosen, or is empty or locked; after it,
/// it shows what the horse has gained.
class TrainHorseItem final : public Component {
public:
    using Records = OrderedMap<std::int64_t, std::shared_ptr<TrainHorseInfo>>;
    static constexpr std::int64_t kNoHorse = -1;

    /// Slots are numbered from 1. `chosenHorses` answers the horses of all slots, and `onChosen` hears the index of
    /// this one, from 0, with the horse that the player has put in it.
    void InitTrainChoose(std::int64_t uid, int slotNumber, std::function<HorseUIDs()> chosenHorses,
                         std::function<void(int, std::int64_t)> onChosen);
    /// Fill it at multiple 1 before the run is collected: any other multiple counts from where the horse stood then.
    void InitTrainFinish(std::int64_t uid, const Records& records, int multiple);
    void ButtonClick();

private:
    void ShowChoice(std::int64_t uid);
    void ShowHorse(const MyHorsePtr& horse);
    void ShowProgress(const MyHorseInfo& horse, int level, float exp);
    std::string LockText() const;

    Ref<HorseIconWidget> iconWidget;
    Ref<Text> mNameTxt;
    Ref<Text> mFightTxt;
    Ref<Text> mLvTxt;
    Ref<Image> mExpFillImg;
    Ref<Node> mChooseRemainObj;
    Ref<Node> mUnlockObj;
    Ref<Text> mUnLockRRemainTxt;
    Ref<Image> mQualityICon;
    Ref<Node> mBaseHorseObj;
    ChooseBtnType mChooseBtnType = ChooseBtnType::None;
    Ref<Text> mAddGoldTxt;
    Ref<Node> mAddExpObj;
    Ref<Node> mAddLvObj;
    Ref<Text> mAddExpTxt;
    Ref<Text> mAddLvTxt;
    Ref<Node> mUpLvObj;
    bool mIsClick = false;
    int mSignIndex = 0;
    std::int64_t mCurUId = kNoHorse;
    Ref<Node> mChangeRemainObj;
    std::function<void(int, std::int64_t)> mChooseCallBack;
    std::function<HorseUIDs()> mChosenHorses;
    /// Whether the slot is unlocked.
    bool isTrainChoose = true;
    float mBeforeExp = 0;
    int mBeforeLv = 0;

    DESCRIBE(TrainHorseItem, Component, iconWidget, mNameTxt, mFightTxt, mLvTxt, mExpFillImg, mChooseRemainObj,
             mUnlockObj, mUnLockRRemainTxt, mQualityICon, mBaseHorseObj, mAddGoldTxt, mAddExpObj, mAddLvObj, mAddExpTxt,
             mAddLvTxt, mUpLvObj, mChangeRemainObj, ButtonClick)
};

/// How far a horse of that level is towards the next; 0 at the level cap.
float ExpShare(const std::string& horseID, int level, float exp);

} // namespace paddock
