/*
 * Fills the market's rooms with horses and keeps what the player learns about them. InitDealHorses
 * removes the course's old room, lets a Batch draw rarities into slots and make one horse for each
 * slot, and stores the new room under the course's id. The later methods find a horse by room and
 * UID, reveal its attributes or marks, and move its price with each mark found. XiangMaChangeTimes
 * raises the counts of changes that DrawRarities reads and sets back to 0, and EndDealHorse drops
 * the room.
 */
#include "framework/helpers/RandomHelper.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "model/internal/Commands.h"
#include "model/internal/NewHorse.h"
#include "model/internal/Numbers.h"
#include "model/market/HorseGeneration.h"
#include "model/market/Market.h"
#include "model/player/Unlocks.h"

namespace paddock {

using namespace rules;

namespace {

/// Makes the horses of one batch at a course.
class Batch {
public:
    Batch(const Static_Racecourse_t& course, int horseCount, int guideIndex, bool isChange)
        : mCourse(course), mGuideIndex(guideIndex), mIsChange(isChange) {
        // Splits the course's rare breeds into two pools. An empty pool keeps its rarity from
        // being drawn, so DrawBreed never picks from one.
        for (const HorseRows& rows : RareBreeds(course))
            (rows.species->Heterogeneous == SpeciesKind::kVariant ? mVariants : mDivines).push_back(rows.horse);
        // Only a changed batch has a favoured slot: the first for the second guide, otherwise a
        // random one. In other batches it stays -1, which no slot matches.
        if (isChange)
            mFavouredSlot = guideIndex == kSecondGuide ? 0 : RandomHelper::RandomRange(0, horseCount);
    }

    /// Each rarity that comes up takes a place and starts its count of changes afresh.
    void DrawRarities(UserModel& player) {
        const std::string& id = mCourse.ID;
        // On a change, a divine horse is certain once the count reaches the course's floor: with a
        // floor of 10, a count of 10 is enough. This count is shared by the courses.
        const bool isDivineOwed = mIsChange && player.mXiangMaChangeTimesByGold >= mCourse.GodFloors;
        if (!mDivines.empty() && (Chance(GameFunction::GetXiangMaGoldQuality(id, mIsChange)) || isDivineOwed)) {
            Place(HorseKind::Shen);
            player.mXiangMaChangeTimesByGold = 0;
        }
        if (!mVariants.empty() && Chance(GameFunction::GetXiangMaYiZhongQuality(id, mIsChange))) {
            Place(HorseKind::Yi);
            player.mXiangMaChangeTimesByYi = 0;
        }
        if (Chance(GameFunction::GetXiangMaMaxHeightQuality(id, mIsChange))) {
            Place(HorseKind::MaxHeighQuality);
            // Only a count that exists is set back, so a course that has never been changed gets
            // no entry here.
            if (player.mXiangMaChangeTimesByMaxQuality.Contains(id))
                player.mXiangMaChangeTimesByMaxQuality.Set(id, 0);
        }
    }

    DealHorsePtr MakeHorse(int slot) const {
        const bool isFavoured = slot == mFavouredSlot;
        // In the first guide's opening batch every horse is a guide horse; in a change, only the
        // favoured one of the second guide is.
        const bool isGuideHorse = mIsChange ? isFavoured && mGuideIndex == kSecondGuide : mGuideIndex == kFirstGuide;
        const std::string horseID = isGuideHorse ? GuideHorseID() : Require(DrawBreed(slot), "market horse").Id;

        const std::string forcedID = RunningManager::Instance()->TakeForcedHorseID();
        const HorseRows rows(forcedID.empty() ? horseID : forcedID);
        DealHorsePtr horse = NewHorse<DealHorseInfo>(rows);
        // UIDs start at 1 because 0 in isDealingHorseUID means that no horse is being haggled
        // over.
        horse->UID = slot + 1;
        horse->attributes = isGuideHorse ? GameFunction::GetXiangMaGuideZiZhi(horseID, mGuideIndex)
                            : mIsChange  ? GameFunction::GetXiangMaHightQualityZiZhi(isFavoured, horseID)
                                         : GameFunction::GetXiangMaZiZhi(horseID);
        // Each attribute starts hidden. AssessmentHorse picks among these false entries, so a part
        // without an entry could not be revealed by it.
        for (const auto& [part, value] : horse->attributes)
            horse->attributeStatus.Set(part, false);
        // Keyed by scarID, which is how CheckDealHorse looks a mark up again.
        for (const ScarPtr& scar : DrawScars())
            horse->scarInfos.Set(scar->scarID, scar);
        SetQualityAndPrice(*horse, rows);
        return horse;
    }

private:
    void Place(HorseKind kind) {
        // DrawRarities places at most three kinds and there are three slots, so one is still free
        // here. Erasing it keeps two rarities from sharing a place.
        const int slot = RandomHelper::RandomItem(mFreeSlots);
        std::erase(mFreeSlots, slot);
        mRarities.Set(slot, kind);
    }

