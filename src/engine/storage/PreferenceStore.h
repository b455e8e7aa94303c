#pragma once

#include "engine/core/Facility.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace paddock {

class FolderLock;

/// Another copy of the game is running on the same data folder.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Text, integers and floats under text keys, kept between runs in one SQLite file. Writes gather in memory; Flush
/// makes them durable all together or not at all. A file that cannot be read is never written to.
class PreferenceStore final : public Facility<PreferenceStore> {
public:
    using Value = std::variant<std::string, int32_t, float>;

    static constexpr std::string_view kFileName = "preferences.db";

    /// Claims the folder, making it if need be, and reads its store. Throws DataFolderInUse. With no folder the store
    /// lives in memory only.
    explicit PreferenceStore(const std::filesystem::path& folder);
    /// Does not flush: what belongs together is for the caller to say.
    ~PreferenceStore();

    /// The value under the key, or the fallback when there is none of that type.
    template <class T>
    T Read(std::string_view key, T fallback = {}) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// On failure the file keeps what it had, the writes stay pending for the next flush and Failure says why.
    [[nodiscard]] bool Flush();
    /// The same for only those of the pending writes, which leaves the others pending: a deletion on a full disk then
    /// frees its space before anything else needs it. A store that has no file yet writes everything.
    [[nodiscard]] bool FlushOnly(std::span<const std::string> keys);

    /// True while what is on disk cannot be used. Every flush then fails, until SetAside succeeds.
    bool IsDamaged() const { return mDamaged; }
    /// Damaged only in that a flush was cut short, in a folder that cannot be written: the file is whole, and rolls
    /// back as soon as the folder can be written again. It must not be set aside.
    bool IsUnwritable() const { return mUnwritable; }
    /// For an owner that finds its own value undecodable.
    void MarkDamaged(std::string reason);
    /// Puts a new file holding every value in memory in the old one's place, and keeps the old one beside it under a
    /// name of its own, "preferences.damaged-N.db". The old file moves only once the new one is whole: on failure
    /// it stays where it was, as it was.
    [[nodiscard]] bool SetAside();
    /// Where the last SetAside kept the old file; empty if it had none to keep.
    const std::filesystem::path& KeptAs() const { return mKeptAs; }

    /// What last went wrong.
    const std::string& Failure() const { return mFailure; }

private:
    void Load();
    using Keys = std::set<std::string, std::less<>>;

    bool FlushKeys(Keys keys);
    /// Writes the keys' values, or every value to a file that has none yet, adding those to the keys.
    void WritePending(Keys& keys);
    void ReplaceFile();

    std::filesystem::path mFile;
    std::unique_ptr<FolderLock> mLock;
    std::map<std::string, Value, std::less<>> mValues;
    Keys mPendingKeys;
    bool mDamaged = false;
    bool mUnwritable = false;
    std::string mFailure;
    std::filesystem::path mKeptAs;
};

} // namespace paddock
