/*
 * Checks timers, messages and loosely typed values of behaviours while the engine runs. Most tests
 * collect letters in mHeard, so one string shows which callbacks ran and in what order. Time moves
 * only through the engine's Play and Step, which makes the firing order exact. Errors thrown
 * inside callbacks are expected in the log and not in the test.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "framework/CommonEvent.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/settings/ABTestManager.h"
#include "support/EngineTest.h"

namespace paddock {

struct Payload {
    virtual ~Payload() = default;

    DESCRIBE(Payload, void)
};

struct AgedPayload final : Payload {
    int age = 0;

    DESCRIBE(AgedPayload, Payload, age)
};

REGISTER_CLASS(Payload)
REGISTER_CLASS(AgedPayload)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The using-declarations make these members public here, so that the tests can call them from
// outside.
struct Ticker final : CustomBehaviour {
    using CustomBehaviour::InvokeDelay;
    using CustomBehaviour::Listen;
    using CustomBehaviour::RemoveScheduler;
    using CustomBehaviour::StartScheduler;
    using CustomBehaviour::StartSchedulerOnce;
};

class Behaviour : public EngineTest {
protected:
    std::function<void()> Note(char letter) {
        return [this, letter] { mHeard += letter; };
    }

    Ticker& mTicker = World::Get().CreateNode("Ticker").Add<Ticker>();
    std::string mHeard;
};

TEST_F(Behaviour, TimersFireTheirNumberOfTimes) {
    EXPECT_EQ(mTicker.StartScheduler(Note('e'), 0.95f), 2);
    mTicker.StartScheduler(Note('3'), 0.95f, 3);
    mTicker.StartScheduler(Note('1'), 0.95f, 1);
    mTicker.StartSchedulerOnce(Note('0'), 0);
    mTicker.StartSchedulerOnce(nullptr, 0);
    mTicker.InvokeDelay([this](char a, char b) { mHeard += {a, b}; }, 4.5f, 'x', 'y');
    mEngine.Play(5);
    // Letter by letter: 0 at once, e31 at 0.95, e3 at 1.9 and at 2.85, e at 3.8, xy at 4.5 and e
    // at 4.75. The empty callback is passed over.
    EXPECT_EQ(mHeard, "0e31e3e3exye");
}

TEST_F(Behaviour, TimersStandStillWhileHidden) {
    // Takes the ticker and the string as parameters, as a coroutine's frame keeps its parameters
    // while captures stay in the lambda object.
    const auto wait = [](Ticker& ticker, std::string& heard) -> Task<> {
        if (co_await ticker.WaitAsync(1))
            heard += 'w';
    };
    mTicker.Run(wait(mTicker, mHeard));
    mTicker.GetNode().SetActive(false);
    mEngine.Play(2);
    mTicker.GetNode().SetActive(true);
    // The two hidden seconds do not count: 0.9 is still short of the one second, and 0.2 more
    // completes it.
    mEngine.Play(0.9f);
    EXPECT_EQ(mHeard, "");
    mEngine.Play(0.2f);
    EXPECT_EQ(mHeard, "w");
}

TEST_F(Behaviour, APassCoversTheTimersThatItBeganWith) {
    std::int64_t removed = 0;
    // The callback holds removed by reference, as the number is known only once the second timer
    // has been started below. It must be set before the first Step.
    mTicker.StartSchedulerOnce(
        [&] {
            mTicker.RemoveScheduler(removed);
            mTicker.StartSchedulerOnce(Note('n'), 0);
            throw std::runtime_error("stumble");
        },
        0);
    removed = mTicker.StartScheduler(Note('r'), 0);
    mEngine.Step();
    // The removed timer still fires in the pass under way, the new one waits for the next, and the
    // exception is logged without stopping the rest.
    EXPECT_EQ(mHeard, "r");
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre("Update Exception", HasSubstr("stumble")));
    mEngine.Play(1);
    EXPECT_EQ(mHeard, "rn");
}

struct Ear final : IMessageHandler {
    explicit Ear(std::function<void()> reaction) : react(std::move(reaction)) {}
    void MessageCallbackHandler(std::string_view, const Value&) override { react(); }

    std::function<void()> react;
};

TEST_F(Behaviour, AMessageReachesThoseWhoWereSubscribedAndStillAre) {
    MessageManager& bus = MessageManager::Instance();
    Ear leaver(Note('l'));
    Ear joiner(Note('j'));
    Ear last(Note('z'));
    auto destroyed = std::make_unique<Ear>(Note('d'));
    Ear first([&] {
        mHeard += 'a';
        bus.RemoveListener("route", &leaver);
        bus.AddListener("route", &joiner);
        destroyed.reset();
    });
    Ear thrower([] { throw std::runtime_error("stumble"); });
    // The order matters: first runs before the others and changes the subscriptions while the
    // message is on its way.
    for (Ear* ear : {&first, &leaver, destroyed.get(), &thrower, &last, &last})
        bus.AddListener("route", ear);

    bus.EmitMessage("route");
    // The leaver and the destroyed ear are skipped, the joiner has to wait for the next message,
    // and last is heard once although it was added twice.
    EXPECT_EQ(mHeard, "az");
    EXPECT_THAT(mLog.TakeErrors(), ElementsAre(HasSubstr("stumble")));

    bus.RemoveListenerAll(&thrower);
    bus.EmitMessage("route");
    // On the second message first adds the joiner again, which has no effect; it is heard once,
    // after last.
    EXPECT_EQ(mHeard, "azazj");
}

TEST_F(Behaviour, ASubscriptionEndsWithItsObject) {
    mTicker.Listen("route", [this](const Value& msg) { mHeard += msg.As<std::string>(); });
    // Hiding the node does not silence the subscription; destroying it does, checked after one
    // step.
    mTicker.GetNode().SetActive(false);
    MessageManager::Instance().EmitMessage("route", "hidden");
    mTicker.GetNode().Destroy();
    mEngine.Step();
    MessageManager::Instance().EmitMessage("route", "gone");
    EXPECT_EQ(mHeard, "hidden");
}

TEST_F(Behaviour, FocusAndQuitAreAnnounced) {
    Spawn("<CommonEvent/>");
    mTicker.Listen(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, Note('h'));
    mTicker.Listen(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, Note('s'));
    mTicker.Listen(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, Note('q'));
    mEngine.SetFocus(false);
    mEngine.SetFocus(true);
    mEngine.Quit();
    EXPECT_EQ(mHeard, "hsq");
}

TEST_F(Behaviour, ValuesAreReadAsWhatTheyHoldAndNothingElse) {
    const auto derived = std::make_shared<AgedPayload>();
    // Holds the same object twice, once typed as itself and once as its base, to show that reading
    // goes by the object's real type.
    const Parameters values{{"int", 3},
                            {"long", std::int64_t{1} << 40},
                            {"enum", ABTestGroup::Test_2},
                            {"text", "abc"},
                            {"list", std::vector{1, 2}},
                            {"derived", derived},
                            {"base", std::shared_ptr<Payload>(derived)},
                            {"plain", std::make_shared<Payload>()},
                            {"null", std::shared_ptr<AgedPayload>()},
                            {"object", &mTicker},
                            {"callback", [](const std::shared_ptr<AgedPayload>& aged) { ++aged->age; }},
                            {"nested", Parameters{{"flag", true}}}};

    EXPECT_EQ(values.As<std::int64_t>("int"), 3);
    EXPECT_EQ(values.As<ABTestGroup>("enum"), ABTestGroup::Test_2);
    EXPECT_EQ(values["text"].Or(""), "abc");
    EXPECT_EQ(values["absent"].Or(5), 5);
    EXPECT_THAT(values.As<std::vector<int>>("list"), ElementsAre(1, 2));
    EXPECT_EQ(values.As<std::shared_ptr<const Payload>>("derived"), derived);
    EXPECT_EQ(values.As<std::shared_ptr<AgedPayload>>("base"), derived);
    EXPECT_EQ(values.As<Ref<CustomBehaviour>>("object"), &mTicker);
    EXPECT_TRUE(values.As<Parameters>("nested").As<bool>("flag"));
    // A null pointer counts as no value. An absent function reads as an empty one, whereas an
    // absent int throws below.
    EXPECT_FALSE(values["null"].HasValue());
    EXPECT_FALSE(values.As<std::function<void()>>("absent"));
    // The parameter may be taken by value or by const reference, but a different parameter list is
    // refused. Calling it changes the shared object itself, so age becomes 1.
    values.As<std::function<void(std::shared_ptr<AgedPayload>)>>("callback")(derived);
    EXPECT_EQ(derived->age, 1);

    // Widening from int to 64 bits works above, but 1 << 40 does not fit an int. An enum is not
    // read as a number, nor a plain Payload as its derived class.
    EXPECT_THROW(values.As<int>("long"), std::invalid_argument);
    EXPECT_THROW(values.As<int>("enum"), std::invalid_argument);
    EXPECT_THROW(values.As<bool>("text"), std::invalid_argument);
    EXPECT_THROW(values.As<int>("absent"), std::invalid_argument);
    EXPECT_THROW(values.As<std::shared_ptr<AgedPayload>>("plain"), std::invalid_argument);
    EXPECT_THROW(values.As<Ref<Node>>("object"), std::invalid_argument);
    EXPECT_THROW(values.As<std::function<void()>>("callback"), std::invalid_argument);
}

} // namespace
} // namespace paddock
