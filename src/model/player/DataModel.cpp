#include "model/player/DataModel.h"

namespace paddock {

// Every record that a save can hold or a dialog can be handed.
REGISTER_CLASS(DataModel)
REGISTER_CLASS(BookTalentInfo)
REGISTER_CLASS(BookTalentTaskInfo)
REGISTER_CLASS(BreedInfo)
REGISTER_CLASS(ChapterLevelInfo)
REGISTER_CLASS(DailyTaskInfo)
REGISTER_CLASS(DealHorseInfo)
REGISTER_CLASS(DealRoomInfo)
REGISTER_CLASS(HorseBaseInfo)
REGISTER_CLASS(HorseSampleBookInfo)
REGISTER_CLASS(HorseScarInfo)
REGISTER_CLASS(HorseTalentInfo)
REGISTER_CLASS(MeetingHorseInfo)
REGISTER_CLASS(MyHorseInfo)
REGISTER_CLASS(OnShelfHorseInfo)
REGISTER_CLASS(PartGameTaskInfo)
REGISTER_CLASS(RaceHorseInfo)
REGISTER_CLASS(SampleTaskInfo)
REGISTER_CLASS(TrainBuildInfo)
REGISTER_CLASS(TrainEventInfo)
REGISTER_CLASS(TrainHorseInfo)

} // namespace paddock
