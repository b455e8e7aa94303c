#include "widgets/PlayRanking.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/helpers/EngineHelper.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "widgets/HorseDisplay.h"

namespace paddock {
namespace {

constexpr int kMedalCount = 3;
constexpr int kHundredthsPerMinute = 6000;

std::int64_t OwnUID(RaceModeType mode) {
    const RunningManager& running = *RunningManager::Instance();
    if (mode == RaceModeType::CHAPTER)
        return running.RacingMyHorseID;
    if (mode == RaceModeType::ASSEMBLY)
        return running.HorseMeetingSelectHorseUID;
    const auto seat = running.mPvpPlayerInfos.Get(Constant::Pvp_Match_MySelf_ID);
    return seat && seat->horseInfo ? seat->horseInfo->UID : 0;
}

/// A rival goes by its kind, which may be what the player's own horse is called: then it is marked as the rival.
std::string RivalName(const RaceHorseInfo& runner, RaceModeType mode) {
    const std::string kind = HorseKindName(runner.ID);
    const MyHorsePtr mine = UserModel::Instance().FindHorse(OwnUID(mode));
    return mine && HorseNameOf(*mine) == kind ? "对手" + kind : kind;
}

/// The player's horse as it is called now, which a rename during the race has changed.
std::string OwnName(const RaceHorseInfo& runner) {
    const MyHorsePtr mine = UserModel::Instance().FindHorse(runner.UID);
    return mine ? HorseNameOf(*mine) : HorseNameOf(runner);
}

} // namespace

REGISTER_CLASS(PlayRanking)

std::string PlayRanking::TimeText(float seconds) {
    if (seconds < 0)
        return "未完成";
    // Rounded before it is split, so that the seconds never read 60.
    const int hundredths = RoundToInt(seconds * 100.0);
    return fmt::format("{}分{:.2f}秒", hundredths / kHundredthsPerMinute, hundredths % kHundredthsPerMinute / 100.0);
}

void PlayRanking::Init(const RaceHorseInfo& runner, int index, RaceModeType mode) {
    const bool isMine = runner.UID == OwnUID(mode);
    const std::string name = isMine ? OwnName(runner) : RivalName(runner, mode);
    // A meeting's field may hold one kind more than once: its lane tells them apart, as on the bet and in the race.
    PlayerName->SetText(mode == RaceModeType::ASSEMBLY ? fmt::format("{}号 {}", runner.UID + 1, name) : name);
    PlayerTime->SetText(TimeText(runner.useTime));
    ShowPlace(runner.rankIndex, index);

    MyImag->SetActive(isMine);
    Tired->SetActive(false);
    if (isMine && mode == RaceModeType::CHAPTER)
        ShowTiredness(index == 1);
}

void PlayRanking::ShowPlace(int rank, int index) {
    const bool hasMedal = rank >= 1 && rank <= kMedalCount;
    RankingImage->GetNode().SetActive(hasMedal);
    RankingText->GetNode().SetActive(!hasMedal);
    if (hasMedal)
        EngineHelper::UpdateSprite(mMedalPath + std::to_string(rank), RankingImage, true);
    else
        RankingText->SetNumber(rank < 1 ? index : rank);
}

void PlayRanking::ShowTiredness(bool isWinner) {
    const RunningManager& running = *RunningManager::Instance();
    const Static_Chapter_t* level = StaticDataInterface::Chapter.GetChapter(running.ChapterID, running.LevelID);
    const int gain = !level ? 0 : isWinner ? level->TiredValue : level->FailTiredValue;
    TiredText->SetText(fmt::format("+{}%", gain));
    Tired->SetActive(isWinner || gain != 0);
}

} // namespace paddock
