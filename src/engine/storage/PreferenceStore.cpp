#include "engine/storage/PreferenceStore.h"

#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <limits>

namespace paddock {
namespace {

namespace fs = std::filesystem;

/// A backup tool may be reading the file just then.
constexpr int kBusyTimeoutMs = 200;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// A connection whose failures throw. Closing it rolls back a transaction that was not committed.
class Database {
public:
    Database(const fs::path& file, int flags) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
        mHandle.reset(handle);
        Check(result);
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    }

    void Run(const char* sql) { Check(sqlite3_exec(mHandle.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(mHandle.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True when the step gave a row.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        Check(result);
        return result == SQLITE_ROW;
    }

    void Bind(const Statement& statement, int index, const std::string& text) {
        Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void Bind(const Statement& statement, int index, int32_t number) {
        Check(sqlite3_bind_int(statement.get(), index, number));
    }
    void Bind(const Statement& statement, int index, float number) {
        Check(sqlite3_bind_double(statement.get(), index, number));
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(mHandle.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> mHandle{nullptr, sqlite3_close};
};

std::string ColumnText(const Statement& row, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row.get(), column))) : std::string();
}

PreferenceStore::Value ColumnValue(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int(row.get(), column);
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(row.get(), column));
    case SQLITE_NULL: // how SQLite keeps a NaN
        return std::numeric_limits<float>::quiet_NaN();
    default:
        return ColumnText(row, column);
    }
}

bool HasTables(Database& database) {
    return database.Step(database.Prepare("SELECT 1 FROM sqlite_master"));
}

/// SQLite's report on the file, every line of it: "ok", or a header followed by what is wrong. A file damaged badly
/// enough may cut the report short with an error of its own, which ends it.
std::string IntegrityReport(Database& database) {
    std::string report;
    const auto add = [&report](std::string_view line) { report.append(report.empty() ? "" : "\n").append(line); };
    try {
        for (const Statement lines = database.Prepare("PRAGMA integrity_check"); database.Step(lines);)
            add(ColumnText(lines, 0));
    } catch (const std::runtime_error& error) {
        if (report.empty())
            throw;
        add(error.what());
    }
    return report;
}

/// Null deletes the key.
void WriteValue(Database& database, const std::string& key, const PreferenceStore::Value* value) {
    const Statement change =
        database.Prepare(value ? "REPLACE INTO preferences VALUES (?1, ?2)" : "DELETE FROM preferences WHERE key = ?1");
    database.Bind(change, 1, key);
    if (value)
        std::visit([&](const auto& held) { database.Bind(change, 2, held); }, *value);
    database.Step(change);
}

fs::path JournalOf(fs::path file) {
    return file += "-journal";
}

/// For the user the game runs as, whatever its real user.
bool IsWritable(const fs::path& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

} // namespace

PreferenceStore::PreferenceStore(const fs::path& folder) {
    if (folder.empty())
        return;
    mFile = fs::absolute(folder) / kFileName;
    std::error_code leftToFlush;
    fs::create_directories(folder, leftToFlush);
    mLock = std::make_unique<FolderLock>(folder);
    if (mLock->IsHeldElsewhere())
        throw DataFolderInUse(fmt::format("another copy of the game is already running on {}", folder.string()));
    try {
        Load();
    } catch (const std::exception& error) {
        mValues.clear();
        mUnwritable = fs::exists(JournalOf(mFile)) && !(IsWritable(mFile) && IsWritable(mFile.parent_path()));
        MarkDamaged(mUnwritable ? fmt::format("the folder cannot be written, and the last save must be finished there "
                                              "first ({})",
                                              error.what())
                                : error.what());
    }
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Load() {
    if (!fs::exists(mFile))
        return;
    // Opened for writing where the disk allows, so that a flush that was cut short is rolled back.
    Database database(mFile, SQLITE_OPEN_READWRITE);
    if (const std::string report = IntegrityReport(database); report != "ok")
        throw std::runtime_error(report);
    if (!HasTables(database))
        return;
    for (const Statement rows = database.Prepare("SELECT key, value FROM preferences"); database.Step(rows);)
        mValues.emplace(ColumnText(rows, 0), ColumnValue(rows, 1));
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (const Value* current = Find(key); !current || *current != value) {
        mPendingKeys.emplace(key);
        mValues.insert_or_assign(std::string(key), std::move(value));
    }
}

void PreferenceStore::Delete(std::string_view key) {
    if (const auto found = mValues.find(key); found != mValues.end()) {
        mPendingKeys.emplace(key);
        mValues.erase(found);
    }
}

void PreferenceStore::DeleteAll() {
    for (const auto& entry : mValues)
        mPendingKeys.insert(entry.first);
    mValues.clear();
}

bool PreferenceStore::Flush() {
    return FlushKeys(mPendingKeys);
}

bool PreferenceStore::FlushOnly(std::span<const std::string> keys) {
    Keys chosen;
    for (const std::string& key : keys) {
        if (mPendingKeys.contains(key))
            chosen.insert(key);
    }
    return FlushKeys(std::move(chosen));
}

bool PreferenceStore::FlushKeys(Keys keys) {
    if (mDamaged)
        return false;
    try {
        if (!mFile.empty() && !keys.empty())
            WritePending(keys);
    } catch (const std::exception& error) {
        mFailure = fmt::format("{}: {}", mFile.string(), error.what());
        return false;
    }
    for (const std::string& key : keys)
        mPendingKeys.erase(key);
    return true;
}

void PreferenceStore::WritePending(Keys& keys) {
    // A connection per flush: a disk that was full or read-only a minute ago gets a fresh chance.
    fs::create_directories(mFile.parent_path());
    Database database(mFile, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    database.Run("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE");
    if (!HasTables(database)) {
        database.Run("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value)");
        for (const auto& entry : mValues)
            keys.insert(entry.first);
        keys.insert(mPendingKeys.begin(), mPendingKeys.end());
    }
    for (const std::string& key : keys)
        WriteValue(database, key, Find(key));
    database.Run("COMMIT");
}

void PreferenceStore::MarkDamaged(std::string reason) {
    mDamaged = true;
    mFailure = mFile.empty() ? std::move(reason) : fmt::format("{}: {}", mFile.string(), reason);
}

bool PreferenceStore::SetAside() {
    try {
        if (!mFile.empty() && fs::exists(mFile))
            ReplaceFile();
        else
            for (const auto& entry : mValues)
                mPendingKeys.insert(entry.first);
    } catch (const std::exception& error) {
        mFailure = fmt::format("{}: {}", mFile.string(), error.what());
        return false;
    }
    mDamaged = false;
    mUnwritable = false;
    return true;
}

void PreferenceStore::ReplaceFile() {
    // A new file with every value stands whole before the old one moves, so that a kill or a full disk at any write
    // leaves one or the other in place, never neither.
    const fs::path replacement = fs::path(mFile).replace_extension("replacing.db");
    fs::remove(JournalOf(replacement));
    fs::remove(replacement);
    {
        Database database(replacement, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        database.Run("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE");
        database.Run("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value)");
        for (const auto& [key, value] : mValues)
            WriteValue(database, key, &value);
        database.Run("COMMIT");
    }
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(kept); ++number)
        kept = fs::path(mFile).replace_extension(fmt::format("damaged-{}.db", number));
    // A second name keeps the old file where it is until the new one takes its place.
    std::error_code notLinked;
    fs::create_hard_link(mFile, kept, notLinked);
    if (notLinked)
        fs::copy_file(mFile, kept);
    // A journal left beside the new file would be played back into it.
    if (fs::exists(JournalOf(mFile)))
        fs::rename(JournalOf(mFile), JournalOf(kept));
    fs::rename(replacement, mFile);
    mPendingKeys.clear();
    mKeptAs = kept;
}

} // namespace paddock
