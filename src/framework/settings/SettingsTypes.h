#pragma once

#include <string>

#include "engine/core/Describe.h"

namespace paddock {

/// The least severe kind of entry that the log lets through.
enum class LogFilter { Error, Assert, Warning, Log };
DESCRIBE_ENUM(LogFilter, Error, Assert, Warning, Log)

/// The types of the game's settings.
inline namespace Velmo {
inline namespace Settings {

enum class AD_SHOW_TYPE {
    Pass,       ///< Adverts are skipped and pay at once.
    Simulation, ///< Adverts are simulated and pay at once.
    Real,       ///< The publisher's adverts.
};
DESCRIBE_ENUM(AD_SHOW_TYPE, Pass, Simulation, Real)

enum class RES_LOAD_MODE {
    Resources,    ///< Every load is done inside the call.
    AssetAddress, ///< A first load completes in a later frame.
};
DESCRIBE_ENUM(RES_LOAD_MODE, Resources, AssetAddress)

/// Flags.
enum class TARGET_PLATFORM { None = 0, EDITOR = 2, ANDROID = 4, IOS = 8, WEBGL = 16 };

enum class TextureSize { _256 = 256, _512 = 512, _1024 = 1024, _2048 = 2048 };
DESCRIBE_ENUM(TextureSize, _256, _512, _1024, _2048)

/// The developer panel's save slots.
enum class SaveDataKey { Default, Key_1, Key_2, Key_3, Key_4, Key_5, Key_6, Key_7, Key_8, Key_9 };
DESCRIBE_ENUM(SaveDataKey, Default, Key_1, Key_2, Key_3, Key_4, Key_5, Key_6, Key_7, Key_8, Key_9)

/// The largest texture that a folder of art may hold.
struct FolderFormat {
    std::string folder;
    TextureSize maxSize = TextureSize::_2048;

    DESCRIBE(FolderFormat, void, folder, maxSize)
};

} // namespace Settings
} // namespace Velmo

} // namespace paddock
