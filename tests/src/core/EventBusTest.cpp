/*
 * Checks who receives a raised record, in what order, and what happens when receivers join, leave,
 * vanish or throw meanwhile. Most tests make named receivers on demand, register them, raise a
 * Ping and compare the shared log with an expected list. Reactions attached to the receivers act
 * in the middle of a raise, which is how nesting and changes to the tables are provoked. The rule
 * behind many of the expected lists is that leaving counts at once, while joining waits until no
 * raise of that record type is running.
 */
#include "src/core/EventBus.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "tests/src/core/DeliveryOrder.h"

namespace Code::Tests {
namespace {

using Core::EventBus;
using Core::IEvent;

// The value is copied with the record, while the pointer's target is shared between the copies;
// the copy test needs both kinds of field.
struct Ping : Core::Event<Ping> {
    int value;
    std::shared_ptr<std::vector<int>> shared;

    explicit Ping(int value, std::shared_ptr<std::vector<int>> shared = nullptr)
        : value(value), shared(std::move(shared)) {}
};

// A second record type, used to show that registrations and raises of one type leave the other
// alone.
struct Pong : Core::Event<Pong> {};

// A bus with named recording receivers made on demand.
class BusFixture : public ::testing::Test {
protected:
    // The same name gives the same receiver until Destroy; after that the name makes a new object.
    // Reactions can therefore ask for a receiver that does not exist yet.
    RecordingReceiver& R(const std::string& name) {
        auto& slot = receivers_[name];
        if (!slot) slot = std::make_unique<RecordingReceiver>(log, name);
        return *slot;
    }
    // Destroys the receiver without unregistering it, so the bus is left with an entry whose
    // receiver is gone.
    void Destroy(const std::string& name) { receivers_.erase(name); }
    std::vector<Delivery> Raised(const Ping& ping = Ping(0)) {
        // Clearing first limits the result to this raise, including the records that reactions
        // raise inside it.
        log.Clear();
        bus.Raise(ping);
        return log.Entries();
    }

