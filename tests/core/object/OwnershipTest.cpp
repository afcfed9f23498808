/*
 * Checks who keeps an object alive and what happens once it is gone. Ref holds its object, Weak
 * watches it, Event does not keep its listeners, and CallbackDelegate keeps its target unless
 * weakened. An object can also be marked destroyed while held: an existing Ref still reaches it,
 * but weak references read as false. Handlers write into Thing::notes, so one string shows which
 * of them ran, in what order and with what value.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "core/diagnostics/Error.h"
#include "core/object/Event.h"
#include "core/object/Ref.h"
#include "tests/support/Failures.h"

namespace pelluna {
namespace {

// Left undefined, so that Thing shows a Ref member compiling with an incomplete type.
struct Undefined;

// Does not derive from Counted; a Ref to it has to keep the whole object behind it.
struct INamed {
  virtual ~INamed() = default;
  virtual std::string Name() const = 0;
};

struct Thing : INamed, Counted {
  using Counted::MarkDestroyed;

  std::string Name() const override { return "thing"; }
  void Note(int number) { notes += std::to_string(number); }
  void Ping() { notes += "!"; }

  std::string notes;
  Ref<Thing> next;
  Ref<Undefined> opaque;
  Event<int> changed;
};

TEST(Ref, EmptyUseThrowsAndNamesTheType) {
  EXPECT_THROW(Ref<Thing>()->Name(), EmptyReferenceError);
  // The sole Ref is a temporary, so the object is gone by the next line.
  const Weak<Thing> gone = New<Thing>();
  try {
    gone->Name();
    FAIL();
  } catch (const DestroyedObjectError& error) {
    EXPECT_NE(std::string(error.what()).find("Thing has been destroyed"), std::string::npos) << error.what();
  }
}

TEST(Ref, AnInterfaceHoldsTheWholeObject) {
  Ref<Thing> thing = New<Thing>();
  const Weak<Thing> weak = thing;
  Ref<INamed> named = static_cast<INamed*>(thing.Get());
  EXPECT_TRUE(named == thing && weak == named && named.As<Thing>() == thing);
  thing = nullptr;
  EXPECT_EQ(named->Name(), "thing");
  named = nullptr;
  EXPECT_FALSE(weak);
}

TEST(Ref, CanBeAssignedFromInsideTheObjectThatItReleases) {
  Ref<Thing> head = New<Thing>();
  head->next = New<Thing>();
  head->next->notes = "second";
  // The right side lives inside the object that this releases, so the new target must be held
  // before the old one goes.
  head = head->next;
  EXPECT_EQ(head->notes, "second");
}

TEST(Weak, IsFalseOnceDestroyedYetStaysUsableAsAKey) {
  const Ref<Thing> thing = New<Thing>();
  const Weak<Thing> weak = thing;
  std::unordered_set<Weak<Thing>> set{weak, New<Thing>()};
  thing->MarkDestroyed();
  EXPECT_TRUE(weak == nullptr && !Weak<Thing>(thing) && !Ref<Thing>(weak));
  EXPECT_EQ(thing->Name(), "thing");
  // Hash and equality must not depend on the object being alive, or erase would miss the entry.
  EXPECT_EQ(set.erase(thing), 1u);
}

TEST(RefDeathTest, ALocalThatEndsWhileHeldStopsTheProgram) {
  // The local is declared last and so ends first, while the Ref still points to it.
  EXPECT_DEATH(
      {
        Ref<Thing> held;
        Thing local;
        held = &local;
      },
      "still held");
}

TEST(Event, KeepsOrderAndDuplicatesAndRemovesOneAtATime) {
  const auto thing = New<Thing>();
  Event<int> event;
  event.Add(thing, &Thing::Note);
  event.Add(thing, &Thing::Ping);
  event.Add(thing, &Thing::Note);
  event.Raise(1);
  // Takes out the later of the two Notes, so the second raise adds 2! and not !2.
  event.Remove(thing, &Thing::Note);
  // The owner is a different Thing, so nothing is removed.
  event.Remove(New<Thing>(), &Thing::Ping);
  event.Raise(2);
  event.RemoveAll(thing);
  event.Raise(3);
  EXPECT_EQ(thing->notes, "1!12!");
}

TEST(Event, RunsOnASnapshot) {
  const auto thing = New<Thing>();
  Event<int> event;
  // Changes made during a raise count from the next one: Note, though removed, still gets the 1,
  // and Ping waits for the second raise.
  event.Add(thing, [&] {
    event.RemoveAll(thing);
    event.Add(thing, &Thing::Ping);
  });
  event.Add(thing, &Thing::Note);
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(thing->notes, "1!");
}

TEST(Event, AHandlerMayDestroyItsOwnerAndTheEvent) {
  Ref<Thing> source = New<Thing>();
  Ref<Thing> listener = New<Thing>();
  const auto bystander = New<Thing>();
  // Drops the last outside Refs to the event's owner and to the handler's own. The raise must keep
  // the listener until this handler returns, and its list of handlers to the end.
  source->changed.Add(listener, [&, self = listener.Get()] {
    source = listener = nullptr;
    self->notes = "still here, and long enough to need the heap";
  });
  // Unlike a handler removed during the raise, one whose owner has died is skipped.
  source->changed.Add(listener, [] { FAIL() << "its owner is gone"; });
  source->changed.Add(bystander, &Thing::Note);
  source->changed.Raise(7);
  EXPECT_EQ(bystander->notes, "7");
}

TEST(Event, AFailingHandlerDoesNotStopTheOthers) {
  const auto thing = New<Thing>();
  Event<int> event;
  event.Add([] { throw Error("broken"); });
  event.Add(thing, &Thing::Note);
  event.Raise(4);
  EXPECT_EQ(thing->notes, "4");
  EXPECT_EQ(TakeCaughtFailures(), 1);
}

TEST(CallbackDelegate, KeepsItsOwnerUnlessWeakened) {
  Ref<Thing> thing = New<Thing>();
  const Weak<Thing> weak = thing;
  CallbackDelegate<int> callback{thing, &Thing::Note};
  thing = nullptr;
  callback(5);
  EXPECT_EQ(weak->notes, "5");
  // Replacing the strong delegate drops the last hold, so the Thing ends here and the next call
  // does nothing.
  callback = callback.Weakly();
  EXPECT_FALSE(weak);
  callback(6);
  EXPECT_THROW(CallbackDelegate<>()(), EmptyReferenceError);
}

}  // namespace
}  // namespace pelluna
