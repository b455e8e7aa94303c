/*
 * Parses XML written in a test, builds its nodes and hands them to the world.
 */
#include "support/EngineTest.h"

#include "engine/assets/Template.h"
#include "engine/assets/XmlElement.h"
#include "engine/scene/Node.h"

namespace paddock {

Node& EngineTest::Spawn(std::string_view xml, Ref<Node> parent) {
    return World::Get().Adopt(BuildTemplate(XmlElement::Parse(xml, "test.xml")), std::move(parent));
}

} // namespace paddock
