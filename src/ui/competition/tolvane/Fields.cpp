/*
 * Looks up a field and turns its row into pictures, and a horse into its name. The word and the
 * frame of an aptitude are chosen by the kind taken from the field's ID, the landscape by its
 * HorseFlair.
 */
#include "ui/competition/tolvane/Fields.h"

#include <fmt/format.h>

#include "StaticData/StaticDataInterface.h"
#include "engine/ui/Image.h"
#include "framework/helpers/EngineHelper.h"

namespace paddock {

const Static_TolvaneMap_t* FieldRow(int fieldId) {
    const Static_TolvaneMap_t* field = StaticDataInterface::TolvaneMap.GetTolvaneMap(fieldId);
    if (!field)
        Log::Error("地图中不存在{}", fieldId);
    return field;
}

int AptitudeKind(const Static_TolvaneMap_t& field) {
    constexpr int kKindDigits = 100;
    // The last two digits of the ID are the kind: 203 % 100 gives 3, which loads the pictures
    // ending in _3.png. New rows must keep to this numbering.
    return field.ID % kKindDigits;
}

void ShowFieldPicture(const Ref<Image>& picture, const Static_TolvaneMap_t& field) {
    EngineHelper::UpdateSprite(fmt::format("Dialog/Tolvane/Map/{}.png", field.HorseFlair), picture, true);
}

void ShowKindPicture(const Ref<Image>& picture, const Static_TolvaneMap_t& field, const Color& tint) {
    EngineHelper::UpdateSprite(fmt::format("Common/ImageRes/Zhizhi/txt_xuanma_shuxing_{}.png", AptitudeKind(field)),
                               picture, true);
    picture->SetColor(tint);
}

void ShowKindFrame(const Ref<Image>& frame, const Static_TolvaneMap_t& field) {
    EngineHelper::UpdateSprite(fmt::format("Common/ImageRes/Zhizhi/majiu_shuxing_num_bar_{}.png", AptitudeKind(field)),
                               frame);
}

std::string TolvaneHorseName(const HorsePtr& horse) {
    // A null horse skips the lookup and gets the empty name too.
    const Static_Horse_t* row = horse ? StaticDataInterface::Horse.GetSingleDataByID(horse->ID) : nullptr;
    return row ? row->Name : std::string();
}

} // namespace paddock
