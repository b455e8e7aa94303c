#pragma once

#include <functional>
#include <string>

#include "model/tasks/TaskInfo.h"

/// What the map, its cities and boxes, and the match panel all need to know of a chapter.
namespace paddock::Chapters {

inline constexpr int kPerPage = 25;
inline constexpr int kPageCount = 4;

/// The page of the map that it lies on, from 1.
int PageOf(int chapterID);

/// False, after an error in the log, for a chapter without races.
bool CheckExists(int chapterID);

/// Every race of an earlier chapter counts as won, with or without a record.
bool IsLevelPassed(int chapterID, int levelID);

/// `Pending` is locked, `Completed` can be claimed and `Received` is opened.
TaskStatus BoxStatus(int chapterID);

/// Which of a box's three pictures shows that status.
int BoxPicture(TaskStatus status);

/// Answers a tap on a box: pays it and calls `redraw`, or says why it stays shut.
void ClaimBox(int chapterID, const std::function<void()>& redraw);

} // namespace paddock::Chapters
