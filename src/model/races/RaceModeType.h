#pragma once

namespace paddock {

/// Who a race is run for: a chapter's level, the ladder or the horse meeting.
enum class RaceModeType { CHAPTER = 1, PVP, ASSEMBLY };

} // namespace paddock
