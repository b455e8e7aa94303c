#include "StaticData/PlayerProgress.h"

namespace paddock {
namespace {

const PlayerProgress* gConnected = nullptr;

} // namespace

const PlayerProgress& PlayerProgress::Instance() {
    static const PlayerProgress kNewPlayer;
    return gConnected ? *gConnected : kNewPlayer;
}

void PlayerProgress::Install(const PlayerProgress* progress) {
    gConnected = progress;
}

} // namespace paddock
