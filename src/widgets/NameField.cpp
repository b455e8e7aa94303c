/*
 * Sets the note's text once and hides it, then leaves it to the field's signals: Changed hides the
 * note and Cut shows it.
 */
#include "widgets/NameField.h"

#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/player/Names.h"

namespace paddock {

void SayWhenCut(InputField& field, Text& note, size_t maxLength) {
    note.SetText(Names::TooLongTip(maxLength) + "，多的字没放进去");
    note.GetNode().SetActive(false);
    field.Changed.Connect(note, [&note](const std::string&) { note.GetNode().SetActive(false); });
    field.Cut.Connect(note, [&note] { note.GetNode().SetActive(true); });
}

} // namespace paddock
