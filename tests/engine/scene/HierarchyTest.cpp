/*
 * Exercises the object tree: searching it, ordering siblings, reparenting, and telling components
 * about changes. Most results are read as strings, either one-letter object names joined in the
 * order found or the words that Listener puts in the shared journal. Taking the journal also
 * empties it, so each expectation covers what happened since the last one.
 */
#include "core/diagnostics/Error.h"
#include "tests/engine/scene/Probe.h"

namespace pelluna {
namespace {

struct IMarked {
  virtual ~IMarked() = default;
};

class Marked : public Component, public IMarked {};

class Listener : public Component {
  void OnTransformChanged() override { Journal::Note("pose"); }
  void OnParentChanged() override { Journal::Note("parent"); }
  void OnChildrenChanged() override { Journal::Note("children"); }
};

std::string Names(const std::vector<Weak<SceneObject>>& objects) {
  std::string names;
  for (const auto& object : objects) names += object->Name().Str();
  return names;
}

std::string Names(const std::vector<Weak<IMarked>>& found) {
  std::string names;
  // IMarked knows nothing of objects, so the way to the name goes across to Component first.
  for (const auto& marked : found) names += marked.As<Component>()->Object()->Name().Str();
  return names;
}

#define EXPECT_CLOSE(a, b) EXPECT_NEAR(Vector3::Distance(a, b), 0, 1e-3f)

using HierarchyTest = JournalTest;

TEST_F(HierarchyTest, SearchesGoDepthFirstAndSkipInactiveObjects) {
  const auto a = Spawn<Marked>("a")->Object();
  const auto b = Spawn<Marked>("b", a)->Object();
  Spawn<Marked>("e", a);
  const auto c = SpawnInactive<Marked>("c", b)->Object();
  const auto d = Spawn<Marked>("d", c)->Object();

  // The tree is a{b{c{d}}, e} with c switched off, so a search down from a loses c and d beneath
  // it. The search up from d still lists d itself and leaves out just c.
  EXPECT_EQ(Names(a->FindAllInChildren<IMarked>()), "abe");
  EXPECT_EQ(Names(FindAllInScene<IMarked>(Inactive::Include)), "abcde");
  EXPECT_EQ(Names(d->FindAllInParents<IMarked>()), "dba");
  EXPECT_EQ(SceneObject::Find("/a/b"), b);
  EXPECT_FALSE(SceneObject::Find("/b"));
  EXPECT_FALSE(SceneObject::Find("d"));
  EXPECT_EQ(a->FindChild("e/../b/c/d"), d);
  EXPECT_EQ(a->FindDescendant("d"), d);
  b->SetTag("Player");
  d->SetTag("Player");
  EXPECT_EQ(Names(SceneObject::FindAllWithTag("Player")), "b");
}

TEST_F(HierarchyTest, SiblingsKeepTheirOrder) {
  const auto parent = SceneObject::Create();
  for (const char* name : {"a", "b", "c", "d"}) SceneObject::Create(name, parent);
  // Moving a to index 2 gives b c a d, and putting d first then gives d b c a.
  parent->Child(0)->SetSiblingIndex(2);
  parent->FindChild("d")->SetAsFirstSibling();
  EXPECT_EQ(Names(parent->Children()), "dbca");
  // Destroy leaves the list alone until the frame runs, so index 2 still means c here. Were d gone
  // at once, it would mean a.
  Destroy(parent->Child(0));
  Destroy(parent->Child(2));
  RunFrames();
  EXPECT_EQ(Names(parent->Children()), "ba");
  EXPECT_THROW(parent->Child(2), OutOfRangeError);
  EXPECT_THROW(parent->SetParent(parent->Child(0)), ArgumentError);
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldOrTheLocalPose) {
  const auto parent = SceneObject::Create();
  parent->SetLocalPose({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  const auto child = SceneObject::Create();
  child->SetPosition({0, 0, 1});

  child->SetParent(parent, Keep::Local);
  // The local offset (0, 0, 1) doubles to (0, 0, 2), the quarter turn makes it (2, 0, 0), and the
  // parent's position brings it to 12.
  EXPECT_CLOSE(child->Position(), Vector3(12, 0, 0));
  EXPECT_CLOSE(child->Forward(), Vector3::Right());
  EXPECT_CLOSE(child->InverseWorldMatrix().MultiplyPoint({14, 0, 0}), Vector3(0, 0, 1));

  child->SetParent(nullptr);
  EXPECT_CLOSE(child->LocalPosition(), Vector3(12, 0, 0));
  EXPECT_CLOSE(child->LocalScale(), Vector3(2, 2, 2));
  // The child kept its world yaw of 90 when it was detached, and 90 - 100 = -10 reads back as 350.
  child->Rotate({0, -100, 0});
  EXPECT_CLOSE(child->EulerAngles(), Vector3(0, 350, 0));
}

TEST_F(HierarchyTest, ZeroScaleAndZeroRotationAreHarmless) {
  const auto parent = SceneObject::Create();
  parent->SetLocalPose({1, 0, 0}, {0, 0, 0, 0}, Vector3::Zero());
  const auto child = SceneObject::Create();
  child->SetParent(parent);
  child->SetPosition({5, 5, 5});
  child->LookAt(child->Position());
  parent->SetLocalScale(Vector3::One());
  // No offset can be worked out under a scale of zero, so the child ends up on the parent's origin
  // with its own scale still one.
  EXPECT_EQ(child->Position(), Vector3(1, 0, 0));
  EXPECT_EQ(child->WorldScale(), Vector3::One());
  EXPECT_EQ(child->Forward(), Vector3::Forward());
}

TEST_F(HierarchyTest, ChangesAreNoticedOnceAndOnlyWhenReal) {
  const auto parent = SceneObject::Create();
  const auto object = Spawn<Listener>("a", parent)->Object();
  object->SetHasChanged(false);
  const uint32_t version = object->PoseVersion();

  parent->SetLocalPosition(Vector3::Zero());
  EXPECT_FALSE(object->HasChanged());
  parent->Translate({1, 0, 0});
  object->SetLocalScale({2, 2, 2});
  // Setting the position it already had gave no note, and the two real changes after it give one
  // between them.
  EXPECT_EQ(Journal::Take(), "pose");
  EXPECT_TRUE(object->HasChanged());
  EXPECT_NE(object->PoseVersion(), version);

  parent->SetParent(SceneObject::Create(), Keep::Local);
  DestroyNow(SceneObject::Create("child", object));
  // The listener hears of a new parent further up as well, not just of its own; creating and
  // destroying the child note one change each.
  EXPECT_EQ(Journal::Take(), "pose parent children children");
}

}  // namespace
}  // namespace pelluna
