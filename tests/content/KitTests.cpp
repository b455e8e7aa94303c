#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace paddock {
namespace {

using KitTest = EngineTest;

// A class wins over a kit template of the same name, and would silently take its place on every screen.
TEST_F(KitTest, EveryPartBuildsWithItsDefaultsAndNoClassHidesIt) {
    for (const std::string& address : Assets::Get().List("Kit", ".xml")) {
        const std::string tag = std::filesystem::path(address).filename().string();
        if (tag == "styles")
            continue;
        EXPECT_EQ(ClassInfo::Find(tag), nullptr) << tag;
        // Some parts are the roots of dialogs, and set a dialog's members.
        EXPECT_NO_THROW(BuildTemplate(XmlElement::Parse("<" + tag + " class='BaseDialog'/>", address))) << tag;
    }
}

TEST_F(KitTest, APartGrowsWithItsWordsAndIdleMotionLeavesNoDrift) {
    Node& pill = Spawn(R"(<Pill icon="coin" class="IdleMotion" bob="0 10" swell="0.2" pos="5 5">1</Pill>)");
    mEngine.Play(0.25f);
    EXPECT_NEAR(pill.Offset().y, 15, 0.1f);
    const float width = pill.Size().x;
    pill.GetBelow<Text>()->SetText("1000000");
    mEngine.Play(10.1f);
    EXPECT_GT(pill.Size().x, width + 80);

    pill.SetActive(false);
    EXPECT_NEAR(pill.Offset().y, 5, 0.01f);
    EXPECT_NEAR(pill.Scale().x, 1, 0.001f);
}

} // namespace
} // namespace paddock
