#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "framework/SurvivingRoot.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/overlays/LoadingCricleComponent.h"
#include "support/EngineTest.h"

namespace paddock {

/// The shipped root over a small scene with three dialogs, from tests/fixtures/framework.
class FrameworkTest : public testing::Test {
protected:
    static constexpr char kSmall[] = "Dialog/Test/SmallDialog.xml";
    static constexpr char kWhole[] = "Dialog/Test/WholeDialog.xml";
    static constexpr char kTop[] = "Dialog/Test/TopDialog.xml";

    FrameworkTest() {
        CreateSurvivingRoot();
        World::Get().LoadScene("Yard");
        mEngine.Step();
    }

    static Ref<Node> Find(std::string_view path) { return World::Get().Find(path); }
    static bool IsBusy() { return LoadingCricleComponent::Instance()->IsUp(); }

    /// Expects one error for each of these, in order, that contains it.
    void ExpectErrors(const std::vector<std::string>& parts) {
        std::vector<testing::Matcher<std::string>> matchers;
        for (const std::string& part : parts)
            matchers.push_back(testing::HasSubstr(part));
        EXPECT_THAT(mLog.TakeErrors(), testing::ElementsAreArray(matchers));
    }

    LogWatch mLog;
    Engine mEngine{{.extraContent = {"fixtures/framework"}, .virtualNowMs = kTestNowMs}};
    Driver mDriver{mEngine};
};

} // namespace paddock
