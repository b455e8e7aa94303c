#pragma once

#include "model/Command.h"
#include "model/horses/HorseInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace paddock {

/// A guide index is 0 in normal play, and 1 or 2 for the tutorial's first and second horse.
namespace ApiHelper {

void EntryDealHouse(const std::string& racecourseID, int guideIndx, const CodeCallback& callback = {});
/// Brings a new batch into the room last entered: in play for a ticket or, without one, an advert
/// (`PaidExtra::BatchChange`); the tutorial's batches are given.
void ChangeDealHorse(int guidex, bool isAds, const CodeCallback& callback = {});
/// Reveals one hidden part of the horse's aptitudes.
void AssessmentHorse(const std::string& houseID, std::int64_t dealHorseUID, const CodeCallback& callback = {});
/// Reveals all of the horse's aptitudes, for one of the room's free assessments or, once they are used, for a ticket
/// while one is held and else a watched advert (`PaidExtra::Assessment`). Refuses a horse already known.
void AssessmentHorseAll(const std::string& houseID, std::int64_t dealHorseUID, bool isAds = false,
                        const CodeCallback& callback = {});
void StartDealHorse(const std::string& roomID, std::int64_t horseUID, const CodeCallback& callback = {});
/// Asks about a mark not found yet, which moves the price; answers whether it hides a talent. Refuses once the
/// account level's questions are asked, and after the mirror (`CanCheckDealHorse`).
void CheckDealHorse(const std::string& houseID, std::int64_t dealHorseUID, const std::string& markMod,
                    bool isFixTalent = false, const FlagCallback& callback = {});
/// Holds the mirror up to the horse: every mark not found yet but those that raise the price is found, in the order
/// of its marks, and the questions end. It takes a mirror ticket while one is held, and else a watched advert
/// (`PaidExtra::Mirror`); in the tutorial's second batch it is given. A horse is mirrored once.
void LookAllDealHorse(const std::string& houseID, std::int64_t dealHorseUID, int guideIndex = 0, bool isAds = false,
                      const CodeCallback& callback = {});
/// Buys a horse of the room last entered and answers its UID in the stable. Refuses until the course's fewest
/// questions are asked, unless the mirror was used, and answers `kGoldShort` for gold short of the price.
void EndDealHorse(DealHorsePtr horseInfo, int guidexIndex, const NumberCallback& callback = {});
/// The gold that the price of a horse of the room last entered lacks, given for a watched advert. Nothing unless gold
/// is all that `EndDealHorse` would refuse the horse for.
void AddDealGoldByAds(const DealHorsePtr& horseInfo);

} // namespace ApiHelper

/// A found mark and the price that it left.
struct DealPricePoint {
    ScarPtr mark;
    std::int64_t price = 0;
};

namespace GameFunction {

/// The horse's scar with that model name; null, after an error in the log, when it has none.
ScarPtr GetDealHorseAttributeByMode(const std::string& markName, const DealHorsePtr& dealHorseInfo);
/// Whether the course lists a rare breed of that `SpeciesKind`.
bool HorseRoomIsHasGod(const std::string& horseRoomId, int heterogeneous);

/// The price once a mark is found: its share of the first price, cut toward zero, moves the price before it. The
/// dealer never pays, so the price stops at 0.
std::int64_t GetDealPriceAfterMark(std::int64_t price, const HorseScarInfo& mark, std::int64_t initPrice);
/// The found marks in the order they were found, each with the price as the questions and the mirror moved it.
std::vector<DealPricePoint> GetDealPriceCurve(const DealHorseInfo& horse);
/// The questions still to be had: the account level's most less those asked, and none once the mirror was used.
int GetDealQuestionsLeft(const DealHorseInfo& horse);
/// The questions still owed before the horse may be bought: the course's fewest less those asked, and none once the
/// mirror was used.
int GetDealQuestionsDue(const std::string& courseID, const DealHorseInfo& horse);
/// What a question about the horse would be answered now, whatever the mark.
Verdict CanCheckDealHorse(const DealHorseInfo& horse);
/// What `AssessmentHorseAll` and `LookAllDealHorse` answer to being paid for so, `isAds` for a watched advert.
Verdict CanAssessDealHorse(const std::string& houseID, std::int64_t dealHorseUID, bool isAds);
Verdict CanLookAllDealHorse(const std::string& houseID, std::int64_t dealHorseUID, int guideIndex, bool isAds);
/// What `EndDealHorse` would answer now for a horse of the room last entered.
Verdict CanEndDealHorse(const DealHorsePtr& horseInfo);

} // namespace GameFunction

} // namespace paddock