    std::string GuideHorseID() const {
        // Guides count from 1 and the list from 0. MakeHorse asks only for the first or second
        // guide, so the index does not fall below 0.
        return Tables::Configs.GetStringArrayDataById("GuideHorseId").at(static_cast<size_t>(mGuideIndex - 1));
    }

    const Static_Horse_t* DrawBreed(int slot) const {
        const auto weights = Utils::ParseList<int>(mIsChange ? mCourse.AdQualityWeight : mCourse.QualityWeight);
        // The first weight stands for the course's MinQuality and each later one for a quality one
        // lower: from 5, index 2 gives 3. The result serves only slots without a rarity.
        const int quality = mCourse.MinQuality - RandomHelper::RandomWeightsIndex(weights);
        switch (mRarities.Get(slot)) {
        case HorseKind::Yi:
            return RandomHelper::RandomItem(mVariants);
        case HorseKind::Shen:
            return RandomHelper::RandomItem(mDivines);
        case HorseKind::MaxHeighQuality:
            return Tables::Horse.GetRandomHorseID(mCourse.MaxQuality, mCourse.MaxQuality);
        case HorseKind::None:
            break;
        }
        return Tables::Horse.GetRandomHorseID(quality, quality);
    }

    std::vector<ScarPtr> DrawScars() const {
        switch (mGuideIndex) {
        case kFirstGuide:
            return GameFunction::CreatrHorseMarkInosByFirstGuide(mCourse.ID);
        case kSecondGuide:
            return GameFunction::CreatrHorseMarkInosBySecondGuide(mCourse.ID);
        default:
            return GameFunction::CreatrHorseMarkInos(mCourse.ID);
        }
    }

    /// An exotic horse is as good, and as dear, as the best course that the player has opened.
    void SetQualityAndPrice(DealHorseInfo& horse, const HorseRows& rows) const {
        const Static_Racecourse_t* pricedAt = &mCourse;
        if (rows.IsExotic()) {
            horse.quality = GameFunction::GetUnlockRacetrackMaxQuality();
            // No row for that course leaves this null, and Require below then throws instead of
            // pricing the horse.
            pricedAt = Tables::RaceCourse.GetSingleDataByID(GameFunction::GetMaxUnlockRacetrack());
        }
        const auto range = Utils::ParseList<int>(Require(pricedAt, "open course").HorsePrice);
        // Adding 1 lets the upper price be drawn as well: 100 and 200 can give 200. Both prices
        // start equal; initPrice stays as the reference while dealPrice moves with the marks.
        horse.initPrice = horse.dealPrice = RandomHelper::RandomRange(range.at(0), range.at(1) + 1);
    }

