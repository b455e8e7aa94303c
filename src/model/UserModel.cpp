/*
 * Owns the one player: loads or creates it on first use, brings it up to date, and writes it to
 * the store. Two flags track unsaved work, mDataIsChanged for the player's own doing and
 * mIsTimeUnsaved for what time changed. SaveData writes for either flag, while IsActionUnsaved
 * looks only at the first. A save request travels as a message, which reaches SaveData through the
 * listener that Init adds, so Init must have run before SaveAtOnce can write the model.
 */
#include "model/UserModel.h"

#include "StaticData/PlayerProgress.h"
#include "engine/core/Facility.h"
#include "engine/core/Log.h"
#include "framework/saving/PlayerPrefsEx.h"
#include "framework/saving/ReflashDataManager.h"
#include "framework/settings/GameSettings.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/player/FarmClock.h"
#include "model/player/Unlocks.h"

namespace paddock {

using namespace rules;

namespace {

/// Holds the player of this run, and answers the tables' questions about them.
struct CurrentPlayer final : PlayerProgress {
    // The tables can ask about the player for as long as this holder lives; its destructor
    // withdraws it, so they are not left with a dangling pointer.
    CurrentPlayer() { Install(this); }
    ~CurrentPlayer() override { Install(nullptr); }

    int GetAccountLevel() const override { return Player().mAccountLevel; }
    bool IsUnLockBuilding(int buildingType) const override {
        return GameFunction::IsUnLockBuilding(static_cast<BuildingType>(buildingType));
    }
    int GetBuildingLevel(int buildingType) const override {
        const auto building = Player().mTrainBuildInfos.Get(static_cast<BuildingType>(buildingType));
        // A building with no record counts as level 0.
        return building ? building->buildLevel : 0;
    }

    std::shared_ptr<UserModel> model;
};

} // namespace

REGISTER_CLASS(UserModel)

UserModel& UserModel::Instance() {
    std::shared_ptr<UserModel>& model = Single<CurrentPlayer>().model;
    // The pointer is set only after Load returns. Code that Load runs must therefore work on the
    // new object itself, since asking Instance there would start another Load.
    if (!model)
        model = Load();
    return *model;
}

void UserModel::SetInstance(std::shared_ptr<UserModel> model) {
    // References taken from Instance dangle after this unless someone else shares the old model.
    Single<CurrentPlayer>().model = std::move(model);
}

std::shared_ptr<UserModel> UserModel::Load() {
    if (auto saved = PlayerPrefsEx::GetObject<UserModel>(Constant::KEY_USER_SAVE_DATA))
        return saved;
    auto model = std::make_shared<UserModel>();
    model->LoadInitData();
    return model;
}

void UserModel::LoadInitData() {
    // UpdateProps applies a change while the lines below assign, so running this twice on one
    // model would give the starting gold twice.
    UpdateProps(Constant::Gold_ID, ConfigLong("StartGold"));
    mAccountLevel = 1;
    mChapterID = 1;
    InitChapterInfo();
    InitGuideTaskInfo();
    mTrainTimes = ConfigLong("TrainMaxCount");
    mTrainTimesRecoveryDownTime = ConfigLong("TrainCoolTime");
    mTrainEnergy = ConfigFloat("SpeedTrainMaxEnergy");
    mTrainPointCount = ConfigInt("EventPointMax");
    mTrainPointDownTime = ConfigInt("EventPointCD");
    UpdateReflashTime();
}

void UserModel::Init() {
    for (const char* route : {Constant::MSG_SAVE_DATA, CommonEventType::COMMON_EVENT_REFLASH_DATA,
                              CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW}) {
        MessageManager::Instance().AddListener(route, this);
    }
    UpdateGuide(0, 0);
    // Runs before the checks below, so that they meet only records that the tables still know.
    CheckSafeData();
    FarmClock::RecoverDamagedDayTimes();
    CheckPvpIsEnd();
    CheckHorseMeetingIsEnd();
    CheckTolvaneIsEnd();
    RefreshNextDayData();
    UpdateOffLineSinceLastTick();
}

void UserModel::MessageCallbackHandler(std::string_view route, const Value& /*msg*/) {
    if (route == Constant::MSG_SAVE_DATA)
        SaveData();
    else if (route == CommonEventType::COMMON_EVENT_REFLASH_DATA)
        RefreshNextDayData();
}

bool UserModel::IsPastFirstTutorial() const {
    return GameSettings::Instance().GAME_GUIDE_OFF ||
           Contains(mFinishedGuideGroupList, Tables::Guide.GetStartGuideGroupID());
}

bool UserModel::IsActionUnsaved() const {
    return mDataIsChanged && IsPastFirstTutorial();
}

void UserModel::SaveData() {
    // Nothing is cleared on this return, so changes made during the first tutorial stay marked and
    // go out with the first save after it.
    if (!(mDataIsChanged || mIsTimeUnsaved) || !IsPastFirstTutorial())
        return;
    // On failure both flags stay set, and the next save request tries again.
    if (!PlayerPrefsEx::SetObject(Constant::KEY_USER_SAVE_DATA, *this)) {
        Log::Error("用户信息保存失败");
        return;
    }
    mDataIsChanged = false;
    mIsTimeUnsaved = false;
    Log::Info("用户信息保存成功");
}

bool UserModel::SaveAtOnce() {
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    // The store still holds a write that failed, so the flush decides even when the model wrote nothing new.
    return !Instance().IsActionUnsaved() && PlayerPrefsEx::Save();
}

UserModel::TimePassing::~TimePassing() {
    // If the flag was clear before and a tick set it, the change moves to mIsTimeUnsaved. If it
    // was already set, it stays, because clearing it would make an unsaved action of the player's
    // wait for the minute's save.
    if (!mWasChanged && std::exchange(mPlayer.mDataIsChanged, false))
        mPlayer.mIsTimeUnsaved = true;
}

void UserModel::RefreshGameOnLineData() {
    CheckPvpIsEnd();
}

void UserModel::MarkTaken(OrderedMap<std::string, bool>& rewards, const std::string& id) {
    // Find answers null for an unknown id, which is then neither added nor marked for saving.
    if (bool* isTaken = rewards.Find(id)) {
        *isTaken = true;
        mDataIsChanged = true;
    }
}

void UserModel::MarkUsedToday(const char* dayFlag) {
    // Some counters run every second, and setting a flag encodes them all.
    if (!ReflashDataManager::Instance()->GetBool(dayFlag))
        ReflashDataManager::Instance()->SetBool(dayFlag, true);
    // Set on every call, even when the day's flag was already there, because the counter itself
    // has changed again.
    mDataIsChanged = true;
}

} // namespace paddock
