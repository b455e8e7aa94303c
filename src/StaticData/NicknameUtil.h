#pragma once

#include <array>
#include <string>
#include <string_view>

namespace paddock {

/// Makes up Chinese personal names, for the player and for the ladder's simulated opponents.
class NicknameUtil {
public:
    /// A surname and a given name: a man's for gender 0, a woman's for any other.
    static std::string GetRandomNickname(int gender);

    /// Entries are drawn by position, so one that is listed twice comes up twice as often.
    static const std::array<std::string_view, 872> FIRST_NiCK_NAME;
    static const std::array<std::string_view, 1124> MAN_SECOND_NiCK_NAME;
    static const std::array<std::string_view, 1093> WOMAN_SECOND_NiCK_NAME;
};

} // namespace paddock
