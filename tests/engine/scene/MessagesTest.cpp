/*
 * Covers calling operations by name: sent to an object, up or down the tree, through event
 * bindings, and after a delay. Components publish their operations in Describe, and the arguments
 * given decide which overload of a name runs. The receivers write what reached them to the
 * journal, so its text shows both the overload chosen and the order of delivery. Send returns
 * false when nothing takes the message.
 */
#include "core/diagnostics/Error.h"
#include "engine/scene/BoundEvent.h"
#include "tests/engine/scene/Probe.h"

namespace pelluna {
namespace {

// Bindings give an enum argument by name: "Large" reaches Resize, while "Huge" leaves the binding
// without a receiver.
PELLUNA_ENUM(Size, Small, Large);

struct Letter : Counted {};
struct Parcel : Letter {};

class Mailbox : public Component {
 public:
  static void Describe(Type<Mailbox>& type) {
    using Self = Mailbox;
    type.Operation("Take", Overload<int>(&Self::Take)).Operation("Take", Overload<const String&>(&Self::Take));
    type.Operation("Take", Overload<Ref<Parcel>>(&Self::Take)).Operation("Take", Overload<Ref<Letter>>(&Self::Take));
    type.Operation("Take", Overload<Weak<SceneObject>, Vector3>(&Self::Take));
    type.Operation("Ring", &Self::Ring).Operation("Weigh", &Self::Weigh).Operation("Resize", &Self::Resize);
    type.Operation("Jam", +[](Mailbox&) { throw Error("jammed"); });
  }

  void Take(int number) { Journal::Note(fmt::format("int:{}", number)); }
  void Take(const String& text) { Journal::Note("text:" + text.Str()); }
  void Take(Ref<Letter>) { Journal::Note("letter"); }
  void Take(Ref<Parcel>) { Journal::Note("parcel"); }
  void Take(Weak<SceneObject> from, Vector3 at) {
    Journal::Note(fmt::format("{}@{}", from ? from->Name() : "none", at.y));
  }
  bool Ring() const { return Journal::Note(Object()->Name()), true; }
  void Weigh(float grams) { Journal::Note(fmt::format("float:{}", grams)); }
  void Resize(Size size) { Journal::Note(EnumName(size)); }
};

using MessagesTest = JournalTest;

TEST_F(MessagesTest, OverloadsResolveByArgumentType) {
  const auto box = Spawn<Mailbox>("box")->Object();
  box->Send("Take", 3);
  box->Send("Take", "hello");
  box->Send("Take", New<Letter>());
  // The Ref is typed as Letter but holds a Parcel, and the Parcel overload gets it: what counts is
  // the object, not the declared type.
  box->Send("Take", Ref<Letter>(New<Parcel>()));
  box->Send("Take", box, Vector3(0, 7, 0));
  box->Send("Take", nullptr, Vector3());
  box->Send("Weigh", 2);
  // Ring takes no parameters, so the surplus argument is dropped.
  box->Send("Ring", "ignored");
  EXPECT_EQ(Journal::Take(), "int:3 text:hello letter parcel box@7 none@0 float:2 box");

  // An int widens to float for Weigh, but 2.5 is not cut down to fit the int overload, and a lone
  // object does not match the overload that also wants a Vector3.
  EXPECT_FALSE(box->Send("Take", 2.5f));
  EXPECT_FALSE(box->Send("Take", box));
  EXPECT_FALSE(box->Send("Unknown"));
}

class Turntable : public Component {
 public:
  static void Describe(Type<Turntable>& type) {
    type.Operation("OnTurn", &Turntable::OnTurn).Operation("Count", &Turntable::Count);
    type.Operation("Tally", Overload<>(&Turntable::Tally))
        .Operation("Tally", Overload<Weak<SceneObject>>(&Turntable::Tally));
  }

