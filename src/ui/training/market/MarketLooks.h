#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "model/horses/HorseInfo.h"

/// What the market's screens show alike.
namespace paddock {

class Animator;
class Image;
class Text;

inline constexpr char kGradeBarPath[] = "Common/ImageRes/AttributeQuality/ma_shuxing_num_bar_";

/// The landscape that a course's card, its deal room and its judging share.
void ShowCourseScenery(Ref<Image> scenery, std::string_view courseID);

/// Writes one of `kHorseStats` on a plate in the colour of its grade, and answers the grade.
int ShowAptitudePlate(const HorsePtr& horse, AttributeType stat, Ref<Text> number, Ref<Image> plate,
                      std::string_view platePath);

/// Shows a hidden effect, plays one of its states, and hides it again after so many seconds.
void PlayEffect(Ref<Animator> effect, std::string_view state, float seconds);

} // namespace paddock
