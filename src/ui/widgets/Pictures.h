#pragma once

#include <string>

#include "engine/core/Ref.h"

/// Where the pictures lie that several screens pick by a table's row.
namespace paddock {

class Image;
struct Static_Prop_t;
struct Static_Unlock_t;

inline constexpr char kPowerMark[] = "Common/ImageRes/HorseSex/pic_majiu_horse_sex_1.png";
inline constexpr char kAptitudeMark[] = "Common/ImageRes/HorseSex/pic_majiu_ZiZhi_sex_1.png";

void ShowQualityBadge(Ref<Image> badge, int quality);
void ShowQualityBadge(Ref<Image> badge, const std::string& horseID);

/// The frame keeps its size, so it can back a cell of any shape.
void ShowQualityFrame(Ref<Image> frame, int quality);
void ShowQualityFrame(Ref<Image> frame, const std::string& horseID);

void ShowPropIcon(Ref<Image> icon, const Static_Prop_t& prop, bool isNativeSize = true);
void ShowUnlockIcon(Ref<Image> icon, const Static_Unlock_t& unlock, bool isNativeSize = false);

} // namespace paddock
