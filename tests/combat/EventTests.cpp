/*
 * Checks how an EventComponent files its listeners under event names and in which order it calls
 * them. The handlers of a test append to one journal vector that they hold by reference, so its
 * lines stand in call order and a whole-list match proves both who was called and when. A
 * handler's optional onCall then changes the dispatcher or throws in the middle of a trigger,
 * which shows what the walk over the listeners withstands.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/events/EventComponent.h"

namespace paddock::inline Velmo::Combat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Heard : TriggerDataBase {
    int value = 0;
};

/// Notes each call in a shared journal, and may act on the dispatcher while it is called.
struct Handler : IEventHandler {
    Handler(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(journal) {}
    void EventHandler(std::string_view eventType, TriggerDataBase* data) override {
        // The cast is unchecked, so whatever a test triggers must point to a Heard. The line is
        // written before onCall runs, which is why a handler that throws has still left its mark.
        journal.push_back(name + " " + std::string(eventType) + " " + std::to_string(static_cast<Heard*>(data)->value));
        if (onCall)
            onCall();
    }
    std::string name;
    std::vector<std::string>& journal;
    std::function<void()> onCall;
};

TEST(EventTest, HandlersAreCalledNewestFirstOncePerNameWithTheTriggersData) {
    std::vector<std::string> journal;
    EventComponent events;
    Handler first("first", journal), second("second", journal), third("third", journal);
    // The second handler is added twice. The repeat neither doubles it nor moves it to the front,
    // or the journal would open with "second" instead of "third".
    for (Handler* handler : {&first, &second, &third, &second})
        events.AddListener("PostReceiveDamage", handler);
    events.AddListener("Dead", &first);
    Heard data;
    data.value = 7;
    events.TriggerEvent("PostReceiveDamage", &data);
    events.TriggerEvent("Dead", &data);
    events.TriggerEvent("Never", &data);
    EXPECT_THAT(journal, ElementsAre("third PostReceiveDamage 7", "second PostReceiveDamage 7",
                                     "first PostReceiveDamage 7", "first Dead 7"));

    journal.clear();
    events.RemoveListener("PostReceiveDamage", &third);
    events.RemoveListener("Never", &third);
    events.RemoveAllListener(&first);
    events.TriggerEvent("PostReceiveDamage", &data);
    events.TriggerEvent("Dead", &data);
    EXPECT_THAT(journal, ElementsAre("second PostReceiveDamage 7"));
    // Removing the last listener of an event empties its list but leaves the key in the map.
    EXPECT_TRUE(events.mListen.contains("Dead"));
    EXPECT_THAT(events.mListen.at("Dead"), IsEmpty());
}

TEST(EventTest, ChangesDuringATriggerDisturbNeitherItNorTheNext) {
    std::vector<std::string> journal;
    EventComponent events;
    Handler first("first", journal), second("second", journal), late("late", journal), leaving("leaving", journal);
    events.AddListener("Hit", &first);
    events.AddListener("Hit", &second);
    events.AddListener("Hit", &leaving);
    // The callback changes the list being walked and also adds an event name that was not there
    // before. The running trigger still reaches second and first and skips late, which is heard
    // from the next trigger on.
    leaving.onCall = [&] {
        events.RemoveAllListener(&leaving);
        events.AddListener("Hit", &late);
        events.AddListener("Other", &late);
    };
    Heard data;
    events.TriggerEvent("Hit", &data);
    EXPECT_THAT(journal, ElementsAre("leaving Hit 0", "second Hit 0", "first Hit 0"));
    journal.clear();
    events.TriggerEvent("Hit", &data);
    EXPECT_THAT(journal, ElementsAre("late Hit 0", "second Hit 0", "first Hit 0"));
}

TEST(EventTest, AFailingHandlerStopsTheTriggerAndReachesTheCaller) {
    std::vector<std::string> journal;
    EventComponent events;
    Handler first("first", journal), failing("failing", journal);
    failing.onCall = [] { throw std::runtime_error("handler"); };
    events.AddListener("Hit", &first);
    events.AddListener("Hit", &failing);
    Heard data;
    EXPECT_THROW(events.TriggerEvent("Hit", &data), std::runtime_error);
    // Newest first puts the failing handler ahead, so its exception leaves before first is
    // reached.
    EXPECT_THAT(journal, ElementsAre("failing Hit 0"));
}

} // namespace
} // namespace paddock::inline Velmo::Combat
