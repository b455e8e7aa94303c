/*
 * Handles a save that cannot be read by asking the player whether to begin anew. The task returns
 * after the old save has been set aside; a refusal ends in quitting.
 */
#include "framework/saving/DamagedSave.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/dialogs/AwaitedAnswer.h"
#include "framework/saving/ReflashDataManager.h"

namespace paddock {

bool IsStoreReadable() {
    return !PreferenceStore::Get().IsDamaged();
}

Task<> AskToReplaceDamagedSave(std::string key) {
    PreferenceStore& store = PreferenceStore::Get();
    // Checked before any question is asked, because here the save itself is intact and must not be
    // replaced.
    if (store.IsUnwritable()) {
        Log::Error("存档文件夹无法写入：{}", store.Failure());
        co_await LeaveWithMessage(
            fmt::format("存档所在的文件夹无法写入：\n{}\n上次保存还没有写完，存档本身完好，没有改动。\n"
                        "请让这个文件夹可以写入，再打开游戏。",
                        Engine::Get().Options().dataFolder.string()));
    }
    // The store may have opened well while this key's value is bad; a store already damaged keeps
    // its own reason.
    if (!store.IsDamaged())
        store.MarkDamaged(key + " cannot be decoded");
    Log::Error("存档无法读取：{}", store.Failure());

    std::string question = "存档无法读取，要建立新的马场吗？\n原存档会另行保留。取消则退出游戏。";
    while (co_await AskPlayer(question, BoxButtons::OkAndCancel)) {
        // Gone before the new file is written, so that it never holds them.
        store.Delete(key);
        store.Delete(ReflashDataManager::REFLASH_DATA_KEY);
        if (store.SetAside())
            co_return;
        Log::Error("原存档无法保留：{}", store.Failure());
        question = "原存档无法保留，请检查磁盘和权限。\n要重试吗？取消则退出游戏。";
    }
    Engine::Get().RequestQuit();
    // Waits on a condition that never holds, so the caller cannot go on without a usable save
    // while the game quits.
    co_await Until([] { return false; });
}

} // namespace paddock
