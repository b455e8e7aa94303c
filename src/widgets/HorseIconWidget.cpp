/*
 * Draws a portrait from a body, a mane and a tail. The overloads lead from a horse to its id, from
 * the id to its kind, and end in InitHorseIconByHorseType, which alone sets the pictures.
 */
#include "widgets/HorseIconWidget.h"

#include "StaticData/StaticDataInterface.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/helpers/EngineHelper.h"
#include "widgets/HorseDisplay.h"

namespace paddock {

REGISTER_CLASS(HorseIconWidget)

void HorseIconWidget::InitHorseIcon(const HorsePtr& horse) {
    if (horse)
        InitHorseIcon(horse->ID, horse->tailIndex, horse->hairIndex);
}

void HorseIconWidget::InitHorseIcon(std::string_view horseID, int tailIndex, int hairIndex) {
    if (const Static_Horse_t* row = HorseRowOf(horseID))
        InitHorseIconByHorseType(row->HorseType, tailIndex, hairIndex);
}

void HorseIconWidget::InitHorseIconByHorseType(std::string_view horseType, int tailIndex, int hairIndex) {
    const Static_HorseType_t* species = StaticDataInterface::HorseType.GetHorseData(horseType);
    if (!species)
        return;
    EngineHelper::UpdateSprite(mBodyPath + species->Mod, mBody, true);

    // The rare kinds' hair is part of their body.
    const bool wearsHair = species->Heterogeneous == SpeciesKind::kOrdinary;
    // Set both ways, since the same widget may go from a rare kind to an ordinary one and back.
    mMane->GetNode().SetActive(wearsHair);
    mTail->GetNode().SetActive(wearsHair);
    if (wearsHair) {
        // The mane takes hairIndex and the tail tailIndex. Callers pass the tail first, and as
        // both are ints a swap would compile unnoticed.
        EngineHelper::UpdateSprite(mManePath + std::to_string(hairIndex), mMane, true);
        EngineHelper::UpdateSprite(mTailPath + std::to_string(tailIndex), mTail, true);
    }
}

void HorseIconWidget::SetTint(const Color& tint) {
    // Hidden layers are tinted too, so that the mane and tail match the body when they are next
    // shown.
    for (const Ref<Image>& layer : {mBody, mMane, mTail})
        layer->SetColor(tint);
}

} // namespace paddock
