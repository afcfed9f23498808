/*
 * Pins down when component hooks run, in which order, and what happens when a hook changes the
 * tree it is called from. Probes write "<object>.<hook>" to the shared journal and then run any
 * action a test has stored for that hook, which is how tests step in halfway through a walk.
 * Spawning and switching note their hooks at once, while start and update wait for a frame. Taking
 * the journal empties it, so the order of calls and takes matters throughout.
 */
#include <vector>

#include "core/diagnostics/Error.h"
#include "engine/scene/HeldOff.h"
#include "engine/scene/Leaving.h"
#include "tests/engine/scene/Probe.h"

namespace pelluna {
namespace {

using LifecycleTest = JournalTest;

/// A probe that has started, with nothing in the journal.
Weak<Probe> Started(String name, const Weak<SceneObject>& parent = nullptr) {
  const auto probe = Spawn<Probe>(name, parent);
  // This frame also updates probes made earlier, and the take below drops their notes too, so read
  // the journal before calling this.
  RunFrames();
  Journal::Take();
  return probe;
}

class Everything : public Probe {
  void PhysicsStep() override { Note("physics"); }
  void AnimationStep() override { Note("animation"); }
  void LateUpdate() override { Note("late"); }
  void EndOfFrame() override { Note("end"); }
};

TEST_F(LifecycleTest, HooksComeInOrder) {
  const auto probe = Spawn<Everything>("a");
  EXPECT_EQ(Journal::Take(), "a.create a.enable");
  // A step of 0.04 seconds is long enough for two physics steps, both of which come before the
  // update.
  World::Step(0.04f);
  EXPECT_EQ(Journal::Take(), "a.start a.physics a.physics a.update a.animation a.late a.end");
  World::Quit();
  EXPECT_EQ(Journal::Take(), "a.quit a.disable a.destroy");
  EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, CreationWaitsForActivationAndStartForEnabling) {
  const auto probe = SpawnInactive<Probe>("a");
  probe->SetEnabled(false);
  RunFrames();
  EXPECT_EQ(Journal::Take(), "");
  probe->Object()->SetActive(true);
  RunFrames();
  EXPECT_EQ(Journal::Take(), "a.create");
  probe->SetEnabled(true);
  // Start waits for a frame, so a component switched on and off again between frames has not
  // started yet and will do so after a later enable.
  probe->SetEnabled(false);
  RunFrames();
  EXPECT_EQ(Journal::Take(), "a.enable a.disable");
  probe->SetEnabled(true);
  RunFrames();
  EXPECT_EQ(Journal::Take(), "a.enable a.start a.update");

  // Without OnCreate there is nothing to undo, so an object that was never active goes without
  // OnDisable or OnDestroy.
  DestroyNow(SpawnInactive<Probe>("never")->Object());
  EXPECT_EQ(Journal::Take(), "");
}

// Held off, a component keeps the switch that the rest of the game sets meanwhile, and follows it once let go.
TEST_F(LifecycleTest, AComponentHeldOffKeepsItsOwnSwitchForWhenItIsLetGo) {
  const auto probe = Started("a");
  HoldOff(*probe, true);
  // Holding off is a state and not a count: the single release further down undoes both calls, as
  // the enable after SetEnabled(true) shows.
  HoldOff(*probe, true);
  EXPECT_EQ(Journal::Take(), "a.disable");
  EXPECT_TRUE(probe->IsEnabled());
  EXPECT_FALSE(probe->IsActiveAndEnabled());
  probe->SetEnabled(false);
  probe->SetEnabled(true);
  // The last value set while held off is false, so letting go must not enable it.
  probe->SetEnabled(false);
  EXPECT_EQ(Journal::Take(), "");
  HoldOff(*probe, false);
  EXPECT_EQ(Journal::Take(), "");
  EXPECT_FALSE(probe->IsActiveAndEnabled());
  probe->SetEnabled(true);
  EXPECT_EQ(Journal::Take(), "a.enable");

  HoldOff(*probe, true);
  // Switching the object off and on does not end the hold; the enable comes when the hold is
  // released.
  probe->Object()->SetActive(false);
  probe->Object()->SetActive(true);
  EXPECT_EQ(Journal::Take(), "a.disable");
  HoldOff(*probe, false);
  EXPECT_EQ(Journal::Take(), "a.enable");
}

TEST_F(LifecycleTest, ATreeIsCreatedDepthFirstUnlessAnOrderIsFixed) {
  const auto root = SpawnInactive<Probe>("a")->Object();
  Spawn<Probe>("c", Spawn<Probe>("b", root)->Object());
  // The order of -1 puts d ahead of the whole tree, even its own parent a, and holds for start and
  // update as well as for creation. Each component is enabled before the next is created.
  Spawn<Probe>("d", root)->SetCreationOrder(-1);
  root->SetActive(true);
  EXPECT_EQ(Journal::Take(), "d.create d.enable a.create a.enable b.create b.enable c.create c.enable");
  RunFrames();
  EXPECT_EQ(Journal::Take(), "d.start a.start b.start c.start d.update a.update b.update c.update");
}

TEST_F(LifecycleTest, AnObjectThatSwitchesItselfOffInOnCreateIsNotEnabled) {
  const auto probe = SpawnInactive<Probe>("a");
  Spawn<Probe>("b", probe->Object());
  probe->on["create"] = [&] { probe->Object()->SetActive(false); };
  probe->Object()->SetActive(true);
  // Being switched off in a's OnCreate also stops the walk before it reaches the child b.
  EXPECT_EQ(Journal::Take(), "a.create");
  // OnCreate does not run a second time, so the action that switches the object off cannot fire
  // again.
  probe->Object()->SetActive(true);
  EXPECT_EQ(Journal::Take(), "a.enable b.create b.enable");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndSparesChildrenMovedOut) {
  const auto parent = Started("a")->Object();
  const auto leaver = SceneObject::Create("leaver", parent);
  // The Ref keeps the component itself alive past its destruction, so that the test can still ask
  // it for its object.
  const Ref<Probe> held = Started("b", parent);
  Destroy(parent);
  Destroy(parent);
  leaver->SetParent(nullptr);
  EXPECT_EQ(SceneObject::Find("a/b"), held->Object());

  RunFrames();

  EXPECT_EQ(Journal::Take(), "a.update b.update a.disable b.disable a.destroy b.destroy");
  EXPECT_FALSE(parent);
  EXPECT_TRUE(leaver);
  EXPECT_FALSE(held->Object());
  EXPECT_THROW(held->GetComponent<Probe>(), DestroyedObjectError);
}

TEST_F(LifecycleTest, AnOnDestroyCanTakeItsChildrenDownFirst) {
  const auto root = Started("a")->Object();
  const auto child = Started("b", root);
  Started("c", child->Object());
  Started("d", root);
  // The whole tree is disabled before the first OnDestroy, so the nested call has just the destroy
  // hooks left to run. They finish before "a.after", and the outer walk must not run them again.
  root->GetComponent<Probe>()->on["destroy"] = [&] {
    root->DestroyChildrenNow();
    Journal::Note("a.after");
  };

  DestroyNow(root);

  EXPECT_EQ(Journal::Take(), "a.disable b.disable c.disable d.disable a.destroy b.destroy c.destroy d.destroy a.after");
  EXPECT_FALSE(root);
  EXPECT_FALSE(child);
  RunFrames();
  EXPECT_EQ(Journal::Take(), "");
}

TEST_F(LifecycleTest, OneComponentOrADelayedObjectCanBeDestroyed) {
  const auto probe = Started("a");
  const auto object = probe->Object();
  Destroy(probe);
  // One second is 60 frames: after 59 the object is still there, though without its component, and
  // the next frame takes it.
  Destroy(object, 1);
  RunFrames(59);
  EXPECT_EQ(Journal::Take(), "a.update a.disable a.destroy");
  EXPECT_FALSE(object->GetComponent<Component>());
  RunFrames();
  EXPECT_FALSE(object);
}

// A registry of one a kind asks whether its holder is on its way out, also from the last hooks of another that goes in
// the same frame.
TEST_F(LifecycleTest, AComponentIsLeavingFromItsDestructionUntilItHasGone) {
  const auto place = Started("place");
  const auto stays = Started("stays");
  const auto alone = Started("alone", place->Object());
  const auto withObject = Started("withObject", place->Object());
  EXPECT_FALSE(IsLeaving(*alone));
  Destroy(alone);
  Destroy(withObject->Object());
  EXPECT_TRUE(IsLeaving(*alone));
  // Nothing was destroyed but its object, which is enough to make the component count as leaving.
  EXPECT_TRUE(IsLeaving(*withObject));
  EXPECT_FALSE(IsLeaving(*place));
  EXPECT_FALSE(IsLeaving(*stays));

  // Two that go by themselves in one frame: the first to go still sees the second leave.
  const auto second = Started("second");
  // Spawned after second but destroyed ahead of it, so the hook looks at second while that still
  // exists.
  const auto first = Started("first");
  std::vector<bool> seen;
  first->on["destroy"] = [&] { seen = {IsLeaving(*first), IsLeaving(*second), IsLeaving(*stays)}; };
  Destroy(first);
  Destroy(second);
  RunFrames();
  EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
  Journal::Take();
}

TEST_F(LifecycleTest, AnyHookMayDestroyItsWholeTreeAtOnce) {
  for (const std::string hook : {"create", "enable", "start", "update", "disable", "destroy"}) {
    const auto root = SpawnInactive<Probe>("root")->Object();
    const auto probe = Spawn<Probe>("a", root);
    Spawn<Probe>("b", root);
    probe->on[hook] = [&] { DestroyNow(root); };
    root->SetActive(true);
    RunFrames();
    // The disable and destroy hooks have not fired by now, so this sets them off. For the other
    // hooks the tree is already gone, the probe is empty, and null is passed, which must do
    // nothing.
    DestroyNow(probe ? probe->Object() : nullptr);

    EXPECT_FALSE(root) << hook;
    const std::string journal = Journal::Take();
    EXPECT_NE(journal.find("a.destroy"), std::string::npos) << hook;
    // The first and the last match are the same, so OnDestroy ran exactly once.
    EXPECT_EQ(journal.find("a.destroy"), journal.rfind("a.destroy")) << hook;
    RunFrames();
    EXPECT_EQ(Journal::Take(), "") << hook;
  }
}

TEST_F(LifecycleTest, TheUpdateWalkFollowsChangesMadeDuringIt) {
  const auto first = Started("a");
  const auto second = Started("b");
  Started("c");
  first->on["update"] = [&] {
    // Lets the action do its work in the first frame and nothing in the second.
    if (!second->IsEnabled()) return;
    second->SetEnabled(false);
    Spawn<Probe>("d");
  };
  RunFrames();
  // b is passed over in the very walk that disabled it, while d starts in this frame but gets its
  // first update in the next.
  EXPECT_EQ(Journal::Take(), "a.update b.disable d.create d.enable c.update d.start");
  RunFrames();
  EXPECT_EQ(Journal::Take(), "a.update c.update d.update");
}

TEST_F(LifecycleTest, AFailingHookEndsOnlyItself) {
  // Calling through an empty Weak throws; the failure is caught and counted, and b still gets its
  // update.
  Started("a")->on["update"] = [] { Weak<SceneObject>()->SetActive(true); };
  Spawn<Probe>("b");
  RunFrames();
  EXPECT_EQ(Journal::Take(), "b.create b.enable b.start a.update b.update");
  EXPECT_EQ(TakeCaughtFailures(), 1);
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentDisables) {
  const auto off = SceneObject::Create();
  off->SetActive(false);
  const auto object = Started("a")->Object();
  object->SetParent(off);
  EXPECT_EQ(Journal::Take(), "a.disable");
  object->SetParent(nullptr);
  EXPECT_EQ(Journal::Take(), "a.enable");
}

TEST_F(LifecycleTest, ClocksFollowScaleAndCap) {
  Time::SetScale(0);
  Spawn<Everything>("a");
  World::Step(0.1f);
  EXPECT_EQ(Journal::Take().find("physics"), std::string::npos);
  Time::SetScale(2);
  World::Step(5);
  // The cap applies before the scale, so game time grows by twice the longest frame, while real
  // time takes the full 0.1 + 5 seconds.
  EXPECT_FLOAT_EQ(Time::Now(), 2 * Time::kLongestFrame);
  EXPECT_FLOAT_EQ(Time::Real(), 5.1f);
  EXPECT_NEAR(Time::PhysicsNow(), 0.66f, 1e-4f);
}

TEST_F(LifecycleTest, AResetLeavesNothingBehind) {
  const int64_t before = Counted::LiveCount();
  {
    const auto probe = Started("a");
    probe->Object()->KeepAcrossScenes();
    probe->CallAfter(5, [] {});
    // Spawns during the reset itself, so the reset has to remove what is created while it
    // destroys.
    probe->on["destroy"] = [] { Spawn<Probe>("late"); };
    Destroy(Spawn<Probe>()->Object(), 5);
  }
  World::Reset();
  EXPECT_EQ(Counted::LiveCount(), before);
  EXPECT_EQ(Time::FrameCount(), 0);
}

}  // namespace
}  // namespace pelluna
