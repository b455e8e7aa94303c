// Hoof care for a tired or hurt horse, and the sale shelf for the horses that the stable has no room for.
#include "career/Farmer.h"
#include "model/care/HoofCare.h"
#include "model/care/HoofCareVisit.h"
#include "model/horses/Stable.h"
#include "model/player/Unlocks.h"
#include "ui/training/care/CareSession.h"

namespace paddock::career {
namespace {

/// The result card, and the walk to and from the care room.
constexpr int kAroundCare = 3 * takes::kScreen;

/// The first regular that the stable shows as tired or hurt, or null: a race leaves the winner tired for a minute or
/// two, and a player cares for it before the next.
MyHorsePtr NeedsCare(const HorseUIDs& regulars) {
    for (const std::int64_t uid : regulars) {
        const MyHorsePtr horse = TestFarm::Player().FindHorse(uid);
        if (GameFunction::HorseIsAvailable(uid) &&
            (GameFunction::IsHaveTiredValue(uid) || GameFunction::GetHorseInjuryValue(horse) > 0))
            return horse;
    }
    return nullptr;
}

/// The steps of one treatment, and the experience that they earn when each stroke lands in the middle zone.
std::pair<std::vector<MaintainType>, std::int64_t> Treatment() {
    const Static_MaintenanceLevel_t* level = CareSession::LevelRow();
    std::vector<MaintainType> steps = Tables::Maintenance.GetMaintainTypes(level ? level->NumberPlay : 0);
    std::int64_t experience = 0;
    for (const MaintainType step : steps) {
        const std::vector<int> scores = Tables::Maintenance.GetScores(step);
        if (const Static_Maintenance_t* row = Tables::Maintenance.GetData(static_cast<int>(step));
            row && scores.size() > 1)
            experience += static_cast<std::int64_t>(row->ExcuteCount) * scores[1];
    }
    return {std::move(steps), experience};
}

int Strokes(const std::vector<MaintainType>& steps) {
    int strokes = 0;
    for (const MaintainType step : steps)
        strokes += Tables::Maintenance.GetData(static_cast<int>(step))->ExcuteCount;
    return strokes;
}

} // namespace

bool Farmer::CareForHorse() {
    UserModel& player = Player();
    const MyHorsePtr horse = GameFunction::IsUnLockMaintainFunction() ? NeedsCare(Regulars()) : nullptr;
    if (!horse)
        return false;
    const auto [steps, experience] = Treatment();
    HoofCareVisit::Current().BeginTreatment(horse->UID, player.mHorseHoofLevel, steps);
    // The keen player skips the strokes by advert, which earns each at the lowest grade; the frugal one works them.
    if (IsKeen()) {
        WatchAdvert();
        ApiHelper::MaintainHorse(horse->UID, true, [](int code, std::int64_t) { Must("hoof care")(code); });
        std::int64_t skipped = 0;
        for (const MaintainType step : steps)
            skipped += Tables::Maintenance.GetData(static_cast<int>(step))->ExcuteCount *
                       Tables::Maintenance.GetScores(step).front();
        ApiHelper::AddHorseHoofExp(skipped, Must("hoof-care experience"));
        Did(kAroundCare, fmt::format("cares for {} by advert", horse->name));
        return true;
    }
    ApiHelper::AddHorseHoofExp(experience, Must("hoof-care experience"));
    ApiHelper::MaintainHorse(horse->UID, false, [](int code, std::int64_t) { Must("hoof care")(code); });
    Did(kAroundCare + takes::kCareStroke * Strokes(steps),
        fmt::format("cares for {}, hoof level {}", horse->name, player.mHorseHoofLevel));
    return true;
}

bool Farmer::Shelve(std::int64_t horseUID) {
    UserModel& player = Player();
    if (IsLeftOut("shelf") || !GameFunction::IsUnLockSellFunction() ||
        std::ssize(player.mOnShelfHorseInfos) >= GameFunction::GetSellSlotCount(player.mAccountLevel))
        return false;
    ApiHelper::PutOnShelf(horseUID, Must("shelving"));
    // The keen player sells at once by advert, for half as much again.
    if (IsKeen()) {
        WatchAdvert();
        ApiHelper::SellHorse(horseUID, true, Must("a quick sale"));
    }
    Did(2 * takes::kScreen, IsKeen() ? "sells a horse from the shelf by advert" : "shelves a horse");
    return true;
}

bool Farmer::CollectShelf() {
    for (const auto& [uid, sale] : Player().mOnShelfHorseInfos) {
        if (sale->downTime > 0)
            continue;
        ApiHelper::SellHorse(uid, false, Must("a shelved sale"));
        Did(takes::kScreen + takes::kClaim, "collects a shelved horse's price");
        return true;
    }
    return false;
}

} // namespace paddock::career