    EventBus bus;
    DeliveryLog log;

private:
    // Declared last and so destroyed first: the receivers refer to the log, which has to outlive
    // them. The bus is then left with entries of gone receivers, which it has to tolerate.
    std::map<std::string, std::unique_ptr<RecordingReceiver>> receivers_;
};

// --- order ---------------------------------------------------------------------------------

struct OrderCase {
    const char* what;
    // Name and priority, in the order of registration. A repeated name registers the same receiver
    // again.
    std::vector<std::pair<std::string, int32_t>> registrations;
    std::vector<std::string> expected;
};

TEST_F(BusFixture, DeliversByPriorityThenRegistrationOrder) {
    // Lower numbers go first, and equal ones keep the order of registration. In the first row B
    // and C at 0 come before A at 5. In the row that repeats A at 10, A stays at 0; had it moved,
    // the result would be B, A.
    const std::vector<OrderCase> cases = {
        {"5, 0, 0", {{"A", 5}, {"B", 0}, {"C", 0}}, {"B", "C", "A"}},
        {"negative first", {{"A", 0}, {"B", -3}, {"C", 10}}, {"B", "A", "C"}},
        {"used priorities", {{"P100", 100}, {"P20", 20}, {"P1", 1}, {"P5", 5}, {"P0", 0}, {"P3", 3}, {"P10", 10}},
         {"P0", "P1", "P3", "P5", "P10", "P20", "P100"}},
        {"duplicate at another priority keeps the first", {{"A", 0}, {"B", 5}, {"A", 10}}, {"A", "B"}},
        {"duplicate at the same priority keeps its place", {{"A", 0}, {"B", 0}, {"A", 0}}, {"A", "B"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row has its own bus, log and receivers, so no registration carries over to the next
        // row.
        EventBus fresh;
        DeliveryLog caseLog;
        std::map<std::string, std::unique_ptr<RecordingReceiver>> made;
        for (const auto& [name, priority] : c.registrations) {
            auto& r = made[name];
            if (!r) r = std::make_unique<RecordingReceiver>(caseLog, name);
            r->Listen<Ping>(fresh, priority);
        }
        fresh.Raise(Ping(1));
        std::vector<Delivery> expected;
        for (const std::string& name : c.expected) expected.push_back(Got<Ping>(name));
        EXPECT_EQ(caseLog.Entries(), expected);
    }
}

TEST_F(BusFixture, RegisteringAgainAfterUnregisteringGoesToTheEnd) {
    R("A").Listen<Ping>(bus);
    R("B").Listen<Ping>(bus);
    // Leaving gives up the place: B is now first, and A joins behind it at the same priority.
    bus.Unregister<Ping>(&R("A"));
    R("A").Listen<Ping>(bus);
    EXPECT_EQ(Raised(), (std::vector{Got<Ping>("B"), Got<Ping>("A")}));
}

TEST_F(BusFixture, OneReceiverGetsEachRegisteredTypeThroughOneOperation) {
    R("A").Listen<Ping>(bus).Listen<Pong>(bus);
    R("B").Listen<Pong>(bus);
    bus.Raise(Ping(1));
    bus.Raise(Pong());
    EXPECT_EQ(log.Entries(), (std::vector{Got<Ping>("A"), Got<Pong>("A"), Got<Pong>("B")}));
}

TEST_F(BusFixture, UnregisteringIsPerTypeAndToleratesStrangers) {
    R("A").Listen<Ping>(bus).Listen<Pong>(bus);
    bus.Unregister<Ping>(&R("A"));
    bus.Unregister<Ping>(&R("A"));     // no longer registered
    bus.Unregister<Pong>(&R("B"));     // never registered
    // A null receiver is accepted and ignored.
    bus.Unregister<Ping>(nullptr);
    EXPECT_TRUE(Raised().empty());
    bus.Raise(Pong());
    // Raised cleared the log before its empty Ping raise, so the Pong is the only entry, and it
    // shows that A kept its other registration.
    EXPECT_EQ(log.Entries(), (std::vector{Got<Pong>("A")}));

    // Registering for a type again after its last receiver left works as the first time did.
    R("B").Listen<Ping>(bus, 3);
    EXPECT_EQ(Raised(), (std::vector{Got<Ping>("B")}));
}

TEST_F(BusFixture, RaiseWithoutReceiversDoesNothing) {
    EXPECT_NO_THROW(bus.Raise(Pong()));
    EXPECT_TRUE(log.Entries().empty());
}

// --- copies --------------------------------------------------------------------------------

TEST_F(BusFixture, EachReceiverGetsItsOwnCopyOfTheRecordsFields) {
    std::vector<int> seen;
    R("A").Listen<Ping>(bus).reaction = [&](IEvent& e) {
        Ping* ping = e.As<Ping>();
        ASSERT_NE(ping, nullptr);
        seen.push_back(ping->value);
        // Changes only A's copy: B still reads 5, and so does the raiser's own record after the
        // raise.
        ping->value = 99;
        // Goes through the copied pointer into the one list, so B and the raiser both see the 7.
        ping->shared->push_back(7);
    };
    R("B").Listen<Ping>(bus).reaction = [&](IEvent& e) {
        seen.push_back(e.As<Ping>()->value);
        // The list the record refers to is the raiser's own, shared with every receiver.
        EXPECT_EQ(*e.As<Ping>()->shared, std::vector<int>{7});
    };
    auto list = std::make_shared<std::vector<int>>();
    const Ping ping(5, list);
    bus.Raise(ping);
    EXPECT_EQ(seen, (std::vector{5, 5}));
    EXPECT_EQ(ping.value, 5);
    EXPECT_EQ(*list, std::vector<int>{7});
}

// --- nesting -------------------------------------------------------------------------------

TEST_F(BusFixture, NestedRaisesFinishBeforeTheOuterRaiseGoesOn) {
    // Raise returns only after all receivers of the inner record have run, so P1 and P2 come
    // between A and B even though B was already due.
    R("A").Listen<Ping>(bus).reaction = [&](IEvent&) { bus.Raise(Pong()); };
    R("B").Listen<Ping>(bus, 1);
    R("P1").Listen<Pong>(bus);
    R("P2").Listen<Pong>(bus, 2);
    EXPECT_EQ(Raised(), (std::vector{Got<Ping>("A"), Got<Pong>("P1"), Got<Pong>("P2"), Got<Ping>("B")}));
}

TEST_F(BusFixture, ARaiseOfTheSameTypeNestsToo) {
    std::vector<std::string> seen;
    R("A").Listen<Ping>(bus).reaction = [&](IEvent& e) {
        seen.push_back("A" + std::to_string(e.As<Ping>()->value));
        // Only the first value raises again, which keeps the nesting from going on without end. A1
        // raises 2, A2 and B2 finish, and then the outer raise goes on with B1.
        if (e.As<Ping>()->value == 1) bus.Raise(Ping(2));
    };
    R("B").Listen<Ping>(bus, 5).reaction = [&](IEvent& e) {
        seen.push_back("B" + std::to_string(e.As<Ping>()->value));
    };
    bus.Raise(Ping(1));
    EXPECT_EQ(seen, (std::vector<std::string>{"A1", "A2", "B2", "B1"}));
}

// --- changes during a raise ----------------------------------------------------------------

// A change made by a receiver while its record type is being raised. Receivers A and B share
// priority 0, C sits at 5; A makes the change during the first raise.
struct ChangeCase {
    // Also becomes the test's name, so it has to be unique and made of letters and digits.
    const char* what;
    // Gets the bus and a lookup that returns the receiver of a given name, making it if needed.
    std::function<void(EventBus&, std::function<RecordingReceiver&(const std::string&)>)> change;
    std::vector<std::string> duringTheRaise;
    std::vector<std::string> nextRaise;
};

// Names the row in test listings.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.what; }

class ChangeDuringARaise : public BusFixture, public ::testing::WithParamInterface<ChangeCase> {
protected:
    // Turns plain names into the Ping deliveries they stand for, so the rows can stay short.
    static std::vector<Delivery> Pings(const std::vector<std::string>& names) {
        std::vector<Delivery> out;
        for (const auto& name : names) out.push_back(Got<Ping>(name));
        return out;
    }
};

TEST_P(ChangeDuringARaise, TakesEffectWithoutChangingTheWalk) {
    R("A").Listen<Ping>(bus, 0);
    R("B").Listen<Ping>(bus, 0);
    R("C").Listen<Ping>(bus, 5);
    bool once = true;
    R("A").reaction = [&](IEvent&) {
        // The flag is cleared before the change runs, so the change happens once in total, even
        // when it raises a nested Ping that comes back to A.
        if (!std::exchange(once, false)) return;
        GetParam().change(bus, [this](const std::string& name) -> RecordingReceiver& { return R(name); });
    };
    EXPECT_EQ(Raised(), Pings(GetParam().duringTheRaise));
    // The second raise starts with no raise running, so it shows the tables after waiting joins
    // have been let in.
    EXPECT_EQ(Raised(), Pings(GetParam().nextRaise));
}

// Each row gives the change, the deliveries of the raise it happens in and those of the next
// raise. The lookup arrives as an auto parameter, so its result depends on a template argument and
// Listen needs the template keyword.
INSTANTIATE_TEST_SUITE_P(
    Bus, ChangeDuringARaise,
    ::testing::Values(
        ChangeCase{"JoiningTheBucketBeingDeliveredWaitsForTheNextRaise",
                   [](EventBus& bus, auto r) { r("New").template Listen<Ping>(bus, 0); },
                   {"A", "B", "C"}, {"A", "B", "New", "C"}},
        ChangeCase{"JoiningABucketNotReachedYetWaitsForTheNextRaise",
                   [](EventBus& bus, auto r) { r("New").template Listen<Ping>(bus, 5); },
                   {"A", "B", "C"}, {"A", "B", "C", "New"}},
        ChangeCase{"JoiningANewPriorityWaitsForTheNextRaise",
                   [](EventBus& bus, auto r) { r("New").template Listen<Ping>(bus, 3); },
                   {"A", "B", "C"}, {"A", "B", "New", "C"}},
        ChangeCase{"ADuplicateIsRefusedSilently",
                   [](EventBus& bus, auto r) { r("B").template Listen<Ping>(bus, 3); },
                   {"A", "B", "C"}, {"A", "B", "C"}},
        ChangeCase{"LeavingTheBucketBeingDeliveredHearsNothingMore",
                   [](EventBus& bus, auto r) { bus.Unregister<Ping>(&r("B")); },
                   {"A", "C"}, {"A", "C"}},
        ChangeCase{"LeavingEmptiesABucketNotReachedYet",
                   [](EventBus& bus, auto r) { bus.Unregister<Ping>(&r("C")); },
                   {"A", "B"}, {"A", "B"}},
        ChangeCase{"TheDeliveredReceiverLeavingItself",
                   [](EventBus& bus, auto r) { bus.Unregister<Ping>(&r("A")); },
                   {"A", "B", "C"}, {"B", "C"}},
        ChangeCase{"JoiningAndLeavingInOneRaiseNeverJoins",
                   [](EventBus& bus, auto r) {
                       r("New").template Listen<Ping>(bus, 0);
                       // Leaving also cancels a join that is still waiting; otherwise New would
                       // turn up in the next raise.
                       bus.Unregister<Ping>(&r("New"));
                   },
                   {"A", "B", "C"}, {"A", "B", "C"}},
        ChangeCase{"LeavingAndJoiningAgainGoesToTheEnd",
                   [](EventBus& bus, auto r) {
                       // B leaves at once, but its new registration waits, so the running raise
                       // does not reach it at either priority. Afterwards it stands behind C at 5.
                       bus.Unregister<Ping>(&r("B"));
                       r("B").template Listen<Ping>(bus, 5);
                   },
                   {"A", "C"}, {"A", "C", "B"}},
        ChangeCase{"ANestedRaiseOfTheSameTypeDoesNotYetReachTheNewcomer",
                   [](EventBus& bus, auto r) {
                       r("New").template Listen<Ping>(bus, 0);
                       // A gets the outer record, then A, B and C get the nested one, then the
                       // outer raise goes on with B and C. The end of the nested raise does not
                       // let New in, or the outer walk would meet it after B.
                       bus.Raise(Ping(2));
                   },
                   {"A", "A", "B", "C", "B", "C"}, {"A", "B", "New", "C"}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.what); });

TEST_F(BusFixture, ChangesMadeDuringARaiseThatFailsStillTakeEffect) {
    R("A").Listen<Ping>(bus, 0);
    R("B").Listen<Ping>(bus, 0);
    R("A").reaction = [&](IEvent&) {
        R("New").Listen<Ping>(bus, 0);
        bus.Unregister<Ping>(&R("B"));
        // Thrown after both changes were asked for: the waiting join has to be carried out while
        // the exception unwinds, or New would be lost.
        throw std::runtime_error("boom");
    };
    EXPECT_THROW(bus.Raise(Ping(1)), std::runtime_error);
    // Without this the next raise would throw again.
    R("A").reaction = nullptr;
    EXPECT_EQ(Raised(), (std::vector{Got<Ping>("A"), Got<Ping>("New")}));
}

TEST_F(BusFixture, AppendToABucketAlreadyPassedWaitsForTheNextRaise) {
    // Abilities built at priority 1 of a unit's announcement register for it at priority 0.
    R("System").Listen<Ping>(bus, 0);
    // Priority 0 has already been served when Builder runs, so Ability first hears the second
    // raise. Builder reacts in that raise too, and its repeated registration is ignored as a
    // duplicate.
    R("Builder").Listen<Ping>(bus, 1).reaction = [&](IEvent&) { R("Ability").Listen<Ping>(bus, 0); };
    EXPECT_EQ(Raised(), (std::vector{Got<Ping>("System"), Got<Ping>("Builder")}));
    EXPECT_EQ(Raised(),
              (std::vector{Got<Ping>("System"), Got<Ping>("Ability"), Got<Ping>("Builder")}));
}

TEST_F(BusFixture, OtherTypesChangeFreelyDuringARaise) {
    R("P").Listen<Pong>(bus);
    R("A").Listen<Ping>(bus).reaction = [&](IEvent&) {
        R("New").Listen<Pong>(bus, 7);  // a new bucket of another type
        bus.Unregister<Pong>(&R("P"));
        // No Pong raise was running when its tables changed, so both changes already hold here:
        // New hears the record and P does not, although a Ping raise is still open.
        bus.Raise(Pong());
    };
    EXPECT_EQ(Raised(), (std::vector{Got<Ping>("A"), Got<Pong>("New")}));
}

// --- receivers that are gone ---------------------------------------------------------------

TEST_F(BusFixture, AGoneReceiverIsSkippedAndDoesNotBlockOthers) {
    R("A").Listen<Ping>(bus);
    R("B").Listen<Ping>(bus);
    R("C").Listen<Ping>(bus);
    // The entry of B stays in the table, so the walk has to notice that its receiver is gone
    // before calling it.
    Destroy("B");
    EXPECT_EQ(Raised(), (std::vector{Got<Ping>("A"), Got<Ping>("C")}));
    // The new object may even get the old one's address, so the stale entry must not make it look
    // like a duplicate; it joins at the end.
    R("B").Listen<Ping>(bus);  // a new object of the same name is a new receiver
    EXPECT_EQ(Raised(), (std::vector{Got<Ping>("A"), Got<Ping>("C"), Got<Ping>("B")}));
}

TEST_F(BusFixture, AReceiverDestroyedDuringTheRaiseIsSkippedLaterInIt) {
    // B is next in the bucket being walked, so its liveness has to be checked just before its turn
    // and not once at the start of the raise.
    R("A").Listen<Ping>(bus).reaction = [&](IEvent&) { Destroy("B"); };
    R("B").Listen<Ping>(bus);
    R("C").Listen<Ping>(bus, 1);
    EXPECT_EQ(Raised(), (std::vector{Got<Ping>("A"), Got<Ping>("C")}));
}

TEST_F(BusFixture, AGoneReceiverIsPurgedOnlyOnceNoRaiseOfItsTypeRuns) {
    R("A").Listen<Ping>(bus);
    R("B").Listen<Ping>(bus);
    // A weak pointer watches the life record without keeping it alive. Once B is destroyed, the
    // record lasts only as long as the bus holds the entry, so its expiry marks the purge.
    std::weak_ptr<engine::Life> lifeOfB = R("B").GetReceiverLife();
    bool keptDuringRaise = false;
    R("A").reaction = [&](IEvent& e) {
        // The nested Ping 2 comes through here as well and must not destroy or raise again.
        if (e.As<Ping>()->value != 1) return;
        Destroy("B");
        bus.Raise(Ping(2));  // a nested raise ends, the outer one still walks the bucket
        // Read after the nested raise has ended but inside the outer one: the entry has to be
        // there still, because the outer walk is using its bucket.
        keptDuringRaise = !lifeOfB.expired();
    };
    bus.Raise(Ping(1));
    EXPECT_TRUE(keptDuringRaise);
    // The end of the outermost raise is the point where the entry is dropped.
    EXPECT_TRUE(lifeOfB.expired());
}

TEST_F(BusFixture, AGoneReceiverIsPurgedAtTheNextRegistration) {
    R("A").Listen<Ping>(bus);
    std::weak_ptr<engine::Life> lifeOfA = R("A").GetReceiverLife();
    Destroy("A");
    // Destroying a receiver does not tell the bus, so with no raise since then the entry is still
    // held.
    EXPECT_FALSE(lifeOfA.expired());
    R("B").Listen<Ping>(bus);
    EXPECT_TRUE(lifeOfA.expired());
}

// An engine object that listens: the bus follows the object's own liveness.
class ListeningObject : public engine::Object, public Core::IBaseEventReceiver {
public:
    // Hands the object's own life to the receiver part, so both share one liveness. The engine
    // object has to stay the first base, because GetLife is called on it while the second base is
    // being built.
    ListeningObject() : IBaseEventReceiver(GetLife()) {}
    void OnEvent(IEvent&) override { ++calls; }
    // Marks the object dead while its memory stays valid, so the test can show that the bus goes
    // by the mark.
    void DestroyNow() { MarkDead(); }
    int calls = 0;
};

TEST_F(BusFixture, AnEngineObjectIsSkippedOnceTheEngineDestroysIt) {
    ListeningObject object;
    bus.Register<Ping>(&object);
    bus.Raise(Ping(1));
    object.DestroyNow();
    bus.Raise(Ping(2));
    // Only the raise before the mark was delivered.
    EXPECT_EQ(object.calls, 1);
}

// --- failures ------------------------------------------------------------------------------

TEST_F(BusFixture, AReceiversFailureReachesTheRaiserAndStopsTheRaise) {
    R("A").Listen<Ping>(bus);
    // The receiver notes the delivery before it runs its reaction, so B is in the log although it
    // throws.
    R("B").Listen<Ping>(bus).reaction = [](IEvent&) { throw std::runtime_error("receiver failed"); };
    R("C").Listen<Ping>(bus, 1);
    try {
        bus.Raise(Ping(1));
        FAIL() << "the failure did not reach the raiser";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "receiver failed");
    }
    // C at priority 1 comes after the failure and is never reached.
    EXPECT_EQ(log.Entries(), (std::vector{Got<Ping>("A"), Got<Ping>("B")}));

    // The tables are as before and no raise is left marked as running.
    R("B").reaction = nullptr;
    EXPECT_EQ(Raised(), (std::vector{Got<Ping>("A"), Got<Ping>("B"), Got<Ping>("C")}));
    // A priority not used before needs a new bucket, which shows that the table can still grow
    // after the failure.
    EXPECT_NO_THROW(R("D").Listen<Ping>(bus, 42));
}

TEST_F(BusFixture, AFailureInANestedRaiseUnwindsBothRaises) {
    R("A").Listen<Ping>(bus).reaction = [&](IEvent&) { bus.Raise(Pong()); };
    R("P").Listen<Pong>(bus).reaction = [](IEvent&) { throw std::runtime_error("inner"); };
    // The exception leaves the Pong raise, passes through A's reaction and leaves the Ping raise
    // too.
    EXPECT_THROW(bus.Raise(Ping(1)), std::runtime_error);
    R("P").reaction = nullptr;
    // Both record types have to accept new priorities afterwards, since both raises were cut
    // short.
    EXPECT_NO_THROW(R("Q").Listen<Pong>(bus, 9));
    EXPECT_NO_THROW(R("B").Listen<Ping>(bus, 9));
}

// --- watching deliveries ----------------------------------------------------------------------

TEST_F(BusFixture, AWatchSeesEveryDeliveryInOrderNestedOnesIncluded) {
    // Keeps no log of its own, so the deliveries compared below come from the watch alone.
    struct Plain : Core::IBaseEventReceiver {
        std::function<void()> react;
        void OnEvent(IEvent&) override {
            if (react) react();
        }
    } stats, state, spawner, stranger;
    // Registered before stats but at a later priority, so the order seen cannot come from the
    // order of registration.
    bus.Register<Ping>(&state, 1);
    bus.Register<Ping>(&stats, 0);
    bus.Register<Pong>(&spawner, 0);
    bus.Register<Pong>(&stranger, 4);
    stats.react = [&] { bus.Raise(Pong()); };

    // Takes the bus's observer slot until the end of the scope, where its destructor clears it.
    // The receivers need no change to be watched.
    DeliveryWatch watch(bus);
    watch.NameType<Ping>();
    watch.NameType<Pong>();
    watch.Name(&stats, "StatsSystem");
    watch.Name(&state, "UnitStateSystem");
    watch.Name(&spawner, "SpawnSystem");
    // The stranger was given no name, so it appears as "?". Its nested Pong still stands between
    // the two Ping deliveries.
    bus.Raise(Ping(1));
    EXPECT_EQ(watch.Entries(), (std::vector{Got<Ping>("StatsSystem"), Got<Pong>("SpawnSystem"),
                                            Got<Pong>("?"), Got<Ping>("UnitStateSystem")}));
}

}  // namespace
}  // namespace Code::Tests
