/*
 * Builds one race from its card, steps it every frame and turns button presses into calls on the
 * race manager. `Start` binds the manager and runs `InitRace` as a coroutine, which lays the
 * track, enters a pending chapter race, and then brings on the runners lane by lane. `LateUpdate`
 * does nothing until `mIsInitFinish` is set at the end of that chain. The race's state lives in
 * `RaceManager`, which outlives the scene, so what must not carry over is cleared here. Leaving
 * reports to `ApiHelper` where there is something to settle and loads the farm; a restart loads
 * this scene again.
 */
#include "scenes/race/RaceScene.h"

#include "battle/scene/BattleConfigData.h"
#include "battle/units/BattleSkillData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/audio/AudioManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/helpers/EngineHelper.h"
#include "framework/overlays/TransitionScene.h"
#include "model/ladder/Ladder.h"
#include "model/meeting/Meeting.h"
#include "model/meeting/MeetingRace.h"
#include "model/player/Guide.h"
#include "model/races/ChapterRace.h"
#include "model/races/ChapterRaces.h"
#include "model/screens/HubVisit.h"
#include "model/tasks/Tasks.h"
#include "scenes/race/BattleRaceHorseObjectData.h"
#include "scenes/race/BattleRaceHorseObjectUnit.h"
#include "scenes/race/HorseSelectComponent.h"
#include "scenes/race/RaceCard.h"
#include "scenes/race/RaceManager.h"
#include "scenes/race/Track.h"
#include "scenes/race/Trackside.h"
#include "widgets/HorseIconWidget.h"
#include "widgets/PlayRanking.h"

