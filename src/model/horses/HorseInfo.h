#pragma once

#include "engine/core/Describe.h"
#include "engine/core/OrderedMap.h"
#include "model/horses/AttributeType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace paddock {

enum class Sex : int { None, Male, Female };
DESCRIBE_ENUM(Sex, None, Male, Female)

enum class ScarType : int { Light, Severe, Talent, UpPrice };
DESCRIBE_ENUM(ScarType, Light, Severe, Talent, UpPrice)

/// A smaller code is a better horse.
enum class QualityType : int {
    None = 0,
    Q107 = 107,
    Q106 = 106,
    Q105 = 105,
    Q104 = 104,
    Q103 = 103,
    Q102 = 102,
    Q101 = 101,
    Q100 = 100,
    Q11 = 11,
    Q10 = 10,
};

inline constexpr int kLowestQuality = static_cast<int>(QualityType::Q107);

/// The values of the species table's `Heterogeneous` column.
namespace SpeciesKind {
inline constexpr int kOrdinary = 0;
inline constexpr int kVariant = 1;
inline constexpr int kDivine = 2;
} // namespace SpeciesKind

/// A scar or mark on a horse's body, hidden until the buyer asks about it.
struct HorseScarInfo {
    ScarType scarType = ScarType::Light;
    std::string scarID;
    /// The share of the first asking price by which finding it moves the price.
    float fallPrice = 0;
    /// The side of the body: 1 or -1.
    int isFlip = 0;
    int injury = 0;
    std::string talentTag;
    /// The number of the question that found it; 0 while hidden.
    int clickIndex = 0;

    DESCRIBE(HorseScarInfo, void, scarType, scarID, fallPrice, isFlip, injury, talentTag, clickIndex)
};

/// One talent of a horse.
struct HorseTalentInfo {
    std::string talentID;
    std::string talentTag;
    int talentLevel = 0;

    DESCRIBE(HorseTalentInfo, void, talentID, talentTag, talentLevel)
};

using ScarPtr = std::shared_ptr<HorseScarInfo>;
using TalentPtr = std::shared_ptr<HorseTalentInfo>;

/// What every horse has, whether it is owned, on offer or running a race.
struct HorseBaseInfo {
    virtual ~HorseBaseInfo() = default;

    std::int64_t UID = 0;
    /// Its row in the horse table.
    std::string ID;
    Sex sex = Sex::None;
    int level = 0;
    AttributeMap attributes;
    OrderedMap<std::string, ScarPtr> scarInfos;
    std::vector<TalentPtr> talentInfos;
    std::int64_t price = 0;
    int tailIndex = 0;
    int hairIndex = 0;
    float tiredValue = 0;
    /// Its need of hoof care; above 0 it may not start a chapter race.
    int maintainValue = 0;
    int quality = 0;
    std::string name;
    /// For a bred horse, the species of its main parent, whose base aptitudes it keeps.
    std::string parentHorseType;
    std::int64_t stabilizeBreedTimes = 0;

    DESCRIBE(HorseBaseInfo, void, UID, ID, sex, level, attributes, scarInfos, talentInfos, price, tailIndex, hairIndex,
             tiredValue, maintainValue, quality, name, parentHorseType, stabilizeBreedTimes)
};

/// A horse in the player's stable.
struct MyHorseInfo : HorseBaseInfo {
    OrderedMap<int, int> ranks;
    float curExp = 0;
    /// True until the player has looked at it.
    bool isNew = false;

    DESCRIBE(MyHorseInfo, HorseBaseInfo, ranks, curExp, isNew)
};

/// A horse on offer in the market.
struct DealHorseInfo : HorseBaseInfo {
    /// For each part of `attributes`, whether the buyer has seen it.
    OrderedMap<AttributeType, bool> attributeStatus;
    int checkTimes = 0;
    std::int64_t initPrice = 0;
    std::int64_t dealPrice = 0;
    /// The mirror has shown all it shows: no more questions are asked, and it may be bought as it stands.
    bool isLookAll = false;

    DESCRIBE(DealHorseInfo, HorseBaseInfo, attributeStatus, checkTimes, initPrice, dealPrice, isLookAll)
};

/// A runner of a race. Its `Base` parts are its race stats, with every bonus already counted.
struct RaceHorseInfo : HorseBaseInfo {
    int rankIndex = 0;
    /// Seconds; -1 when it did not finish.
    float useTime = 0;

    DESCRIBE(RaceHorseInfo, HorseBaseInfo, rankIndex, useTime)
};

/// A runner of the horse meeting.
struct MeetingHorseInfo : RaceHorseInfo {
    /// Its odds: a win pays the stake this many times.
    int mulpitly = 0;
    bool isWin = false;

    DESCRIBE(MeetingHorseInfo, RaceHorseInfo, mulpitly, isWin)
};

/// A horse waiting for a buyer.
struct OnShelfHorseInfo {
    std::int64_t UID = 0;
    /// Seconds until it is sold.
    std::int64_t downTime = 0;

    DESCRIBE(OnShelfHorseInfo, void, UID, downTime)
};

using HorsePtr = std::shared_ptr<HorseBaseInfo>;
using MyHorsePtr = std::shared_ptr<MyHorseInfo>;
using DealHorsePtr = std::shared_ptr<DealHorseInfo>;
using RaceHorsePtr = std::shared_ptr<RaceHorseInfo>;
using MeetingHorsePtr = std::shared_ptr<MeetingHorseInfo>;
using HorseUIDs = std::vector<std::int64_t>;

} // namespace paddock
