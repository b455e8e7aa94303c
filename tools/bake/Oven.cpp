/*
 * Brings the baked folder in line with a plan. Each job is known by a hash of its name and inputs,
 * which also names its result in the store. A job whose ledger record still holds is skipped, one
 * whose result is stored is copied, and the rest are made first. Jobs run in parallel and report
 * under one mutex. The old ledger is read and deleted before they start, and the new one is
 * written last, after leftovers are gone.
 */
#include "bake/Oven.h"

#include <md5.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "bake/Files.h"
#include "bake/Parallel.h"

namespace paddock::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLedgerName = "ledger.txt";

/// What a job last put into the baked folder.
struct Record {
    std::string hash;
    std::vector<std::string> files;
};
using Ledger = std::map<std::string, Record>;

// The name is part of the hash, so two jobs with equal inputs do not share a result. MD5Data
// returns its own argument, `digest`, which is copied into the string before it goes out of scope.
std::string HashOf(const Job& job) {
    const std::string bytes = job.name + '\n' + job.inputs;
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
}

Ledger ReadLedger(const Path& file) {
    Ledger ledger;
    // A line is name, hash and files, parted by tabs, so none of them may hold a tab or line
    // break. A missing ledger reads as empty, and then no job counts as current.
    for (const std::string& line : SplitWords(fs::exists(file) ? ReadFile(file) : "", "\n")) {
        const auto cells = SplitWords(line, "\t");
        if (cells.size() >= 2) {
            ledger[cells[0]] = {cells[1], {cells.begin() + 2, cells.end()}};
        }
    }
    return ledger;
}

void WriteLedger(const Path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [name, record] : ledger) {
        text += name + '\t' + record.hash;
        for (const std::string& made : record.files) {
            text += '\t' + made;
        }
        text += '\n';
    }
    WriteFile(file, text);
}

// Looks at whether the files exist, not at what they contain.
bool IsCurrent(const Record& record, const std::string& hash, const Path& baked) {
    return record.hash == hash &&
           std::ranges::all_of(record.files, [&](const std::string& file) { return fs::exists(baked / file); });
}

std::vector<std::string> Install(const Path& results, const Path& baked) {
    std::vector<std::string> files;
    for (const Path& file : FindFiles(results)) {
        const Path relative = file.lexically_relative(results);
        fs::create_directories((baked / relative).parent_path());
        // Copies rather than moves, because the stored result may serve later bakes.
        fs::copy_file(file, baked / relative, fs::copy_options::overwrite_existing);
        files.push_back(relative.generic_string());
    }
    return files;
}

/// A result appears in the store whole, by a rename. When another bake got there first, its result is as good.
void MakeInto(const Job& job, const Path& results) {
    // Made next to its destination, so that the rename stays within one file system.
    const ScratchFolder scratch(results.parent_path());
    job.make(scratch.Get());
    std::error_code error;
    fs::rename(scratch.Get(), results, error);
    // What counts is that the result is there: the rename also fails when another bake has already
    // put a filled folder in its place.
    if (!fs::exists(results)) {
        throw BakeError(results.string() + ": " + error.message());
    }
}

void RemoveLeftovers(const Ledger& before, const Ledger& after, const Path& baked) {
    // Gathered over all jobs, since a file that one job used to make may now come from another.
    std::set<std::string> kept;
    for (const auto& [name, record] : after) {
        kept.insert(record.files.begin(), record.files.end());
    }
    for (const auto& [name, record] : before) {
        for (const std::string& file : record.files) {
            if (!kept.contains(file)) {
                fs::remove(baked / file);
            }
        }
    }
}

} // namespace

Outcome Bake(const Plan& plan, const Path& baked, const Path& cache) {
    Outcome outcome{.errors = plan.errors};
    // A plan with errors leaves the baked folder untouched.
    if (!outcome.errors.empty()) {
        return outcome;
    }
    const ScratchFolder ownStore;
    const Path store = cache.empty() ? ownStore.Get() : cache;
    const Ledger before = ReadLedger(baked / kLedgerName);
    // An interrupted bake must not leave a ledger that vouches for half-replaced files.
    fs::remove(baked / kLedgerName);

    Ledger after;
    std::mutex mutex;
    // The count is passed by reference and raised under the lock. When two jobs share a name, the
    // first record stays and the second is reported.
    const auto finish = [&](const Job& job, Record record, int& count) {
        const std::lock_guard lock(mutex);
        ++count;
        if (!after.emplace(job.name, std::move(record)).second) {
            outcome.errors.push_back(job.name + ": is made twice");
        }
    };
    ParallelFor(plan.jobs.size(), [&](size_t index) {
        const Job& job = plan.jobs[index];
        const std::string hash = HashOf(job);
        if (const auto old = before.find(job.name); old != before.end() && IsCurrent(old->second, hash, baked)) {
            finish(job, old->second, outcome.unchanged);
            return;
        }
        try {
            const bool cached = fs::exists(store / hash);
            if (!cached) {
                MakeInto(job, store / hash);
            }
            finish(job, {hash, Install(store / hash, baked)}, cached ? outcome.fromCache : outcome.made);
        } catch (const std::exception& error) {
            // One failure does not stop the other jobs. The failed job gets no record in the new
            // ledger, so the next bake tries it again.
            const std::lock_guard lock(mutex);
            outcome.errors.emplace_back(error.what());
        }
    });

    RemoveLeftovers(before, after, baked);
    WriteLedger(baked / kLedgerName, after);
    return outcome;
}

} // namespace paddock::bake