namespace paddock {
namespace {

constexpr float kRunnerScale = 0.5f;
// Drawn separately for each axis, so a runner stands up to 1 either way from its lane's waiting
// place.
constexpr float kStartJitter = 1;
constexpr float kStartSoundDelay = 2;
// The place reported for a player who quits a chapter race or a ladder match.
constexpr int kLastPlace = 5;
// Stands in for a place when a chapter race could not be built.
constexpr int kNoResult = -1;

/// A developer's buttons, and the unique skill that each lends the player's horse.
constexpr std::pair<std::string_view, const char*> kTestSkills[] = {
    {"ChangeSkill1", "HuoQiuShu"},    {"ChangeSkill2", "DiLeiShu"},        {"ChangeSkill3", "JingLingShanShuo"},
    {"ChangeSkill4", "ShiJianHuiSu"}, {"ChangeSkill5", "NianDongZhiHuan"},
};

RaceManager& Race() {
    return RaceManager::Instance();
}

// A name that is not in the table changes nothing. `OnClick` relies on that, since it passes on
// every name it does not know itself.
void LendTestSkill(BattleRaceHorseObjectData& runner, std::string_view button) {
    for (const auto& [name, skillId] : kTestSkills) {
        if (name == button) {
            const auto skill = std::make_shared<BattleSkillData>();
            skill->Init(skillId, runner);
            runner.mUniqueSkillData = skill;
        }
    }
}

} // namespace

REGISTER_CLASS(RaceScene)

void RaceScene::Start() {
    BindManager(Race());
    PauseWhileHeld();
    InitBattle();
    AudioManager::StopBgMusic();
    mButtonTest->SetAlpha(0);
    mButtonTest->GetNode().SetActive(false);
    HubVisit::Current().MarkGuideActive();
}

void RaceScene::InitBattle() {
    ResetRaceRanking();
    mZhuWeiObject->SetLocalPosition({});
    InitUnits({0, 0});
    mIsFixCameraToEndPoint = false;
    Run(InitRace());
    Race().FinishInitRace();
    mRaceOverObject->SetActive(false);
}

// Success leaves by `co_return` inside the `try`, so everything after the handler is the way back
// for a failed race. The message is copied out because `error` ends with the handler. What
// `BuildRace` awaits throws through to here too, so a missing lane entry in `InitRaceHorse` also
// ends up here.
Task<> RaceScene::InitRace() {
    std::string failure;
    try {
        co_await BuildRace();
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Log::Error("比赛无法开始：{}", failure);
    DialogManager::AddTipDialog("比赛场地无法载入");
    // A ladder match's ticket and a meeting's bet, taken before the scene, come back. A chapter race has taken its fee
    // only if its field was built, and its runners are read with every other template as the game starts.
    Race().mChapterEntry.reset();
    switch (Race().mRaceModeType) {
    case RaceModeType::CHAPTER:
        HubVisit::Current().ReopenOnReturn(OpenDialogType::Chapter);
        ApiHelper::EndHorseRace(ChapterRace::Current().LevelID, kNoResult, 0, 1);
        break;
    case RaceModeType::PVP:
        HubVisit::Current().ReopenOnReturn(OpenDialogType::Pvp);
        ApiHelper::GiveBackPvp();
        break;
    case RaceModeType::ASSEMBLY:
        HubVisit::Current().ReopenOnReturn(OpenDialogType::SaiMaDaHui);
        ApiHelper::GiveBackHorseMeeting();
        break;
    }
    EngineHelper::LoadSceneAsync(Constant::TrainScene);
}

// The order matters: the track is set before any runner is made, because each runner takes its
// start point from it, and the chapter race is entered only after the field has loaded, because
// entering takes the fee.
Task<> RaceScene::BuildRace() {
    RaceManager& race = Race();
    RaceCard card = RaceCard::Of(race.mRaceModeType, race.mCurLevelID);
    Log::Debug("InitRace raceRes === {}", card.track);
    race.mCurDistanceMultiple = card.distanceMultiple;
    mTextChapterName->SetText(card.title);

    const bool isMeeting = race.mRaceModeType == RaceModeType::ASSEMBLY;
    mObjectPlayerMsg->SetActive(!isMeeting);
    mObjectPlayerNum->SetActive(!isMeeting);
    mObjectSelectHorseGroup->SetActive(isMeeting);

    const Ref<Node> track = (co_await GetObjectByKeyInPool(RaceComponent::TemplatePath(card.track)))->mObject;
    track->SetParent(mBackgroundRootObject);
    mTrackside = track->GetBelow<Trackside>();
    race.SetTrack(*track->Get<RaceComponent>());
    race.mRaceComponent->Dress(card.fieldID);
    if (race.mChapterEntry) {
        if (!EnterChapterRace())
            co_return;
        // Entering the race draws its runners, so the card read at the top is out of date by now.
        // Until here only its track, field, title and distance multiple were used.
        card = RaceCard::Of(race.mRaceModeType, race.mCurLevelID);
    }
    co_await InitRaceHorse(card);
}

// Returns false as well when no entry is waiting. On false, `BuildRace` stops before any runner is
// made, and `mIsInitFinish` stays false, so nothing is stepped while the farm loads.
bool RaceScene::EnterChapterRace() {
    // Emptied before the attempt, whatever comes of it, so that the next load of the scene does
    // not enter the race and take the fee again.
    const std::optional<RaceManager::ChapterEntry> entry = std::exchange(Race().mChapterEntry, std::nullopt);
    bool isEntered = false;
    // `isEntered` is read straight after the call, so the answer counts only if the callback runs
    // before `StartHorseRace` returns.
    if (entry)
        ApiHelper::StartHorseRace(entry->levelID, entry->horseUID,
                                  [&](int code) { isEntered = code == ResultCode::kDone; });
    if (!isEntered) {
        HubVisit::Current().ReopenOnReturn(OpenDialogType::Chapter);
        EngineHelper::LoadSceneAsync(Constant::TrainScene);
    }
    return isEntered;
}

// The card is taken by value so that the coroutine owns the entries it walks across each
// `co_await`. Each runner is awaited before the next is begun, which keeps `mRaceHorseList` in
// lane order.
Task<> RaceScene::InitRaceHorse(RaceCard card) {
    for (int lane = 1; const RaceCard::Entry& entry : card.entries) {
        const RunnerView view = co_await AddRaceHorseUnit(lane++, entry.horse, entry.isPlayer, entry.mustWin);
        if (entry.isPlayer)
            Race().SetPlayerHorse(*view->mBattleRaceHorseObjectData);
    }
    if (Race().mRaceModeType == RaceModeType::ASSEMBLY)
        InitMeetingButtons(card);

    // Set only once every runner has its view, since loading them may take several frames and
    // `LateUpdate` must not step half a field. The cover lifts after it, and may be absent.
    mIsInitFinish = true;
    if (const auto cover = TransitionScene::Instance())
        cover->DoMaskOut();
}

// Lanes count from 0 here, while runners count theirs from 1. `HorseMeetingSelectHorseUID` is
// compared with that index: a value of 2 marks the third button and the runner whose `mRaceRowId`
// is 3. More entries than buttons or signs make `at` throw, which `InitRace` turns into a return
// to the farm.
void RaceScene::InitMeetingButtons(const RaceCard& card) {
    const std::int64_t backed = MeetingRace::Current().HorseMeetingSelectHorseUID;
    Log::Debug("RunningManager.Instance.HorseMeetingSelectHorseUID === {}", backed);
    for (int lane = 0; lane < std::ssize(card.entries); ++lane) {
        HorseSelectComponent& button = *mHorseSelectComponentList.at(lane);
        button.mHorseIconWidget->InitHorseIcon(card.entries[lane].horse);
        button.SetPos(lane);
        button.SetSure(lane == backed);
        button.SetClickFunc([this] { ChangeCurLookHorse(); });
        Image& sign = *mImagePositionSignList.at(lane);
        sign.SetSprite(lane == backed ? mBackedSign : mOtherSign);
        sign.SetNativeSize();
    }
    ChangeCurLookHorse();
}

Task<RaceScene::RunnerView> RaceScene::AddRaceHorseUnit(int lane, RaceHorsePtr info, bool isPlayer, bool mustWin) {
    RaceManager& race = Race();
    const RunnerView view = co_await AddHorseUnitByData(race.CreateHorseRaceData(lane, std::move(info), mustWin));
    // The first runner holds the place until the player's arrives. With the player in lane 3, lane
    // 1's view is taken first, lane 3 replaces it, and later lanes leave it alone. A meeting has
    // no player, so its first runner stays.
    if (isPlayer || !race.mCurControllHorse)
        race.mCurControllHorse = view.get();
    co_return race.mRaceHorseList.emplace_back(view);
}

// Places the runner before its view is built. The position is the lane's start point, plus that
// lane's offset from the config, plus the jitter; lane 3 reads index 2 of both lists.
// `mBeginTargetPos` keeps the exact start point, without offset or jitter.
Task<RaceScene::RunnerView> RaceScene::AddHorseUnitByData(std::shared_ptr<BattleRaceHorseObjectData> data) {
    const int index = data->mRaceRowId - 1;
    data->mBeginTargetPos = Race().mRaceComponent->mStartPointObjectList.at(index)->Position();
    // Drawn from the general random source and not from the race's dice, so that it uses up none
    // of the draws that a meeting's bet has fixed.
    const Vec2 jitter{Random::Get().Range(-kStartJitter, kStartJitter),
                      Random::Get().Range(-kStartJitter, kStartJitter)};
    data->SetPosWithOutZ(Vec2(data->mBeginTargetPos) + BattleConfigData::Instance()->mHorseStartPointList.at(index) +
                         jitter);

    const auto view = std::make_shared<BattleRaceHorseObjectUnit>();
    view->mBattleManager = &Race();
    co_await BuildHorseUnit(view, data, kRunnerScale);
    co_return view;
}

void RaceScene::LateUpdate() {
    if (mIsInitFinish)
        BattleUpdate(BattleDeltaTime());
}

// The units go first, so that names, cameras and displays work from this frame's positions. When
// `UpdateUnits` returns false, all of those are left as they were.
void RaceScene::BattleUpdate(float time) {
    if (!UpdateUnits(time))
        return;
    KeepTalentNamesApart();
    CameraUpdate(time);
    SmallScreenCameraUpdate(time);
    UpdateCameraScaleSize();
    UpdatePlayerData(time);
    UpdateTestUI();
    UpdateEndPointCamera();
}

void RaceScene::KeepTalentNamesApart() {
    // Plain pointers, good for this call only; `mRaceHorseList` keeps the views alive meanwhile.
    std::vector<BattleHorseObjectUnit*> views;
    for (const auto& view : Race().mRaceHorseList)
        views.push_back(view.get());
    const Ref<BattleRaceHorseObjectUnit> own = Race().mCurControllHorse;
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    // The gate's mast, with its 起点 flag, while the field is near it.
    std::vector<Rect> marks;
    if (const Ref<RaceComponent> track = Race().mRaceComponent; track && track->mStartPointObject) {
        if (const Ref<Node> mast = track->mStartPointObject->FindBelow("Mast"); mast && mast->IsShown())
            marks.push_back(mast->Get<SpriteRenderer>()->Bounds());
    }
    const Vec3 corner = camera->ScreenToWorld({0, 0});
    const Vec3 opposite = camera->ScreenToWorld(kScreenSize);
    // Which screen corner has the smaller world coordinates depends on the camera, so they are
    // sorted by axis: (-5, 3) and (5, -3) give a rectangle from (-5, -3) to (5, 3).
    const Rect seen{glm::min(Vec2(corner), Vec2(opposite)), glm::max(Vec2(corner), Vec2(opposite))};
    BattleHorseObjectUnit::KeepNamesApart(views, own ? &*own : nullptr, seen, marks);
}

BattleRaceHorseObjectData* RaceScene::ControlledRunner() {
    const Ref<BattleRaceHorseObjectUnit> view = Race().mCurControllHorse;
    return view ? view->mBattleRaceHorseObjectData.get() : nullptr;
}

void RaceScene::PlayStartRaceSound() {
    StartSchedulerOnce([] { AudioManager::PlaySound("Sound/BiSai_QiPao.wav"); }, kStartSoundDelay);
}

void RaceScene::OnClick(std::string_view name) {
    Log::Debug("OnClick OnClick OnClick {}", name);
    if (name == "ZhuWei") {
        Cheer();
    } else if (name == "Pause") {
        AskToQuit();
    } else if (name == "Exit") {
        ExitScene(1);
    } else if (name == "Restart") {
        RestartRace();
    } else if (name == "StartRace") {
        for (const auto& runner : Race().GetAllUnitList())
            runner->StartRaceRun();
    } else if (name == "UniqueSkill") {
        UseUniqueSkill();
    } else if (name == "Test") {
        // Any name not matched above ends here as a possible test skill, and is dropped when there
        // is no runner yet.
        mIsShowTest ? HideTestUI() : ShowTestUI();
    } else if (BattleRaceHorseObjectData* runner = ControlledRunner()) {
        LendTestSkill(*runner, name);
    }
}

// Only the race's state and the runner are checked here; `StartCheer` itself turns down a cheer
// while one is running or when none is left.
void RaceScene::Cheer() {
    BattleRaceHorseObjectData* runner = ControlledRunner();
    if (Race().mCurRaceState != RaceState::RACING || !runner)
        return;
    GameFunction::ExecTaskEvent(TaskType::RaceCheerOnce);
    runner->StartCheer();
}

void RaceScene::UseUniqueSkill() {
    BattleRaceHorseObjectData* runner = ControlledRunner();
    // `mIsPlayer` matters in a meeting, where the controlled runner is merely the first in the
    // field and not the player's own.
    if (Race().mCurRaceState == RaceState::RACING && runner && runner->mIsPlayer &&
        runner->mRaceHorseUnitState == RaceHorseUnitState::RUN)
        runner->UseUniqueSkill();
}

void RaceScene::AskToQuit() {
    // The race waits while the box asks.
    DialogManager::AddPopDialog("是否退出比赛？", WhileAlive([this] { Quit(); }), [] {});
}

void RaceScene::Quit() {
    // The race left stays where it is while the farm loads.
    mPauseHold = ScenePause::Take();
    switch (Race().mRaceModeType) {
    case RaceModeType::CHAPTER:
        // Back to the chapter map, as after a finished race.
        if (HubVisit::Current().mOpenDialogType == OpenDialogType::None)
            HubVisit::Current().ReopenOnReturn(OpenDialogType::Chapter);
        ApiHelper::EndHorseRace(ChapterRace::Current().LevelID, kLastPlace, 0, 1);
        break;
    case RaceModeType::PVP:
        HubVisit::Current().ReopenOnReturn(OpenDialogType::Pvp);
        ApiHelper::EndPvp(kLastPlace, 1);
        break;
    case RaceModeType::ASSEMBLY:
        HubVisit::Current().ReopenOnReturn(OpenDialogType::SaiMaDaHui);
        ApiHelper::LeaveHorseMeeting();
        break;
    }
    EngineHelper::LoadSceneAsync(Constant::TrainScene);
}

// Without a record, that is before the player's runner has finished, nothing is settled and the
// scene just goes home.
void RaceScene::ExitScene(int rewardMultiple) {
    if (const RecordData* record = Race().GetPlayerRecordData())
        ApiHelper::EndHorseRace(ChapterRace::Current().LevelID, record->mRank, ToInt(record->mUseTime), rewardMultiple);
    EngineHelper::LoadSceneAsync(Constant::TrainScene);
}

// Clearing `mIsInitFinish` stops the old race from being stepped while the scene reloads.
// `mChapterEntry` is not set again, so `BuildRace` skips the entry and its fee.
void RaceScene::RestartRace() {
    mIsInitFinish = false;
    mRaceOverObject->SetActive(false);
    EngineHelper::LoadSceneAsync(Constant::RaceScene);
}

void RaceScene::StartGuideEvent(std::string_view id) {
    Log::Debug("StartGuideEvent guideID === {}", id);
    if (id == "NeedCheer")
        Race().mIsNeedClickCheer = true;
}

void RaceScene::EndGuideEvent(std::string_view id) {
    Log::Debug("EndGuideEvent guideID === {}", id);
}

void RaceScene::FinishCheerLesson() {
    // The flag is cleared as it is read, so a lesson is completed by its first cheer and later
    // cheers send no command.
    if (std::exchange(Race().mIsNeedClickCheer, false))
        Guide::Instance().FinishedCommand(GuideCommand::WaitChlickCheer);
}

} // namespace paddock