  void OnTurn(Weak<SceneObject> cell) { Journal::Note(cell ? cell->Name() : "none"); }
  void Count(int times) { Journal::Note(fmt::format("{} times", times)); }
  void Tally() { Journal::Note("tally"); }
  void Tally(Weak<SceneObject> from) { Journal::Note("tally from " + from->Name()); }
};

TEST_F(MessagesTest, AMessageWithoutAnArgumentReachesAHandlerOfOneObjectWithNone) {
  const auto board = Spawn<Turntable>("board")->Object();
  const auto cell = SceneObject::Create("cell", board);
  // The cell has no components, so the message passes through it to the board.
  cell->SendUp("OnTurn");
  cell->SendUp("OnTurn", cell);
  // With both forms registered, the one without parameters wins over passing an empty object.
  board->Send("Tally");
  board->Send("Tally", cell);
  EXPECT_EQ(Journal::Take(), "none cell tally tally from cell");

  // Only objects can be left out.
  EXPECT_FALSE(board->Send("Count"));
  const auto box = Spawn<Mailbox>("box")->Object();
  EXPECT_FALSE(box->Send("Take", box));
  EXPECT_TRUE(box->Send("Take"));
  EXPECT_EQ(Journal::Take(), "letter");
}

TEST_F(MessagesTest, ReachDisabledComponentsButNotInactiveObjects) {
  const auto a = Spawn<Mailbox>("a")->Object();
  const auto b = Spawn<Mailbox>("b", a);
  const auto c = Spawn<Mailbox>("c", b->Object())->Object();
  SpawnInactive<Mailbox>("off", a);
  b->SetEnabled(false);
  c->SendUp("Ring");
  a->SendDown("Ring");
  // Going up starts with the sender, c b a; going down is depth first, a b c. The disabled b
  // answers both times, and "off" stays silent because its object is inactive.
  EXPECT_EQ(Journal::Take(), "c b a a b c");

  a->SendDown("Jam");
  // Each of the three throws separately, so one failure does not keep the message from the rest.
  EXPECT_EQ(TakeCaughtFailures(), 3);
}

TEST_F(MessagesTest, BindingsPassConstantsOrTheEventsValue) {
  const auto box = Spawn<Mailbox>("box");
  const auto gone = Spawn<Mailbox>("gone");
  BoundEvent<float> changed;
  changed.Bind({.component = box, .operation = "Weigh"});
  changed.Bind({.component = gone, .operation = "Ring"});
  // This turns the receiver's object off halfway through the event, yet the bindings after it
  // still arrive.
  changed.Bind({.object = box->Object(), .operation = "SetActive", .constant = "false"});
  // The text of the constant picks the overload: "12" reads as a number and goes to the int one,
  // "twelve" stays text.
  for (const char* constant : {"12", "twelve"})
    changed.Bind({.object = box->Object(), .operation = "Take", .constant = constant});
  changed.Bind({.component = box, .operation = "Resize", .constant = "Large"});
  changed.Add(box, [] { Journal::Note("code"); });
  DestroyNow(gone);

  changed.Raise(0.5f);

  EXPECT_EQ(Journal::Take(), "float:0.5 int:12 text:twelve Large code");
  EXPECT_FALSE(box->Object()->IsActive());
  EXPECT_FALSE((EventBinding{.component = box, .operation = "Resize", .constant = "Huge"}.HasReceiver()));
}

TEST_F(MessagesTest, DelayedCallsSurviveDeactivationButNotDestruction) {
  const auto box = Spawn<Mailbox>("box");
  const auto doomed = Spawn<Mailbox>("doomed");
  box->CallAfter(1, "Ring");
  // Both calls fall due in the 60th frame, as 59 frames make about 0.983 seconds. They run by due
  // time, so this one comes first although it was asked for second.
  box->CallAfter(0.999f, [] { Journal::Note("earlier"); });
  doomed->CallAfter(1, "Ring");
  box->Object()->SetActive(false);
  Destroy(doomed);
  RunFrames(59);
  EXPECT_TRUE(box->IsCallPending("Ring"));
  RunFrames();
  EXPECT_EQ(Journal::Take(), "earlier box");
  EXPECT_FALSE(box->IsCallPending("Ring"));
}

TEST_F(MessagesTest, RepeatingCallsKeepTheBeatUntilCancelled) {
  struct Clock : Component {
    void Tick() { ++ticks; }
    int ticks = 0;
  };
  const auto clock = Spawn<Clock>();
  clock->CallRepeating(0.5f, 0.025f, &Clock::Tick);
  RunSeconds(1.51f);
  // Calls fall at 0.5, 0.525 and so on to 1.5, which is 40 intervals and 41 calls. An interval is
  // one and a half frames, so counting from the frame that ran the last call would stretch it to
  // two and give about 31.
  EXPECT_EQ(clock->ticks, 41);
  clock->CancelCall(&Clock::Tick);
  RunSeconds(1);
  EXPECT_EQ(clock->ticks, 41);
}

}  // namespace
}  // namespace pelluna
