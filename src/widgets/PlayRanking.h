#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "model/races/RaceModeType.h"

namespace paddock {

class Image;
class Text;
struct RaceHorseInfo;

/// One runner's row in the results of a race: its place, name and time, and for the player's horse a mark and the
/// tiredness that the race costs it.
class PlayRanking final : public Component {
public:
    /// Such as "1分15.46秒"; -1 is a race that was not finished.
    static std::string TimeText(float seconds);

    /// Rows count from 1. A runner without a rank shows its row's number.
    void Init(const RaceHorseInfo& runner, int index, RaceModeType mode);

private:
    void ShowPlace(int rank, int index);
    void ShowTiredness(bool isWinner);

    Ref<Image> RankingImage;
    /// The medal's figure, less the place.
    std::string mMedalPath;
    Ref<Text> RankingText;
    Ref<Node> MyImag;
    Ref<Text> TiredText;
    Ref<Node> Tired;
    Ref<Text> PlayerName;
    Ref<Text> PlayerTime;

    DESCRIBE(PlayRanking, Component, RankingImage, mMedalPath, RankingText, MyImag, TiredText, Tired, PlayerName,
             PlayerTime)
};

} // namespace paddock
