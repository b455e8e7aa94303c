#include "bake/Parallel.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace paddock::bake {
namespace {

std::atomic<int> gFreeCores = static_cast<int>(std::thread::hardware_concurrency()) - 1;

bool TakeCore() {
    if (gFreeCores.fetch_sub(1) > 0) {
        return true;
    }
    ++gFreeCores;
    return false;
}

} // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex errorMutex;
    std::exception_ptr firstError;
    const auto doNext = [&] {
        const size_t index = next++;
        if (index >= count) {
            return false;
        }
        try {
            work(index);
        } catch (...) {
            const std::lock_guard lock(errorMutex);
            firstError = firstError ? firstError : std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> helpers;
    do {
        while (next + helpers.size() + 1 < count && TakeCore()) {
            helpers.emplace_back([&] {
                while (doNext()) {
                }
                ++gFreeCores;
            });
        }
    } while (doNext());
    helpers.clear();

    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace paddock::bake
