#pragma once

#include <string>

#include "model/horses/HorseInfo.h"
#include "model/tolvane/Fields.h"

namespace paddock {

class Image;
class Text;
struct Static_TolvaneMap_t;

/// A field of the duel by its id; null, after a line in the log, when there is none.
const Static_TolvaneMap_t* FieldRow(int fieldId);

/// What a field puts to the test, 1 to 4, which picks its pictures and colour.
int AptitudeKind(const Static_TolvaneMap_t& field);

/// The field's landscape.
void ShowFieldPicture(const Ref<Image>& picture, const Static_TolvaneMap_t& field);

/// The word of the aptitude that the field tests, in `tint`.
void ShowKindPicture(const Ref<Image>& picture, const Static_TolvaneMap_t& field, const Color& tint);

/// The frame under an aptitude's number.
void ShowKindFrame(const Ref<Image>& frame, const Static_TolvaneMap_t& field);

/// A horse's name from the horse table, or "" for one that it lacks.
std::string TolvaneHorseName(const HorsePtr& horse);

} // namespace paddock
