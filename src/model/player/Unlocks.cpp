/*
 * Answers whether a feature is open to the player and how many slots or tries a level gives. Most
 * checks build or pick a key, look up the level it needs and compare that with the account level;
 * a few go by chapter instead, or by an adventure's own condition. Settings can close some
 * features whatever the level. The slot counts read the same level table, and the stable check
 * joins both halves: it compares the horses housed with the slots and, when full, uses the selling
 * unlock to decide what to offer.
 */
#include "model/player/Unlocks.h"

#include "model/ScreenHooks.h"
#include "model/horses/Stable.h"
#include "model/internal/Commands.h"
#include "model/internal/Tables.h"

namespace paddock::GameFunction {

using namespace rules;

namespace {

// Stands in for a required level, so that a feature that is switched off fails the ordinary level
// comparison.
constexpr int kNeverUnlocked = 99999999;

// Reaching the level exactly is enough: with 5 needed, level 5 passes silently, while level 4
// fails and, if tips are on, names level 5.
bool HasReached(int accountLevel, int needed, bool isShowTip) {
    if (accountLevel < needed && isShowTip)
        Tip(fmt::format("需要马场等级{}解锁", needed));
    return accountLevel >= needed;
}

// The ways out are tried in order: more slots while the player's extra ones are below the maximum,
// then selling a horse if selling is open, and otherwise a plain notice. The selling check runs
// without its own tip, so the player gets a single message.
void OfferStableRoom() {
    if (Player().mMyHorseSlotCount < GetMaxHorseSlotCount()) {
        ScreenHooks::Instance().OpenScreen(Constant::HorseSlotMaxDialog);
    } else if (IsUnLockSellFunction()) {
        ScreenHooks::Instance().Ask("马厩已满,无法获得新赛马。是否要去卖马 ? ", [] {
            ScreenHooks::Instance().OpenScreen(Constant::StableDialog, {{"Tille", "JumpScene"}});
        });
    } else {
        Tip("马厩已满");
    }
}

} // namespace

bool IsMeetingDisabled() {
    return ConfigInt("DisableDaHui") != 0;
}

int GetUnLockFunctionLevel(const std::string& key, int value) {
    // The setting is tested before the table, so a level listed for the meeting can't open it
    // while it is disabled.
    if (key == Constant::Key_DaHui_Function && IsMeetingDisabled())
        return kNeverUnlocked;
    return Tables::MainLevel.GetUnlockUILevel(key, value);
}

bool IsUnlockFunctionByAccountLevel(const std::string& key, bool isShowTip) {
    return HasReached(Player().mAccountLevel, GetUnLockFunctionLevel(key), isShowTip);
}

int GetUnLockFunctionChapter(const std::string& key, bool /*isShowTip*/) {
    const Static_ChapterReward_t* chapter = Tables::ChapterReward.GetChapterDataByFunctionName(key);
    return chapter ? chapter->ChapterId : 0;
}

bool IsUnlockFunctionByChapter(const std::string& key, bool isShowTip) {
    const Static_ChapterReward_t* chapter = Tables::ChapterReward.GetChapterDataByFunctionName(key);
    // The chapter has to be behind the player, not just reached: a key tied to chapter 3 is still
    // locked while `mChapterID` is 3 and opens at 4. A key with no chapter row is open.
    if (!chapter || chapter->ChapterId < Player().mChapterID)
        return true;
    if (isShowTip)
        Tip("需要通关" + chapter->ChapterName + "解锁");
    return false;
}

bool IsUnLockSellFunction(bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(Constant::Key_Sell_Function, isShowTip);
}

bool IsUnLockPvp(bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(Constant::Key_PVP_Function, isShowTip);
}

bool IsUnLockHorseBooks(bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(Constant::Key_BookTalent_Function, isShowTip);
}

// The key is a fixed prefix followed by the course's id. `GetRacetrackUnlockTip` builds the same
// key, and the two must stay alike for the tip to name the level that this check uses.
bool IsUnLockRacetrackFunction(const std::string& racetrackId, bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(Constant::key_Racetrack_Function + racetrackId, isShowTip);
}

std::string GetRacetrackUnlockTip(const std::string& racetrackId) {
    return fmt::format("马场等级{}解锁", GetUnLockFunctionLevel(Constant::key_Racetrack_Function + racetrackId));
}

// The key holds the enum's number, so a building type of value 3 looks up "Train_3". Renumbering
// `BuildingType` would tie buildings to other rows. `AddMissingBuildings` also relies on this
// answer to start a building at level 1 or 0.
bool IsUnLockBuilding(BuildingType buildingType, bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(fmt::format("Train_{}", static_cast<int>(buildingType)), isShowTip);
}

bool IsUnLockTrainFunction(bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(Constant::Key_Train_Function, isShowTip);
}

bool IsUnLockBreedFunction(bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(Constant::Key_Breed_Function, isShowTip);
}

bool IsUnLockMaintainFunction(bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(Constant::Key_Maintain_Function, isShowTip);
}

bool IsUnLockHuangUp(bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(Constant::Key_LiXian_Function, isShowTip);
}

bool IsUnLockSignInFunction(bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(Constant::Key_SignIn_Function, isShowTip);
}

bool IsUnLockTolvaneSaiMa(bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(Constant::Key_Tolvane_Function, isShowTip);
}

bool IsUnLockTrainSuperSpeedFunction(bool isShowTip) {
    return IsUnlockFunctionByAccountLevel(Constant::Key_Function_TrainSkip, isShowTip);
}

bool IsUnLockSaiMaDaHui(bool isShowTip) {
    // The disabled test comes first and ends the check, which keeps a tip from showing
    // `kNeverUnlocked` as the level to reach.
    return !IsMeetingDisabled() && IsUnlockFunctionByAccountLevel(Constant::Key_DaHui_Function, isShowTip);
}

bool IsUnLockDailyOnlineFunction(bool isShowTip) {
    // With the setting at 0 or below, the level is not looked at and no tip appears, even when one
    // is asked for.
    return ConfigInt("DailyOnlineUnlock") > 0 &&
           IsUnlockFunctionByAccountLevel(Constant::Key_DailyOnline_Function, isShowTip);
}

bool IsUnLockGoldOnLinenFunction(bool isShowTip) {
    return ConfigInt("GogOnlineUnlock") > 0 &&
           IsUnlockFunctionByAccountLevel(Constant::Key_GogOnline_Function, isShowTip);
}

bool IsUnLockAllHorsePic(bool isShowTip) {
    return IsUnlockFunctionByChapter(Constant::Key_Horse_Sample_Function, isShowTip);
}

bool IsUnLockDailyTaskFunction(bool isShowTip) {
    return IsUnlockFunctionByChapter(Constant::Key_DailyTask_Function, isShowTip);
}

bool IsUnLockShowPlaqueAd() {
    return IsUnlockFunctionByChapter(Constant::Key_Function_ShowPlaqueAd);
}

bool IsUnLockSmallGame(int accountLevel, bool isShowTip) {
    // The first row's condition stands for the adventures as a whole, measured against the level
    // passed in rather than the player's own. An empty table leaves them locked, without a tip.
    const Static_PartyData_t* first = Tables::PartyData.GetFirstData();
    return first && HasReached(accountLevel, first->Condition, isShowTip);
}

bool IsUnlockAdventureGame(const std::string& partyDataID) {
    const Static_PartyData_t* game = Tables::PartyData.GetPartyDateByID(partyDataID);
    // An id that has no row counts as locked.
    return game && Player().mAccountLevel >= game->Condition;
}

bool IsUnLockMaFang(bool isShowTip) {
    return IsUnLockSaiMaDaHui(isShowTip) || IsUnLockTolvaneSaiMa(isShowTip) ||
           IsUnLockSmallGame(Player().mAccountLevel, isShowTip) || IsUnLockMaintainFunction(isShowTip) ||
           IsUnLockBreedFunction(isShowTip) || IsUnLockPvp(isShowTip);
}

std::string GetMaxUnlockRacetrack() {
    const std::vector<const Static_Racecourse_t*> courses = OpenCourses();
    return courses.empty() ? std::string() : courses.back()->ID;
}

int GetUnlockRacetrackMaxQuality() {
    const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(GetMaxUnlockRacetrack());
    // When no course is open or the id has no row, the lowest quality is returned, so the caller
    // still gets a quality to work with.
    return course ? course->MaxQuality : kLowestQuality;
}

std::string GetUnLockGetEventDes(BuildingType buildingType) {
    const Static_TrainEvent_t* event = Tables::TrainEvent.GetTrainEventByBuildId(static_cast<int>(buildingType));
    return event ? "建造解锁新事件:<color=#FD1D41>" + event->UnlockDes + "</color>" : std::string();
}

int GetIsCanZhaoMuOrCanBuilding(BuildingType buildingType) {
    // This rests on the order of the enum: types before `RestaurantDrink` give 1, while that type
    // and those after it give 2. A new type has to be placed on the right side of it.
    return buildingType < BuildingType::RestaurantDrink ? 1 : 2;
}

bool StableSlotIsEnough(bool isShowTip) {
    const UserModel& player = Player();
    // Horses on the shelf don't take up a stable place. With 10 horses and 2 of them on the shelf,
    // 8 are housed: 9 slots leave room, 8 don't. The signed sizes keep the subtraction from
    // wrapping round.
    const auto housed = std::ssize(player.mMyHorseInfos) - std::ssize(player.mOnShelfHorseInfos);
    const bool hasRoom = housed < GetStableSlotCount(player.mAccountLevel);
    if (!hasRoom && isShowTip)
        OfferStableRoom();
    return hasRoom;
}

int GetStableSlotCount(int accountLevel) {
    // The level's share comes from the table for the level given, but the extra slots are the
    // current player's, whichever level is asked about. These extra slots are what
    // `OfferStableRoom` compares with the maximum.
    return Tables::MainLevel.GetKeyCount(accountLevel, Constant::key_Stable_Slot_Count) + Player().mMyHorseSlotCount;
}

// Unlike the stable's, this count and those below depend on the level alone, with nothing added
// from the player.
int GetBreedSlotCount(int accountLevel) {
    return Tables::MainLevel.GetKeyCount(accountLevel, Constant::Key_Breed_Slot_Count);
}

int GetSellSlotCount(int accountLevel) {
    return Tables::MainLevel.GetKeyCount(accountLevel, Constant::Key_Sell_Slot_Count);
}

int GetTrainSlotCount(int accountLevel) {
    return Tables::MainLevel.GetKeyCount(accountLevel, Constant::Key_Train_Slot_Count);
}

int GetAssessmentSlotCount(int accountLevel) {
    return Tables::MainLevel.GetKeyCount(accountLevel, Constant::Key_Assessment_Slot_Count);
}

int GetAssessmentAskTimes(int accountLevel) {
    return Tables::MainLevel.GetKeyCount(accountLevel, Constant::Key_HorseAskAbout_Times);
}

int GetCheerSpurtCount(int accountLevel) {
    return Tables::MainLevel.GetKeyCount(accountLevel, Constant::Key_Cheer_Spurt_Count);
}

} // namespace paddock::GameFunction
