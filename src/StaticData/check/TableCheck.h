#pragma once

#include "StaticData/check/Workbook.h"

/// Rejects what the loader tolerates but the game cannot be played with. The rules run in stages, each of which takes
/// the soundness of those before it for granted.
namespace paddock::check {

/// Everything found wrong by the first stage that finds anything. Leaves the texts loaded in the game's tables.
Texts CheckTables(const TableTexts& texts, const TableFiles& files = {});

// First: every cell is of the type that line 3 gives it and can be drawn, and every setting is there.
void CheckFormat(const Workbook& book);
void CheckConfigTypes(const Workbook& book);

// Second: whatever names a row leads to one.
void CheckReferences(const Workbook& book);

/// Empty when a cell that the address needs is empty: that row names nothing. In `address`, <Column> stands for the
/// line's cell.
std::string PictureAddress(const Line& line, std::string address);

// Third: the rules of each topic.
void CheckConfigValues(const Workbook& book);
void CheckHorses(const Workbook& book);
void CheckRaces(const Workbook& book);
void CheckProgress(const Workbook& book);
void CheckTasks(const Workbook& book);
void CheckSideModes(const Workbook& book);
/// Every picture that a cell names is in its atlas, and every skill asset is there.
void CheckPictures(const Workbook& book);

} // namespace paddock::check
