/*
 * Saves the game through messages. SaveGameData emits MSG_SAVE_DATA so that listeners put their
 * data in the preference store, then Flush writes it out. This class hears that route too, so its
 * own emission also schedules a flush, which the direct Flush then cancels.
 */
#include "framework/saving/SaveDataManager.h"

#include "framework/Constant.h"
#include "framework/SingleInstance.h"
#include "framework/saving/PlayerPrefsEx.h"

namespace paddock {
namespace {

constexpr float kSecondsBetweenSaves = 60;

} // namespace

REGISTER_CLASS(SaveDataManager)

void SaveDataManager::Start() {
    KeepForWholeRun(*this);
    StartScheduler([this] { SaveGameData(); }, kSecondsBetweenSaves);
    MessageManager& bus = MessageManager::Instance();
    bus.AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, this);
    bus.AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, this);
    bus.AddListener(Constant::MSG_SAVE_DATA, this);
}

void SaveDataManager::SaveGameData() {
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    Flush();
}

void SaveDataManager::MessageCallbackHandler(std::string_view route, const Value&) {
    if (route == CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE || route == CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT)
        SaveGameData();
    else if (route == Constant::MSG_SAVE_DATA && mPendingFlush == kNoScheduler) // the other listeners have yet to write
        mPendingFlush = StartSchedulerOnce([this] { Flush(); }, 0);
}

void SaveDataManager::Flush() {
    // Clearing the id lets the next MSG_SAVE_DATA schedule a flush; left set, it would block each
    // later deferred one.
    RemoveScheduler(std::exchange(mPendingFlush, kNoScheduler));
    PlayerPrefsEx::Save();
}

} // namespace paddock
