#pragma once

#include "engine/core/Task.h"
#include "framework/saving/PlayerPrefsEx.h"

namespace paddock {

/// Tells the player that the save under `key` cannot be read. On OK the store's file is set aside, whole, and the task
/// ends with no save and no daily flags, ready for a new farm, in a new file that already stands in its place. On
/// Cancel the game quits and the task never ends. Until the OK nothing is written to the disk. A store that is whole
/// but cannot be written is left as it is: the player is told so, and the game quits.
Task<> AskToReplaceDamagedSave(std::string key);

/// False when the file of the preference store could not be read at all.
bool IsStoreReadable();

/// For start-up to await before it loads the daily flags and the player. It ends inside the call when all is well.
template <class T>
Task<> EnsureSaveIsReadable(std::string key) {
    if (!IsStoreReadable() || (PlayerPrefsEx::HasKey(key) && !PlayerPrefsEx::GetObject<T>(key, nullptr)))
        co_await AskToReplaceDamagedSave(key);
}

} // namespace paddock
