#pragma once

#include <cstddef>

namespace paddock {

class InputField;
class Text;

/// Says under a name's field when what was typed did not all fit, and stops saying it at the next change that fits.
void SayWhenCut(InputField& field, Text& note, size_t maxLength);

} // namespace paddock