    const Static_Racecourse_t& mCourse;
    int mGuideIndex;
    bool mIsChange;
    int mFavouredSlot = -1;
    std::vector<const Static_Horse_t*> mVariants;
    std::vector<const Static_Horse_t*> mDivines;
    std::vector<int> mFreeSlots{0, 1, 2};
    OrderedMap<int, HorseKind> mRarities;
};

void FindMark(DealHorseInfo& horse, HorseScarInfo& mark) {
    // The first mark found gets 1, so 0 is left to mean not found, which LookAllDealHorse tests.
    mark.clickIndex = ++horse.checkTimes;
    // Each mark works on the price that the earlier ones left, with the first price passed along.
    horse.dealPrice = GameFunction::GetDealPriceAfterMark(horse.dealPrice, mark, horse.initPrice);
}

DealHorsePtr FindDealHorse(const UserModel& player, const std::string& houseID, std::int64_t horseUID) {
    // UIDs start again at 1 in each room, so a UID means a horse only together with its room.
    const auto room = player.mDealRoomInfos.Get(houseID);
    return room ? room->FindHorse(horseUID) : nullptr;
}

} // namespace

DealHorsePtr DealRoomInfo::FindHorse(std::int64_t horseUID) const {
    const auto found = std::ranges::find(dealHorseInfos, horseUID, &DealHorseInfo::UID);
    return found == dealHorseInfos.end() ? nullptr : *found;
}

// The id is taken by value because EndDealHorse may destroy the old room, and a reference to that
// room's houseID would then dangle.
void UserModel::InitDealHorses(std::string racecourseID, int horseCount, int guidexIndex, bool isChange) {
    EndDealHorse(racecourseID);
    const Static_Racecourse_t* course = Tables::RaceCourse.GetSingleDataByID(racecourseID);
    if (!course)
        return;
    Batch batch(*course, horseCount, guidexIndex, isChange);
    // Guide batches skip the rarities and so leave the counts of changes as they are.
    if (guidexIndex == kNoGuide)
        batch.DrawRarities(*this);
    auto room = std::make_shared<DealRoomInfo>();
    for (int slot = 0; slot < horseCount; ++slot)
        room->dealHorseInfos.push_back(batch.MakeHorse(slot));
    room->allAssementIndex = GameFunction::GetAssessmentSlotCount(mAccountLevel);
    room->houseID = std::move(racecourseID);
    // The id has been moved into the room, so the key must be read from there and not from
    // racecourseID.
    mDealRoomInfos.Set(room->houseID, room);
}

void UserModel::XiangMaChangeTimes(const std::string& dealRoomID, bool isAds) {
    if (!Tables::RaceCourse.GetSingleDataByID(dealRoomID))
        return;
    // The divine and variant counts are shared by the courses and rise only where
    // HorseRoomIsHasGod agrees. The count for top quality is kept by course and rises with each
    // change.
    if (GameFunction::HorseRoomIsHasGod(dealRoomID, SpeciesKind::kDivine))
        ++mXiangMaChangeTimesByGold;
    if (GameFunction::HorseRoomIsHasGod(dealRoomID, SpeciesKind::kVariant))
        ++mXiangMaChangeTimesByYi;
    ++mXiangMaChangeTimesByMaxQuality.Ensure(dealRoomID);
    if (isAds) {
        ++mXiangMaChangeAdsTimes;
        MarkUsedToday(Constant::KEY_XIANGMA_CHANGE_ONCE);
    }
    mDataIsChanged = true;
}

void UserModel::AssessmentHorse(const std::string& houseID, std::int64_t dealHorseUID) {
    if (const DealHorsePtr horse = FindDealHorse(*this, houseID, dealHorseUID)) {
        std::vector<AttributeType> hidden = horse->attributeStatus.Keys();
        // Dropping the known parts makes each assessment reveal something new. When nothing is
        // hidden, no part is drawn.
        std::erase_if(hidden, [&](AttributeType part) { return horse->attributeStatus.Get(part); });
        if (!hidden.empty())
            horse->attributeStatus.Set(RandomHelper::RandomItem(hidden), true);
    }
    mDataIsChanged = true;
}

void UserModel::AssessmentHorseAll(const std::string& houseID, std::int64_t dealHorseUID) {
    const auto room = mDealRoomInfos.Get(houseID);
    if (!room)
        return;
    if (const DealHorsePtr horse = room->FindHorse(dealHorseUID))
        for (const auto& [part, value] : horse->attributes)
            horse->attributeStatus.Set(part, true);
    // An assessment paid for by a ticket or an advert comes after the free ones have run out.
    room->allAssementIndex = std::max(0, room->allAssementIndex - 1);
    mDataIsChanged = true;
}

void UserModel::StartDealHorse(const std::string& roomID, std::int64_t horseUID) {
    if (const auto room = mDealRoomInfos.Get(roomID)) {
        room->isDealingHorseUID = horseUID;
        mDataIsChanged = true;
    }
}

bool UserModel::HasUnfinishedDeal() const {
    for (const auto& [id, room] : mDealRoomInfos) {
        if (room->isDealingHorseUID != 0)
            return true;
    }
    return false;
}

bool UserModel::CheckDealHorse(const std::string& houseID, std::int64_t dealHorseUID, const std::string& markMod) {
    const DealHorsePtr horse = FindDealHorse(*this, houseID, dealHorseUID);
    // A null passes down this chain: without a horse there is no mark, and without a mark no scar,
    // so the single test below covers every failed lookup.
    const Static_HorseScar_t* mark = horse ? Tables::HorseScar.GetDataByMod(markMod) : nullptr;
    const ScarPtr scar = mark ? horse->scarInfos.Get(mark->ID) : nullptr;
    if (!scar)
        return false;
    FindMark(*horse, *scar);
    mDataIsChanged = true;
    // True only for a talent mark. The earlier false means that nothing was found, so false alone
    // does not tell whether the price moved.
    return scar->scarType == ScarType::Talent;
}

void UserModel::LookAllDealHorse(const std::string& houseID, std::int64_t dealHorseUID) {
    // Marks already found are skipped, since FindMark would apply their effect on the price a
    // second time.
    if (const DealHorsePtr horse = FindDealHorse(*this, houseID, dealHorseUID)) {
        // What raises the price is for the dealer to know.
        for (const ScarPtr& scar : horse->scarInfos.Values())
            if (scar->clickIndex == 0 && scar->scarType != ScarType::UpPrice)
                FindMark(*horse, *scar);
        // Set even when marks that raise the price are still unfound; their clickIndex stays 0.
        horse->isLookAll = true;
        mDataIsChanged = true;
    }
}

void UserModel::EndDealHorse(const std::string& roomID) {
    // Removal works on a copy of the key, which stays valid even if roomID refers to the houseID
    // of the room being removed.
    mDealRoomInfos.Remove(std::string(roomID));
    mDataIsChanged = true;
}

} // namespace paddock
