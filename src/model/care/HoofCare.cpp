/*
 * Carries a hoof-care treatment from its plan to its effect on the horse and the player.
 * `PlanTreatment` turns the player's level row into a queue of steps, whose head is the running
 * one until `FinishStep` drops it. `ApiHelper::AddHorseHoofExp` takes an amount only if it fits
 * that queue, so a step's gains must be reported before `FinishStep`. Healing and repricing the
 * horse go a separate way, through `MaintainHorse`.
 */
#include "model/care/HoofCare.h"

#include <array>

#include "framework/helpers/RandomHelper.h"
#include "model/ScreenHooks.h"
#include "model/care/HoofCareVisit.h"
#include "model/horses/Appraisal.h"
#include "model/horses/Aptitude.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/player/PaidExtras.h"
#include "model/races/ChapterRace.h"
#include "model/tasks/Tasks.h"

namespace paddock {

using namespace rules;

namespace {

constexpr float kTutorialTiredness = 10;

/// The broken nails and the wounds of a treatment, drawn at its start; the upper ends are not reached.
constexpr std::pair kBrokenNails{2, 5};
constexpr std::pair kWounds{1, 4};

/// The steps whose strokes each treatment draws; the others take their care table's count.
bool IsDrawn(MaintainType step) {
    return step == MaintainType::RemoveNails || step == MaintainType::SmearTheWound;
}

std::vector<int> Ints(const std::string& cell) {
    return Utils::ParseList<int>(cell);
}

} // namespace

void UserModel::MaintainHorse(std::int64_t horseUID) {
    const MyHorsePtr horse = FindHorse(horseUID);
    if (!horse)
        return;
    const Static_Horse_t& row = Require(Tables::Horse.GetSingleDataByID(horse->ID), "horse row");
    // Has to be read before the scars are cleared below, or nothing would count as healed.
    // Injuries of 0.2 in all and a coefficient of 0.5 heal 0.1; with a row price of 1000 and a
    // current price of 3000 that makes 3100, and the level's factor then multiplies the whole sum.
    const float healed = GameFunction::GetHorseInjuryValue(horse) * DrawInConfigRange("MaintainRandomCoefficient");
    horse->price =
        ToLong((healed * ToFloat(row.Price) + ToFloat(horse->price)) * GameFunction::GetLevelPriceFactor(horse->level));
    horse->maintainValue = 0;
    horse->tiredValue = 0;
    // The scars stay in the map with no injury left, so a second session straight after adds
    // nothing for healing.
    for (const auto& [id, scar] : horse->scarInfos)
        scar->injury = 0;
    mDataIsChanged = true;
}

void UserModel::AddHorseMainTainValue(std::int64_t horseUID, int amount) {
    if (const MyHorsePtr horse = FindHorse(horseUID)) {
        horse->maintainValue += amount;
        mDataIsChanged = true;
    }
}

void UserModel::UpdateMaintainTimes() {
    ++mMainTainTimes;
    MarkUsedToday(Constant::KEY_MAINTAIN_TIMES);
}

void HoofCareVisit::BeginTreatment(std::int64_t horseUID, int hoofLevel, std::vector<MaintainType> steps) {
    // Counts drawn for the previous treatment would otherwise still answer `ActionCount`.
    mDrawnActionCounts.clear();
    mChooseMaintainHorseUid = horseUID;
    mHorseHoofLevel = hoofLevel;
    mHorseHoofAddExp = 0;
    mMaintainNeedExcutes = std::move(steps);
}

void HoofCareVisit::FinishStep() {
    // Erasing from an empty vector is undefined, so a call after the last step does nothing.
    if (!mMaintainNeedExcutes.empty())
        mMaintainNeedExcutes.erase(mMaintainNeedExcutes.begin());
}

const Static_MaintenanceLevel_t* HoofCareVisit::LevelRow() {
    const auto& levels = Tables::MaintenanceLevel;
    const Static_MaintenanceLevel_t* row = levels.GetData(Player().mHorseHoofLevel);
    return row ? row : levels.GetLastData();
}

std::vector<MaintainType> HoofCareVisit::PlanTreatment(std::int64_t horseUID) {
    const Static_MaintenanceLevel_t* level = LevelRow();
    std::vector<MaintainType> planned = Tables::Maintenance.GetMaintainTypes(level ? level->NumberPlay : 0);
    std::vector<MaintainType> steps = planned;
    steps.push_back(MaintainType::Finially);
    BeginTreatment(horseUID, Player().mHorseHoofLevel, std::move(steps));
    return planned;
}

MaintainType HoofCareVisit::Head() const {
    return mMaintainNeedExcutes.empty() ? MaintainType::None : mMaintainNeedExcutes.front();
}

// Takes the strokes from the care table, not from what was drawn, and widens them first so that
// the product is formed in 64 bits. Two steps of 3 and 4 strokes that score 5 for a miss leave 3 *
// 5 + 4 * 5 = 35 at judgement 1.
std::int64_t HoofCareVisit::ExperienceLeft(int judgement) const {
    std::int64_t sum = 0;
    for (const MaintainType step : mMaintainNeedExcutes) {
        const Static_Maintenance_t* row = Tables::Maintenance.GetData(static_cast<int>(step));
        if (step != MaintainType::Finially && row)
            sum += static_cast<std::int64_t>(row->ExcuteCount) * ActionExperience(step, judgement);
    }
    return sum;
}

bool HoofCareVisit::ShowsBar(MaintainType step) {
    if (step == MaintainType::Knife || step == MaintainType::PolishingHorseShoe)
        return false;
    const Static_MaintenanceLevel_t* level = LevelRow();
    return level && RandomHelper::RandomRange(0.0f, 1.0f) < level->QteProbability;
}

std::optional<CareBarTuning> HoofCareVisit::DrawBarTuning(MaintainType step) {
    const Static_MaintenanceLevel_t* level = LevelRow();
    const Static_Maintenance_t* row = Tables::Maintenance.GetData(static_cast<int>(step));
    if (!level || !row)
        return std::nullopt;
    CareBarTuning tuning;
    const std::vector<int> speeds = Ints(row->QteSliderSpeed);
    // A negative index would become a huge `size_t` here, so the single bounds check below catches
    // it too and the speed falls back to 0.
    const auto speedIndex = static_cast<size_t>(RandomHelper::RandomWeightsIndex(Ints(level->QteSliderSpeedWeight)));
    tuning.speed = speedIndex < speeds.size() ? static_cast<float>(speeds[speedIndex]) : 0;
    // Two draws by the same weights, one for each zone.
    const auto lengths = Utils::ParseList<float>(row->QteJudgementZoneLength);
    const std::vector<int> weights = Ints(level->QteJudgementZoneLengthWeight);
    tuning.commonZone = RandomHelper::RandomItemByWeights(lengths, weights);
    tuning.goodZone = RandomHelper::RandomItemByWeights(lengths, weights);
    return tuning;
}

bool HoofCareVisit::IsExperienceDue(std::int64_t exp) const {
    constexpr int kMissed = 1;
    constexpr int kPerfect = 3;
    if (mMaintainNeedExcutes.empty())
        return false;
    // With only `Finially` queued the sum is 0, so 0 is then the one amount that passes.
    if (exp == ExperienceLeft(kMissed))
        return true;
    const MaintainType step = Head();
    // If the running step scores 1, 2 and 5, each of these amounts is due; a score that the step
    // lacks counts as 0.
    for (int judgement = kMissed; step != MaintainType::Finially && judgement <= kPerfect; ++judgement)
        if (exp == ActionExperience(step, judgement))
            return true;
    return false;
}

int HoofCareVisit::ActionExperience(MaintainType step, int judgement) {
    const std::vector<int> scores = Tables::Maintenance.GetScores(step);
    // Judgement 1 reads the first score. Judgement 0 gives -1, which is huge as a `size_t` and so
    // yields 0, like one past the end.
    const auto judged = static_cast<size_t>(judgement - 1);
    return judged < scores.size() ? scores[judged] : 0;
}

int HoofCareVisit::DrawActionCount(MaintainType step) {
    if (!IsDrawn(step))
        return ActionCount(step);
    const auto [least, beyond] = step == MaintainType::RemoveNails ? kBrokenNails : kWounds;
    // Kept as well as answered, so that later `ActionCount` calls agree with it; a second draw
    // replaces the first.
    return mDrawnActionCounts[step] = RandomHelper::RandomRange(least, beyond);
}

int HoofCareVisit::ActionCount(MaintainType step) const {
    if (const auto drawn = mDrawnActionCounts.find(step); drawn != mDrawnActionCounts.end())
        return drawn->second;
    // The broken nails and the wounds are none until a treatment draws them.
    if (IsDrawn(step))
        return 0;
    const Static_Maintenance_t* row = Tables::Maintenance.GetData(static_cast<int>(step));
    return row ? row->ExcuteCount : 0;
}

// One gain can pay for several levels. With needs of 100 and 200, 320 points at level 1 end as
// level 3 with 20 left, if level 3 needs more than that. Experience is dropped at the last level,
// and so is any surplus on arriving there.
void UserModel::AddHorseHoofExp(std::int64_t exp) {
    const auto& levels = Tables::MaintenanceLevel;
    if (levels.IsMaxLevel(mHorseHoofLevel))
        return;
    mHorseHoofExp = Plus(mHorseHoofExp, exp);
    mDataIsChanged = true;
    while (!levels.IsMaxLevel(mHorseHoofLevel)) {
        const std::int64_t needed = Require(levels.GetData(mHorseHoofLevel), "hoof-care level").BasicsExp;
        // Too little experience passes the minimum unchanged; a next level not yet open cuts it to
        // the need. With a need of 100, 130 becomes 100, and the level rises with a later gain
        // once the account level allows it.
        if (mHorseHoofExp < needed || GameFunction::IsHoofLevelAtTop()) {
            mHorseHoofExp = std::min(mHorseHoofExp, needed);
            return;
        }
        mHorseHoofExp -= needed;
        ++mHorseHoofLevel;
    }
    mHorseHoofExp = 0;
}

void UserModel::UpHorseMorale(std::int64_t horseUID) {
    if (const MyHorsePtr horse = FindHorse(horseUID)) {
        horse->tiredValue = 0;
        mDataIsChanged = true;
    }
}

namespace ApiHelper {

// An unknown horse is refused before anything is paid, so it costs no ticket. The old price is
// read ahead of the session, which overwrites it.
void MaintainHorse(std::int64_t horseUID, bool isAds, const NumberCallback& callback) {
    const MyHorsePtr horse = Player().FindHorse(horseUID);
    if (!horse)
        return Refuse(callback, kUnknownRacerTip);
    // The strokes are skipped for a ticket while one is held, and else for the advert that was watched.
    if (isAds && GameFunction::GetExtraPayment(PaidExtra::CareSkip) == ExtraPayment::Ticket)
        Pay(GameFunction::GetExtraTicket(PaidExtra::CareSkip), 1);
    const std::int64_t priceBefore = horse->price;
    Player().MaintainHorse(horseUID);
    if (!isAds)
        Player().UpdateMaintainTimes();
    Succeed(callback, priceBefore);
    GameFunction::ExecTaskEvent(TaskType::MaintainOnce);
}

void AddHorseHoofExp(std::int64_t exp, const CodeCallback& callback) {
    if (!HoofCareVisit::Current().IsExperienceDue(exp))
        return Refuse(callback);
    HoofCareVisit::Current().mHorseHoofAddExp += exp;
    Player().AddHorseHoofExp(exp);
    Succeed(callback);
}

void Guide_BaoYang() {
    for (const auto& [uid, horse] : Player().mMyHorseInfos)
        if (horse->tiredValue > 0)
            return;
    Player().AddHorseTiredValue(GameFunction::GetMaxFightPowerHorse(), kTutorialTiredness);
}

void UpHorseMorale(std::int64_t horseUID) {
    if (!Player().FindHorse(horseUID))
        return Tip(kUnknownRacerTip);
    Player().UpHorseMorale(horseUID);
    // Kept on the current chapter race and not on the horse. It is set, not added, so asking twice
    // does not double the boost.
    ChapterRace::Current().UpHorseMorale = GameFunction::GetMoraleBoost();
}

} // namespace ApiHelper

namespace GameFunction {

float GetMoraleBoost() {
    return ConfigFloat("AdMatchPower");
}

bool IsHoofLevelAtTop() {
    const UserModel& player = Player();
    const auto& levels = Tables::MaintenanceLevel;
    if (levels.IsMaxLevel(player.mHorseHoofLevel))
        return true;
    // With an `UnlockLevel` of 20 on the next row, account level 19 is at the top and 20 is not. A
    // missing next row counts as the top too.
    const Static_MaintenanceLevel_t* next = levels.GetData(player.mHorseHoofLevel + 1);
    return !next || player.mAccountLevel < next->UnlockLevel;
}

float GetHorseInjuryValue(const HorsePtr& horse) {
    float sum = 0;
    if (horse)
        for (const auto& [id, scar] : horse->scarInfos)
            sum += ToFloat(scar->injury);
    return sum;
}

float GetAddPercentByHorsetHoof(AttributeType attribute) {
    const Static_MaintenanceLevel_t* row = Tables::MaintenanceLevel.GetData(Player().mHorseHoofLevel);
    if (!row)
        return 0;
    const auto codes = Utils::ParseList<int>(row->AttributeType);
    const auto bonuses = Utils::ParseList<float>(row->AttributeUp);
    float sum = 0;
    // Codes and bonuses pair up by position, and entries without a partner are ignored. Codes 1,
    // 3, 3 with bonuses 0.1, 0.2, 0.05 give attribute 3 a sum of 0.25.
    for (size_t i = 0; i < std::min(codes.size(), bonuses.size()); ++i)
        sum += codes[i] == static_cast<int>(attribute) ? bonuses[i] : 0;
    return sum;
}

void HorseIsRequireTreat(std::int64_t horseUID, const std::string& title, std::function<void()> cancel) {
    // Holds the UID by value, so it stays valid after this function returns. The open screens are
    // closed first, or the care screen would go with them.
    const auto openCare = [horseUID] {
        ScreenHooks::Instance().CloseAllScreens();
        ScreenHooks::Instance().OpenScreen(Constant::MaintainDialog, {{"uid", horseUID}});
    };
    ScreenHooks::Instance().Ask(title, openCare, std::move(cancel));
}

} // namespace GameFunction

} // namespace paddock
