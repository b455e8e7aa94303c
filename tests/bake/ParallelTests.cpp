/*
 * Checks how the bake's job count is read from a build tool's arguments, and that `ParallelFor`
 * keeps to it when calls are nested.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "bake/Parallel.h"

namespace paddock::bake {
namespace {

TEST(ParallelTest, ABuildToolsJobCountIsFoundInEachWayOfWritingIt) {
    const std::vector<std::pair<std::vector<std::string>, std::optional<int>>> cases{
        {{"-j6"}, 6},
        {{"-C", "build", "-j", "3", "all"}, 3},
        {{"--jobs=4"}, 4},
        {{"--build", "build", "--parallel", "2"}, 2},
        {{"", "-j8", "--jobserver-auth=3,4"}, 8},
        {{"-j"}, std::nullopt},
        {{"-j0"}, std::nullopt},
        {{"-jx"}, std::nullopt},
        {{"all"}, std::nullopt},
    };
    for (const auto& [arguments, jobs] : cases)
        EXPECT_EQ(JobsIn(arguments), jobs) << testing::PrintToString(arguments);
}

/// The most calls of `ParallelFor`'s work that ran at the same moment, nested calls included.
int MostAtOnce(int jobs) {
    LimitJobs(jobs);
    std::atomic<int> running = 0, most = 0;
    const auto work = [&](size_t) {
        const int now = ++running;
        // Raises `most` to `now` unless another thread has stored more. A failed exchange loads
        // the newer value into `seen`, so the condition is tested afresh.
        for (int seen = most; seen < now && !most.compare_exchange_weak(seen, now);) {
        }
        // The pause makes calls overlap; without it, too many threads could go unnoticed.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --running;
    };
    ParallelFor(24, [&](size_t index) {
        work(index);
        ParallelFor(4, work);
    });
    // The limit outlasts this call, so it is set back for whatever runs next.
    LimitJobs(static_cast<int>(std::thread::hardware_concurrency()));
    return most;
}

TEST(ParallelTest, NoMoreThreadsRunThanTheJobCountAllows) {
    EXPECT_EQ(MostAtOnce(1), 1);
    EXPECT_LE(MostAtOnce(3), 3);
}

} // namespace
} // namespace paddock::bake
