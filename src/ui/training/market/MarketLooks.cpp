/*
 * Draws a course's scenery, a graded aptitude plate and a timed effect for the screens that call
 * it. The helpers keep no state of their own and work on the nodes they are handed.
 */
#include "ui/training/market/MarketLooks.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/EngineHelper.h"
#include "model/horses/Appraisal.h"
#include "model/horses/Aptitude.h"

namespace paddock {

void ShowCourseScenery(Ref<Image> scenery, std::string_view courseID) {
    EngineHelper::UpdateSprite(fmt::format("Dialog/Courses/course_{}.png", courseID), scenery);
}

int ShowAptitudePlate(const HorsePtr& horse, AttributeType stat, Ref<Text> number, Ref<Image> plate,
                      std::string_view platePath) {
    const float real = GameFunction::GetHorseZiZhi(horse, stat);
    // The grade both picks the picture and is returned: a grade of 3 loads the plate path followed
    // by "3.png".
    const int grade = GameFunction::GetHorseAttributeQuality(GameFunction::GetHorseZiZhi(horse, stat, true), real);
    number->SetNumber(GameFunction::GetHorseZiZhiFigure(horse, stat));
    EngineHelper::UpdateSprite(fmt::format("{}{}.png", platePath, grade), plate);
    return grade;
}

void PlayEffect(Ref<Animator> effect, std::string_view state, float seconds) {
    effect->GetNode().SetActive(true);
    effect->Restart(state);
    // The old countdown is stopped before the new one starts, so that replaying an effect does not
    // let the earlier hide cut it short.
    effect->StopRoutines();
    effect->After(seconds, [effect] { effect->GetNode().SetActive(false); });
}

} // namespace paddock
