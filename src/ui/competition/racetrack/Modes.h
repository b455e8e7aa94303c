#pragma once

#include <span>
#include <string_view>

#include "engine/core/Describe.h"

namespace paddock {

enum class RaceTrackType : std::uint8_t {
    None,
    Sale,
    Maint,
    Pvp,
    Breeder,
    AllHorsePic,
    HorseBook,
    SaiMaDaHui,
    MaoXianPaiDui,
    TolvaneSaiMa,
};
DESCRIBE_ENUM(RaceTrackType, None, Sale, Maint, Pvp, Breeder, AllHorsePic, HorseBook, SaiMaDaHui, MaoXianPaiDui,
              TolvaneSaiMa)

/// One of the places that the racetrack page leads to.
struct RacetrackMode {
    RaceTrackType type;
    std::string_view button;
    const char* dialog;
    bool (*isUnlocked)(bool isShowTip);
    /// The keys of the unlock table that are of use only with its screen.
    std::array<std::string_view, 2> unlockKeys{};
};

std::span<const RacetrackMode> RacetrackModes();

/// False for a key of the unlock table whose screen this release lacks.
bool IsUnlockReleased(std::string_view unlockKey);

} // namespace paddock
