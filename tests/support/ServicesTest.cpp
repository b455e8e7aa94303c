/*
 * Steps the engine until a condition holds or 6000 frames, at least 30 s of real time, have
 * passed.
 */
#include "support/ServicesTest.h"

#include <thread>

#include "engine/scene/Node.h"

namespace paddock {

bool ServicesTest::PlayUntil(const std::function<bool()>& condition) {
    constexpr int kMostFrames = 6000;
    for (int frame = 0; frame < kMostFrames && !condition(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        mEngine->Step();
    }
    // Asks once more, since the last step may have fulfilled it.
    return condition();
}

} // namespace paddock
