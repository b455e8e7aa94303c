#include "StaticData/PlayerProgress.h"

namespace paddock {
namespace {

const PlayerProgress* gConnected = nullptr;

} // namespace

const PlayerProgress& PlayerProgress::Current() {
    static const PlayerProgress kNewPlayer;
    return gConnected ? *gConnected : kNewPlayer;
}

void PlayerProgress::Connect(const PlayerProgress* progress) {
    gConnected = progress;
}

} // namespace paddock
