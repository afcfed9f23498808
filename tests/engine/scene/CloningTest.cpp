/*
 * Builds components that hold many kinds of described fields, then clones them and sets them by
 * name. What is copied follows from the Describe functions: references inside the cloned tree move
 * to the clone, references out of it stay, values are copied and templates shared. The rest covers
 * where a clone stands when its creation hook runs, templates that stay out of the scene, and
 * classes made and found by name.
 */
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Curve.h"
#include "engine/scene/Template.h"
#include "tests/engine/scene/Probe.h"

namespace pelluna {
namespace cloning {

PELLUNA_ENUM(Mood, Calm, Cross = 4);

struct IGreeter {
  virtual ~IGreeter() = default;
};

struct Slot {
  static void Describe(Type<Slot>& type) { type.Field("target", &Slot::target).Field("count", &Slot::count); }

  Weak<SceneObject> target;
  int count = 0;
};

// Held by Ref, as a Template is, but a clone gets its own copy, whereas the Template is shared.
struct Settings : Counted {
  static void Describe(Type<Settings>& type) { type.Field("speed", &Settings::speed); }

  float speed = 1;
};

// Abstract, yet registered: it can be found by name and lends Pet its field and operation, but it
// cannot be added to an object.
class Creature : public Component {
 public:
  static void Describe(Type<Creature>& type) { type.Field("mood", &Creature::mood).Operation("Feed", &Creature::Feed); }
  virtual void Feed(int bites) = 0;

  Mood mood = Mood::Calm;
};
PELLUNA_COMPONENT(Creature);

// Has no description or registration, so the way from Pet to its described base has to pass over
// it to reach Creature.
class UnregisteredMiddle : public Creature {};

// The interface comes first, so that the component does not begin where the object does.
class Pet : public IGreeter, public UnregisteredMiddle {
 public:
  static void Describe(Type<Pet>& type) {
    using Self = Pet;
    // Fields left out of this description, such as eaten, are not copied to a clone.
    type.Field("toy", &Self::toy).Field("pal", &Self::pal).Field("slots", &Self::slots).Field("names", &Self::names);
    type.Field("settings", &Self::settings).Field("food", &Self::food).Field("onFed", &Self::onFed);
    type.Field("curve", &Self::curve).Field("age", &Self::age).Field("places", &Self::places);
    type.Property("title", &Self::Title, &Self::SetTitle);
  }

  // Runs during Instantiate, so the stored value shows whether the clone was placed by then.
  void OnCreate() override { positionAtCreation = Object()->Position(); }
  void Feed(int bites) override { eaten += bites; }
  const String& Title() const { return title; }
  void SetTitle(const String& value) { title = value; }
  // Makes the bare name SetTitle ambiguous, so Property has to pick the overload that fits Title.
  void SetTitle(int) {}

