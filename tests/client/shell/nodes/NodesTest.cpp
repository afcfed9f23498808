/*
 * Checks who owns the objects held by the node controllers, and how the singleton registry and the
 * service container deal with duplicates and departures. Ownership shows through weak references:
 * what a controller still holds goes with it, while an object handed back through the out
 * parameter lives on. Destroy takes effect later, so the tests run frames before they look,
 * whereas DestroyNow needs none.
 */
#include <gtest/gtest.h>

#include "client/shell/nodes/InstancesNodeController.h"
#include "client/shell/nodes/ServiceContainer.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "tests/engine/scene/support/Frames.h"

namespace pelluna {
namespace {

constexpr PlxOID Id(int number) { return {4, 6, 0, number}; }

// Carries an id of its own, apart from the template id it is added under, so that two of them can
// share one template.
struct NumberedInstance : Component, Instance {
  PlxOID GetInstanceId() const override { return id; }
  PlxOID id;
};

Weak<SceneObject> MakeInstance(int number) {
  const auto instance = Spawn<NumberedInstance>();
  instance->id = Id(number);
  return instance->Object();
}

TEST(NodeController, DestroysOnlyWhatItStillOwns) {
  const auto nodes = Spawn<NodeController>();
  const auto kept = SceneObject::Create(), refused = SceneObject::Create(), handedOver = SceneObject::Create();
  nodes->AddObject(Id(1), kept);
  // The id is taken, so the first object stays and this one is not adopted. Updating the unknown
  // id 3 below stores nothing either, which is why the count ends at 1.
  nodes->AddObject(Id(1), refused);
  nodes->AddObject(Id(2), handedOver);
  nodes->UpdateObject(Id(3), refused);
  Weak<SceneObject> removed;
  EXPECT_TRUE(nodes->RemoveObject(Id(2), removed));
  EXPECT_FALSE(nodes->RemoveObject(Id(2)));
  EXPECT_EQ(nodes->GetIdByObject(kept), Id(1));
  EXPECT_EQ(nodes->GetObjectsCount(), 1);

  Destroy(nodes);
  RunFrames(2);
  EXPECT_FALSE(kept);
  EXPECT_TRUE(refused && handedOver && removed == handedOver);
}

TEST(InstancesNodeController, TellsInstancesOfOneTemplateApart) {
  const auto nodes = Spawn<InstancesNodeController<NumberedInstance>>();
  const auto first = MakeInstance(10), second = MakeInstance(11);
  // Adding the first instance again changes nothing: two objects are held, but the count of 1 is
  // that of template ids.
  for (const auto& object : {first, second, first}) nodes->AddObject(Id(1), object);
  EXPECT_EQ(nodes->GetObjects().Count(), 2);
  EXPECT_EQ(nodes->GetObjectsCount(), 1);
  EXPECT_TRUE(nodes->HaveObject(Id(1), Id(11)));
  // False although this very object is held under 11, so the third argument is not a match to look
  // for.
  EXPECT_FALSE(nodes->HaveObject(Id(1), Id(11), second));

  Weak<SceneObject> removed;
  // Without an out parameter the removed instance is destroyed, and with one, as on the next line,
  // the caller keeps it. The template's entry goes with its last instance, so the count drops to
  // 0.
  EXPECT_TRUE(nodes->RemoveObject(Id(1), Id(10)));
  EXPECT_TRUE(nodes->RemoveObject(Id(1), Id(11), removed));
  RunFrames();
  EXPECT_EQ(nodes->GetObjectsCount(), 0);
  EXPECT_TRUE(!first && second);
}

TEST(SingletonRegistry, KeepsTheFirstInstanceUntilThatOneLeaves) {
  const auto first = Spawn<NodeController>(), second = Spawn<NodeController>();
  SingletonRegistry::Register(first.Get());
  EXPECT_THROW(SingletonRegistry::Register(second.Get()), InvalidOperationError);
  // Unregistering an instance that is not the registered one must leave the first in place.
  SingletonRegistry::UnRegister(second.Get());
  EXPECT_TRUE(SingletonRegistry::Lookup<NodeController>() == first);
  SingletonRegistry::UnRegister(first.Get());
  EXPECT_FALSE(SingletonRegistry::Lookup<NodeController>());
}

// A scene that replaces another in one frame brings its own instance while the old one waits to be destroyed.
struct Single : Component {
  // May run after a newer instance has registered, so it relies on UnRegister ignoring any
  // instance but the current one.
  void OnDestroy() override { SingletonRegistry::UnRegister(this); }
};

TEST(SingletonRegistry, AnInstanceOnItsWayOutMakesWayForANewOne) {
  enum class Going { Place, Object, ComponentAlone };
  for (const Going going : {Going::Place, Going::Object, Going::ComponentAlone}) {
    SCOPED_TRACE(static_cast<int>(going));
    const auto place = SceneObject::Create("Place");
    const auto old = Spawn<Single>("Old", place);
    SingletonRegistry::Register(old.Get());
    if (going == Going::Place) Destroy(place);
    if (going == Going::Object) Destroy(old->Object());
    // Passed as a component, so its object stays behind and only the component goes.
    if (going == Going::ComponentAlone) Destroy(Weak<Component>(old));
    const auto fresh = Spawn<Single>();
    // No frame has run since Destroy, so the old instance still exists here and must already have
    // lost its claim.
    EXPECT_NO_THROW(SingletonRegistry::Register(fresh.Get()));
    RunFrames();
    ASSERT_FALSE(old);
    // The old instance's OnDestroy has run by now and must not have taken the new registration
    // with it.
    EXPECT_TRUE(SingletonRegistry::Lookup<Single>() == fresh);
    // Empties the registry for the next round, which registers the same type again.
    DestroyNow(fresh->Object());
    DestroyNow(place);
    EXPECT_FALSE(SingletonRegistry::Lookup<Single>());
  }
}

TEST(ServiceContainer, CleansEachServiceUpOnce) {
  struct Service : ServiceManager {
    void Cleanup() override { ++cleanups; }
    int cleanups = 0;
  };
  const auto container = Spawn<ServiceContainer>();
  const auto service = container->AddService<Service>();
  // Adding the same type again must not lead to a second clean-up of the first service when the
  // container goes.
  container->AddService<Service>();
  DestroyNow(container);
  EXPECT_EQ(service->cleanups, 1);
}

}  // namespace
}  // namespace pelluna
