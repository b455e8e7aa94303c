/*
 * Forwards the application's focus and quit callbacks to the message bus, so that listeners need
 * no component of their own.
 */
#include "framework/CommonEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"

namespace paddock {

REGISTER_CLASS(CommonEvent)

void CommonEvent::Start() {
    // Focus and quit can come in any scene, so the node has to outlive the one it started in.
    World::Get().KeepAcrossScenes(GetNode());
}

void CommonEvent::OnFocus(bool focused) {
    Log::Info("{}", focused ? "游戏进入前台" : "游戏进入后台");
    MessageManager::Instance().EmitMessage(focused ? CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW
                                                   : CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE);
}

void CommonEvent::OnQuit() {
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT);
}

} // namespace paddock
