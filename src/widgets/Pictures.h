#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

/// Where the pictures lie that several screens pick by a table's row.
namespace paddock {

class Image;
struct Static_Horse_t;
struct Static_Prop_t;
struct Static_Unlock_t;

void ShowQualityBadge(Ref<Image> badge, int quality);
void ShowQualityBadge(Ref<Image> badge, const std::string& horseID);

/// The frame keeps its size, so it can back a cell of any shape.
void ShowQualityFrame(Ref<Image> frame, int quality);
void ShowQualityFrame(Ref<Image> frame, const std::string& horseID);

void ShowPropIcon(Ref<Image> icon, const Static_Prop_t& prop, bool isNativeSize = true);
/// The prop's icon drawn small, to stand beside a number.
void ShowSmallPropIcon(Ref<Image> icon, const Static_Prop_t& prop);
void ShowUnlockIcon(Ref<Image> icon, const Static_Unlock_t& unlock, bool isNativeSize = false);

/// The head of a horse of that breed, as a prize shows it.
void ShowHorseHead(Ref<Image> head, const Static_Horse_t& horse);

/// An adventure's grade as its lettering; false, leaving the image as it was, for a grade that has none.
bool ShowGradeLetter(Ref<Image> letter, int grade, bool isNativeSize = false);

/// A unique skill's button in a race, which the handbook shows too.
void ShowRaceSkillIcon(Ref<Image> icon, std::string_view skillID, bool isNativeSize = false);

} // namespace paddock