  Weak<SceneObject> toy;
  Weak<IGreeter> pal;
  std::vector<Slot> slots;
  List<String> names;
  Ref<Settings> settings;
  Ref<Template> food;
  BoundEvent<int> onFed;
  Curve curve;
  std::optional<int> age;
  OrderedMap<String, Weak<SceneObject>> places;
  String title;
  int eaten = 0;
  Vector3 positionAtCreation;
};
PELLUNA_COMPONENT(Pet);
// A second name for the pet, and one that a registered class has already.
PELLUNA_COMPONENT_ALIAS(cloning::Companion, cloning::Pet);
PELLUNA_COMPONENT_ALIAS(cloning::Creature, cloning::Pet);

using CloningTest = JournalTest;

TEST_F(CloningTest, RemapsInnerReferencesAndKeepsOuterOnes) {
  const auto outside = SceneObject::Create("Outside");
  const auto pet = Spawn<Pet>("Pet");
  const auto pal = Spawn<Pet>("Pal", pet->Object());
  pet->toy = outside;
  pet->pal = pal;
  pet->slots = {{pal->Object(), 2}, {outside, 3}};
  pet->places["home"] = pet->Object();
  // The event holds a component and the name of an operation, so cloning must redirect the
  // component like any other reference; otherwise the clone would feed the original pal.
  pet->onFed.Bind({.component = pal, .operation = "Feed"});

  const Weak<Pet> clone = Instantiate(pet);

  const Weak<Pet> clonedPal = clone->Object()->FindChild("Pal")->GetComponent<Pet>();
  EXPECT_EQ(clone->Object()->Name(), "Pet(Clone)");
  EXPECT_EQ(clone->toy, outside);
  EXPECT_EQ(clone->pal, clonedPal);
  EXPECT_EQ(clone->slots[0].target, clonedPal->Object());
  EXPECT_EQ(clone->slots[1].target, outside);
  EXPECT_EQ(clone->places["home"], clone->Object());
  clone->onFed.Raise(5);
  EXPECT_EQ(clonedPal->eaten, 5);
  EXPECT_EQ(pal->eaten, 0);
}

TEST_F(CloningTest, CopiesDescribedValuesDeeplyAndSharesAssets) {
  const auto pet = Spawn<Pet>();
  pet->mood = Mood::Cross;
  pet->names = {"Rex"};
  pet->settings = New<Settings>();
  pet->settings->speed = 3;
  pet->food = New<Template>("Apple");
  pet->curve = Curve::Linear(0, 0, 2, 8);
  pet->age = 7;
  pet->title = "Sir";
  pet->eaten = 9;
  pet->SetEnabled(false);

  const auto clone = Instantiate(pet);
  // Changes made after cloning would show in the clone if the list or the settings were shared.
  pet->names.Add("Max");
  pet->settings->speed = 4;

  EXPECT_EQ(clone->mood, Mood::Cross);
  EXPECT_EQ(clone->names, List<String>{"Rex"});
  EXPECT_EQ(clone->settings->speed, 3);
  EXPECT_EQ(clone->food, pet->food);
  // Rising 8 over 2 gives 4 a unit, so 2 at 0.5.
  EXPECT_FLOAT_EQ(clone->curve.Evaluate(0.5f), 2);
  EXPECT_EQ(clone->age, 7);
  EXPECT_EQ(clone->title, "Sir");
  EXPECT_FALSE(clone->IsEnabled());
  EXPECT_EQ(clone->eaten, 0) << "not described";
}

TEST_F(CloningTest, IsPlacedBeforeItsFirstHook) {
  const auto parent = SceneObject::Create("Parent");
  parent->SetPosition({10, 0, 0});
  const auto pet = Spawn<Pet>();
  pet->Object()->SetPosition({1, 0, 0});

  // By default the local position is kept: 10 + 1 = 11. Keep::World leaves it at 1, and a position
  // passed in is taken as a world one whatever the parent.
  EXPECT_EQ(Instantiate(pet, parent)->positionAtCreation, Vector3(11, 0, 0));
  EXPECT_EQ(Instantiate(pet, parent, Keep::World)->positionAtCreation, Vector3(1, 0, 0));
  EXPECT_EQ(Instantiate(pet, Vector3(0, 5, 0), Quaternion(), parent)->positionAtCreation, Vector3(0, 5, 0));
}

TEST_F(CloningTest, TemplatesRunNoHooksAndInstancesOutliveThem) {
  auto source = New<Template>("T");
  const auto inner = Spawn<Probe>("Inner", source->Root());
  RunFrames();
  EXPECT_EQ(Journal::Take(), "");
  EXPECT_EQ(source->FindInChildren<Probe>(), inner);
  EXPECT_FALSE(FindInScene<Probe>(Inactive::Include));
  EXPECT_THROW(inner->Object()->SetParent(SceneObject::Create()), InvalidOperationError);

  const auto instance = Instantiate(source);
  // The template goes before the instance has had a frame, so the instance must not depend on it.
  source = nullptr;
  RunFrames();

  EXPECT_FALSE(inner);
  EXPECT_EQ(Journal::Take(), "Inner.create Inner.enable Inner.start Inner.update");
}

TEST_F(CloningTest, ContentSetsFieldsThroughTheirDescriptions) {
  const auto pet = SceneObject::Create()->AddComponent("cloning.Pet").As<Pet>();
  const auto edit = [&](std::string_view name, auto change) {
    const FieldInfo& field = *pet->GetType().FindField(name);
    // The Component part is not at the start of a Pet, since IGreeter comes first. The cast makes
    // the pointer address that part before its type is lost.
    field.Edit(static_cast<Component*>(pet.Get()), [&](void* value) { change(*field.type, value); });
  };

  edit("mood", [](auto& type, void* value) {
    EXPECT_FALSE(type.setText(value, "Giddy"));
    EXPECT_TRUE(type.setText(value, "Cross"));
  });
  edit("title", [](auto& type, void* value) { type.setText(value, "Dame"); });
  edit("age", [](auto& type, void* value) {
    // 2 to the 40th does not fit an int and is refused instead of being cut.
    EXPECT_FALSE(type.element().setInteger(type.emplace(value), int64_t{1} << 40));
    EXPECT_TRUE(type.element().setInteger(type.emplace(value), 3));
  });
  edit("pal", [&](auto& type, void* value) {
    // A scene object is no IGreeter, so it is refused as a target; the pet is one.
    EXPECT_FALSE(type.setTarget(value, pet->Object().Get()));
    EXPECT_TRUE(type.setTarget(value, pet.Get()));
  });

  EXPECT_EQ(pet->mood, Mood::Cross);
  EXPECT_EQ(pet->title, "Dame");
  EXPECT_EQ(pet->age, 3);
  EXPECT_EQ(pet->pal, pet);
  EXPECT_EQ(pet->ClassName(), "Pet");
  EXPECT_EQ(pet->Object()->FindComponent("Creature"), pet);
  EXPECT_FALSE(pet->Object()->AddComponent("Creature")) << "abstract";
}

TEST_F(CloningTest, ASecondNameMakesTheSameClassAndFindsItsComponents) {
  const auto pet = SceneObject::Create()->AddComponent("cloning.Companion").As<Pet>();
  ASSERT_TRUE(pet);
  // Both names lead to one type object, whose own name stays the registered one.
  EXPECT_EQ(&pet->GetType(), &TypeOf<Pet>());
  EXPECT_EQ(pet->GetType().Name(), "cloning::Pet");
  EXPECT_EQ(pet->Object()->FindComponent("cloning::Companion"), pet);
  EXPECT_FALSE(pet->Object()->FindComponent("Companion")) << "only by its qualified name";
  EXPECT_EQ(TypeInfo::Find("Companion"), nullptr);
  EXPECT_EQ(TypeInfo::Find("cloning.Creature"), &TypeOf<Creature>()) << "the class of that name comes first";
}

}  // namespace cloning
}  // namespace pelluna
