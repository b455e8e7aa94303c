#include "StaticData/HairStyles.h"
#include "engine/core/Log.h"
#include "model/UserModel.h"
#include "model/internal/Commands.h"
#include "model/internal/Numbers.h"
#include "model/internal/Tables.h"
#include "model/internal/TaskRows.h"
#include "model/player/Unlocks.h"

#include <cmath>
#include <limits>

namespace paddock {

using namespace rules;

namespace {

// A save edited by hand may hold any number. Counts, levels and countdowns are brought to 0 or more and to at most half
// of their type's range, so that the rules' sums stay within it; decimals are made finite and kept short of what a
// whole number can hold. Numbers that name something rather than count it keep their value.

constexpr double kLargestDecimal = 1e12;
constexpr int kChallengeDays = 7;

// A horse's attributes are held tighter, so that every product that the rules make of them fits the whole number it is
// shown or summed in (docs/architecture.md works this out). A share is at least -1, which keeps every weight of an
// aptitude at 0 or more, and at most what the market's draw can give.
constexpr float kLargestShare = 100;
constexpr float kLargestAmount = 1e6f;

/// Uids, the side of a mark, and the lottery's results, where -1 is an ordinary draw.
bool IsIdentity(std::string_view field) {
    return field.find("UID") != std::string_view::npos || field.find("Uid") != std::string_view::npos ||
           field == "isFlip" || field == "mLotteryRewardTypes";
}

template <class Number>
void Bound(Number& number, Number bounded, std::string_view field) {
    if (number == bounded)
        return;
    Log::Info("<color=red>{}超出范围：{}，已改为{}</color>", field, number, bounded);
    number = bounded;
}

template <class Whole>
void BoundWhole(void* value, std::string_view field) {
    Whole& number = *static_cast<Whole*>(value);
    Bound(number, std::clamp<Whole>(number, 0, std::numeric_limits<Whole>::max() / 2), field);
}

template <class Decimal>
void BoundDecimal(void* value, std::string_view field) {
    Decimal& number = *static_cast<Decimal*>(value);
    const auto largest = static_cast<Decimal>(kLargestDecimal);
    if (!std::isfinite(number))
        Bound(number, Decimal{0}, field);
    else
        Bound(number, std::clamp(number, -largest, largest), field);
}

void BoundFields(const ClassInfo& info, void* object);

/// The horse that `object` is, if its class is one.
HorseBaseInfo* AsHorse(const ClassInfo& info, void* object) {
    const ClassInfo* at = &info;
    while (at != &HorseBaseInfo::StaticClass()) {
        if (!at->base)
            return nullptr;
        object = at->toBase(object);
        at = at->base;
    }
    return static_cast<HorseBaseInfo*>(object);
}

bool IsShare(AttributeType code) {
    const auto part = static_cast<AttributePart>(static_cast<int>(code) % 100);
    return static_cast<int>(code) > static_cast<int>(AttributeType::Max) &&
           (part == AttributePart::Pct || part == AttributePart::FinalPct);
}

bool IsHairStyle(int style) {
    return style >= 1 && style <= kHairStyles;
}

/// The mane and tail that the horse's species is born with, else the first style.
int BornHairStyle(const Static_Horse_t* row) {
    const Static_HorseType_t* species = row ? Tables::HorseType.GetHorseData(row->HorseType) : nullptr;
    return species && IsHairStyle(species->Horsehair) ? species->Horsehair : 1;
}

/// A quality that names a row, a talent's level that its row has, a mane and a tail that are drawn, and attributes
/// within what the rules can sum.
void BoundHorse(HorseBaseInfo& horse) {
    const auto isQuality = [](int quality) {
        return std::ranges::count(Tables::HorseQuery.GetRows(), quality, &Static_HorseQuery_t::Query) > 0;
    };
    // The horse's own row knows its quality and looks; the tables may have dropped it, and then it is an unknown
    // horse's.
    const auto& horses = Tables::Horse.GetAllHorse();
    const auto found = std::ranges::find(horses, horse.ID, &Static_Horse_t::Id);
    const Static_Horse_t* row = found != horses.end() ? &*found : nullptr;
    if (!isQuality(horse.quality))
        Bound(horse.quality, row && isQuality(row->Quality) ? row->Quality : kLowestQuality, "quality");
    if (!IsHairStyle(horse.hairIndex))
        Bound(horse.hairIndex, BornHairStyle(row), "hairIndex");
    if (!IsHairStyle(horse.tailIndex))
        Bound(horse.tailIndex, BornHairStyle(row), "tailIndex");
    for (const TalentPtr& talent : horse.talentInfos) {
        const Static_Talent_t* row = talent ? Tables::Talent.GetTalent(talent->talentID) : nullptr;
        const auto levels = row ? Utils::ParseList<int>(row->ContainLevel) : std::vector<int>{};
        if (talent)
            Bound(talent->talentLevel,
                  levels.empty() ? 1
                                 : std::clamp(talent->talentLevel, std::ranges::min(levels), std::ranges::max(levels)),
                  "talentLevel");
    }
    for (auto& [code, value] : horse.attributes) {
        const bool isShare = IsShare(code);
        Bound(value, std::clamp(value, isShare ? -1 : -kLargestAmount, isShare ? kLargestShare : kLargestAmount),
              "attributes");
    }
}

void BoundNumbers(const Type& type, void* value, std::string_view field) {
    switch (type.Kind()) {
    case TypeKind::Int32:
        if (!IsIdentity(field))
            BoundWhole<std::int32_t>(value, field);
        break;
    case TypeKind::Int64:
        if (!IsIdentity(field))
            BoundWhole<std::int64_t>(value, field);
        break;
    case TypeKind::Float:
        BoundDecimal<float>(value, field);
        break;
    case TypeKind::Double:
        BoundDecimal<double>(value, field);
        break;
    case TypeKind::Record:
        BoundFields(type.As<RecordType>().Class(), value);
        break;
    case TypeKind::Shared:
        if (const Instance object = type.As<SharedType>().Get(value); object.address)
            BoundFields(*object.info, object.address);
        break;
    case TypeKind::Optional:
        if (void* held = type.As<OptionalType>().Get(value))
            BoundNumbers(type.As<OptionalType>().Element(), held, field);
        break;
    case TypeKind::List: {
        const auto& list = type.As<ListType>();
        for (size_t i = 0; i < list.Size(value); ++i)
            BoundNumbers(list.Element(), list.At(value, i), field);
        break;
    }
    case TypeKind::Map: {
        const auto& map = type.As<MapType>();
        for (size_t i = 0; i < map.Size(value); ++i)
            BoundNumbers(map.Value(), map.ValueAt(value, i), field);
        break;
    }
    default:
        break;
    }
}

void BoundFields(const ClassInfo& info, void* object) {
    info.ForEachField(object, [](const Field& field, void* value) { BoundNumbers(field.type(), value, field.name); });
    if (HorseBaseInfo* horse = AsHorse(info, object))
        BoundHorse(*horse);
}

int LastBuildingLevel(BuildingType type) {
    int last = 0;
    for (const Static_TrainingBuildingLevel_t& row : Tables::BuildingLevel.GetAllBuild())
        last = row.Type == static_cast<int>(type) ? std::max(last, row.Level) : last;
    return last;
}

/// Every number that picks a row of a table names one that it has, or the first past the last where the rules move
/// on to that.
void BoundTableIndexes(UserModel& player) {
    const auto& chapters = Tables::Chapter.GetAllData();
    if (!chapters.empty())
        player.mChapterID = std::clamp(player.mChapterID, chapters.front().ChapterId, chapters.back().ChapterId);
    player.mAccountLevel = std::clamp(player.mAccountLevel, 1, std::max(1, Tables::MainLevel.GetMaxLevel()));
    if (const Static_MaintenanceLevel_t* top = Tables::MaintenanceLevel.GetLastData())
        player.mHorseHoofLevel = std::clamp(player.mHorseHoofLevel, 1, top->Level);
    if (const auto& levels = Tables::TolvaneChapter.GetRows(); !levels.empty())
        player.mTolvaneSaiMaLevelID = std::clamp(player.mTolvaneSaiMaLevelID, 1, levels.back().ChapterId + 1);
    player.mSignInDayIndex = std::max(player.mSignInDayIndex, 1);
    player.mChallengeTaskRoundIndex = std::max(player.mChallengeTaskRoundIndex, 1);
    player.mChallengeTaskDayIndex = std::clamp(player.mChallengeTaskDayIndex, 1, kChallengeDays);
    for (const auto& [type, building] : player.mTrainBuildInfos)
        building->buildLevel = std::min(building->buildLevel, LastBuildingLevel(type));
    for (const auto& [id, book] : player.mBookTalentInfos)
        book->level = std::min(book->level, Tables::BookTalent.GetBookTalentMaxLevel(id));
    if (const auto& levels = Tables::HorseLevel.GetRows(); !levels.empty()) {
        const auto bound = [&](const auto& horse) {
            if (horse)
                horse->level = std::clamp(horse->level, levels.front().Level, levels.back().Level);
        };
        std::ranges::for_each(player.mMyHorseInfos.Values(), bound);
        std::ranges::for_each(player.mTolvaneEnemyHorseInfos, bound);
        for (const auto& [id, room] : player.mDealRoomInfos)
            std::ranges::for_each(room->dealHorseInfos, bound);
    }
}

void DropUnknownTalents(MyHorseInfo& horse) {
    std::erase_if(horse.talentInfos, [&](const TalentPtr& talent) {
        if (!talent) {
            Log::Info("<color=red>马id:{}天赋错误</color>", horse.ID);
            return true;
        }
        if (!Tables::Talent.GetTalent(talent->talentID)) {
            Log::Info("<color=red>马id:{}天赋id不存在{}</color>", horse.ID, talent->talentID);
            return true;
        }
        return false;
    });
}

void RepairHorses(UserModel& player) {
    for (const std::int64_t uid : player.mMyHorseInfos.Keys()) {
        const MyHorsePtr horse = player.FindHorse(uid);
        DropUnknownTalents(*horse);
        if (std::ranges::count(Tables::Horse.GetAllHorse(), horse->ID, &Static_Horse_t::Id) == 0) {
            player.RemoveMyHorse(uid);
            Log::Info("<color=red>马id:{}不存在，已经删除</color>", uid);
            continue;
        }
        const HorseRows rows(horse->ID);
        horse->maintainValue = 0;
        if (rows.IsExotic())
            horse->tailIndex = horse->hairIndex = 1;
        player.AddSampleTaskInfo(rows.horse->HorseType);
    }
    for (const std::int64_t uid : player.mTrainHorseInfos.Keys()) {
        if (!player.FindHorse(uid)) {
            player.RemoveMyHorse(uid);
            Log::Info("<color=red>训练中马id:{}不存在，已经删除</color>", uid);
        }
    }
}

void AddMissingBuildings(UserModel& player) {
    for (const Static_TrainingBuildingLevel_t& row : Tables::BuildingLevel.GetAllBuild()) {
        const auto type = static_cast<BuildingType>(row.Type);
        if (!player.mTrainBuildInfos.Contains(type)) {
            const int level = GameFunction::IsUnLockBuilding(type) ? 1 : 0;
            player.mTrainBuildInfos.Set(type, std::make_shared<TrainBuildInfo>(type, level));
        }
    }
}

void AddMissingBooks(UserModel& player) {
    for (const Static_BookTalent_t& row : Tables::BookTalent.GetAllBookTalent()) {
        if (player.mBookTalentInfos.Contains(row.Id))
            continue;
        auto book = std::make_shared<BookTalentInfo>();
        book->ID = row.Id;
        for (const std::string& taskID : Utils::ParseList<std::string>(row.UnlockTask))
            if (Tables::Task.GetTask(taskID))
                book->talentTaskInfos.push_back(std::make_shared<BookTalentTaskInfo>(taskID, 0));
        player.mBookTalentInfos.Set(row.Id, std::move(book));
    }
}

void SetUpNewModes(UserModel& player) {
    if (!std::exchange(player.mIsInitPvpScore, true)) {
        player.mPvpScore = player.mMaxScore = ConfigInt("StartPvpScore");
        player.AddPvpTicket(ConfigInt("PvpTicketCount"));
        player.mPvpTicketDownTime = ConfigLong("PvpTicketDownTime");
    }
    if (!std::exchange(player.mIsInitTolvaneSaiMa, true)) {
        player.mTolvaneSaiMaLevelID = 1;
        player.mTolvaneSaimaTicketDownTime = ConfigLong("TolvaneTicketRecoveTime");
        player.AddTolvaneTicket(ConfigInt("TolvaneTicketCount"));
    }
    if (!std::exchange(player.mIsInitChallengeData, true)) {
        player.mChallengeTaskRoundIndex = 1;
        player.mChallengeTaskDayIndex = 1;
        player.InitChallengeTaskData();
    }
    if (!std::exchange(player.mIsInitPartData, true))
        player.InitPartData();
}

} // namespace

void UserModel::CheckSafeData() {
    BoundFields(DataModel::StaticClass(), static_cast<DataModel*>(this));
    BoundTableIndexes(*this);
    RepairHorses(*this);
    AddMissingBuildings(*this);
    AddMissingBooks(*this);
    InitChapterInfo();
    SetUpNewModes(*this);
    if (const Static_Task_t* task = Tables::Task.GetMainGuideTask(mGuideTaskID); task && task->IsDiscard == 1)
        mGuideTaskID = NextMainTask(*task);
    mHorseHoofLevel = std::max(mHorseHoofLevel, 1);
    mDataIsChanged = true;
}

} // namespace paddock
