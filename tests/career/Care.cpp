// Hoof care for a tired or hurt horse, and the sale shelf for the horses that the stable has no room for.
#include "career/Farmer.h"
#include "model/care/HoofCare.h"
#include "model/care/HoofCareVisit.h"
#include "model/horses/Stable.h"
#include "model/player/Unlocks.h"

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

/// The judgements of a stroke: a miss, as a skip counts every stroke and the screen judges each while the timing bar
/// is hidden, and the middle zone, where the frugal player's strokes land while it shows.
constexpr int kMissed = 1;
constexpr int kCommon = 2;

/// Works every stroke of the treatment, step by step as the screen plays them, and answers how many there were.
int WorkStrokes(HoofCareVisit& visit) {
    // The screen's first frame draws the broken nails and the wounds, whether their steps are planned or not.
    visit.DrawActionCount(MaintainType::RemoveNails);
    visit.DrawActionCount(MaintainType::SmearTheWound);
    int strokes = 0;
    for (MaintainType step = visit.Head(); step != MaintainType::Finially && step != MaintainType::None;
         step = visit.Head()) {
        const int judged = HoofCareVisit::ShowsBar(step) ? kCommon : kMissed;
        for (int stroke = 0; stroke < visit.ActionCount(step); ++stroke)
            ApiHelper::AddHorseHoofExp(HoofCareVisit::ActionExperience(step, judged), Must("hoof-care experience"));
        strokes += visit.ActionCount(step);
        visit.FinishStep();
    }
    return strokes;
}

} // namespace

bool Farmer::CareForHorse() {
    UserModel& player = Player();
    const MyHorsePtr horse = GameFunction::IsUnLockMaintainFunction() ? NeedsCare(Regulars()) : nullptr;
    if (!horse)
        return false;
    HoofCareVisit& visit = HoofCareVisit::Current();
    visit.PlanTreatment(horse->UID);
    // The keen player skips the strokes, for a care ticket while it has one and else by advert, which earns each at
    // the lowest grade; the frugal one works them.
    if (IsKeen()) {
        if (GameFunction::GetExtraPayment(PaidExtra::CareSkip) == ExtraPayment::Advert)
            WatchAdvert();
        ApiHelper::MaintainHorse(horse->UID, true, [](int code, std::int64_t) { Must("hoof care")(code); });
        ApiHelper::AddHorseHoofExp(visit.ExperienceLeft(kMissed), Must("hoof-care experience"));
        Did(kAroundCare, fmt::format("cares for {} by advert", horse->name));
        return true;
    }
    const int strokes = WorkStrokes(visit);
    ApiHelper::MaintainHorse(horse->UID, false, [](int code, std::int64_t) { Must("hoof care")(code); });
    Did(kAroundCare + takes::kCareStroke * strokes,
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
