/*
 * Implements the object tree, its searches and its messages. An object in a scene stands in one
 * list, its parent's `children` or its scene's `roots`, and Siblings picks that list by the back
 * pointer that is set. Attach and Detach change only the list and these pointers; Create,
 * SetActive and MoveTo build on them with notices to components and a Lifecycle update of
 * activity. Lifecycle also carries out destruction, and Cloner makes the copies.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/internal/Cloner.h"
#include "engine/scene/internal/Lifecycle.h"

namespace pelluna {
namespace {

/// Visits the active objects of a tree depth first, until `visit` returns true.
template <class Visit>
bool WalkActive(SceneObject& object, const Visit& visit) {
  // An inactive object closes off its subtree, but the walk goes on with its siblings.
  if (!object.IsActive()) return false;
  if (visit(object)) return true;
  for (const Ref<SceneObject>& child : object.ChildList()) {
    if (WalkActive(*child, visit)) return true;
  }
  return false;
}

// An object being destroyed cannot match, yet its children are still visited. A predicate that
// always returns false turns the search into a visit to all active objects, which is how
// FindAllWithTag gathers its list.
template <class Predicate>
Weak<SceneObject> FirstInWorld(const Predicate& matches) {
  Weak<SceneObject> found;
  const auto visit = [&](SceneObject& object) {
    if (!object.IsBeingDestroyed() && matches(object)) found = &object;
    return static_cast<bool>(found);
  };
  for (const Weak<SceneObject>& root : Scenes::AllRoots()) {
    if (WalkActive(*root, visit)) break;
  }
  return found;
}

// Compares from the last name upward, so "arm/hand" fits a hand in an arm at any depth. A leading
// slash pins the path to the top: "/arm/hand" fits only if the arm has no parent.
bool PathEndsWith(const SceneObject* object, std::string_view path) {
  for (; object; object = object->ParentPointer()) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object->Name().View() == path;
    if (object->Name().View() != path.substr(slash + 1)) return false;
    if (slash == 0) return !object->ParentPointer();
    path = path.substr(0, slash);
  }
  return false;
}

/// The first of `from`'s descendants at `path`. Siblings may share a name, so each of them is tried.
SceneObject* Follow(SceneObject* from, std::string_view path) {
  // An empty path has been followed to its end, so "arm/" finds the same as "arm". `from` is null
  // once ".." has climbed past a top object.
  if (!from || path.empty()) return from;
  const size_t slash = path.find('/');
  const std::string_view step = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  if (step == ".") return Follow(from, rest);
  if (step == "..") return Follow(from->ParentPointer(), rest);
  for (const Ref<SceneObject>& child : from->ChildList()) {
    if (child->Name().View() != step) continue;
    if (SceneObject* found = Follow(child.Get(), rest)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject::SceneObject(String name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
  // A child that is still referenced elsewhere must not point to a parent that is gone.
  for (const Ref<SceneObject>& child : children) child->parent = nullptr;
}

Weak<SceneObject> SceneObject::Create(String name, const Weak<SceneObject>& parent) {
  const auto object = New<SceneObject>(std::move(name));
  // Attach needs a list to join, so an object without a parent goes into the current scene.
  object->Attach(parent.Get(), parent ? nullptr : Scenes::Current().Get());
  Lifecycle::UpdateActivity(*object);
  if (parent) parent->NotifyChildrenChanged();
  return object;
}

Weak<SceneObject> SceneObject::Find(std::string_view nameOrPath) {
  return FirstInWorld([&](const SceneObject& object) { return PathEndsWith(&object, nameOrPath); });
}

Weak<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
  return FirstInWorld([&](const SceneObject& object) { return object.HasTag(tag); });
}

std::vector<Weak<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
  std::vector<Weak<SceneObject>> found;
  FirstInWorld([&](SceneObject& object) {
    if (object.HasTag(tag)) found.emplace_back(&object);
    return false;
  });
  return found;
}

// A hand in an arm in a body gives "body/arm/hand", without a leading slash.
String SceneObject::Path() const { return parent ? parent->Path() + '/' + name : name; }

void SceneObject::SetLayer(int value) {
  if (value < 0 || value >= Layer::kCount) throw OutOfRangeError("There is no layer {}", value);
  // The exchange yields the old layer, so setting the same one again sends no notice.
  if (std::exchange(layer, static_cast<uint8_t>(value)) != value) Notify(&Component::OnLayerChanged);
}

void SceneObject::SetLayerWithChildren(int value) {
  SetLayer(value);
  for (const Ref<SceneObject>& child : children) child->SetLayerWithChildren(value);
}

void SceneObject::SetActive(bool value) {
  if (std::exchange(activeSelf, value) == value) return;
  if (parent) parent->NotifyChildrenChanged();
  Lifecycle::UpdateActivity(*this);
}

const SceneObject& SceneObject::Top() const { return parent ? parent->Top() : *this; }

// Only a top object holds the scene pointer; those below it have null there and must ask the top.
Weak<Scene> SceneObject::GetScene() const { return Top().scene; }

// A tree that stands in no scene is a template, unless the object has been destroyed, which
// `buried` rules out.
bool SceneObject::IsTemplate() const { return !buried && !Top().scene; }

void SceneObject::KeepAcrossScenes() {
  // Adopts the root, so the whole tree around this object moves along.
  if (!dying) Scenes::Persistent()->Adopt(Root());
}

Weak<SceneObject> SceneObject::Root() { return parent ? parent->Root() : this; }

// Null if neither pointer is set, as at the top of a template. SiblingIndex and SetSiblingIndex
// allow for that; Attach and Detach need a list.
std::vector<Ref<SceneObject>>* SceneObject::Siblings() const {
  if (parent) return &parent->children;
  return scene ? &scene->roots : nullptr;
}

void SceneObject::Attach(SceneObject* newParent, Scene* newScene) {
  // Both pointers come first, because Siblings reads them to choose the list that the object joins
  // at the end.
  parent = newParent;
  scene = newScene;
  Siblings()->emplace_back(this);
  InvalidateWorldPose();
}

void SceneObject::Detach() {
  std::vector<Ref<SceneObject>>& siblings = *Siblings();
  // Looked up while the pointers are still set, since SiblingIndex depends on them. The erase
  // comes last because it drops the list's reference, perhaps the final one; a caller that goes on
  // using the object must hold its own.
  const int index = SiblingIndex();
  parent = nullptr;
  scene = nullptr;
  siblings.erase(siblings.begin() + index);
}

void SceneObject::SetParent(const Weak<SceneObject>& newParent, Keep keep) {
  // Without a new parent the object becomes a top object of the scene that its tree is in.
  if (newParent.Get() != parent) MoveTo(newParent.Get(), newParent ? nullptr : Top().scene, keep);
}

void SceneObject::MoveTo(SceneObject* newParent, Scene* newScene, Keep keep) {
  // Once either side is dying, the move is silently dropped.
  if (dying || (newParent && newParent->dying)) return;
  if (newParent && newParent->IsInside(this)) throw ArgumentError("'{}' cannot be put inside itself", name);
  const bool involvesTemplate = IsTemplate() || (newParent && newParent->IsTemplate());
  // A move within one template passes, as both ends share a top. Any other move that touches a
  // template throws, before anything has changed.
  if (involvesTemplate && !(newParent && &newParent->Top() == &Top())) {
    throw InvalidOperationError("'{}' cannot be moved into or out of a template; instantiate it", name);
  }

  // Detach gives up the list's reference, so this one carries the object over to the new list and
  // through the notices.
  const Ref<SceneObject> keepAlive = this;
  SceneObject* const oldParent = parent;
  // Read before Detach, while the old parent still determines the world pose.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();
  Detach();
  Attach(newParent, newScene);
  // True when a top object changes scenes: it has no parent before or after, so there is no pose
  // to restore and no change of parent to announce.
  if (newParent == oldParent) return;
  if (keep == Keep::World) SetWorldPose(position, rotation, scale);
  if (oldParent) oldParent->NotifyChildrenChanged();
  if (newParent) newParent->NotifyChildrenChanged();
  NotifyParentChanged();
  // The notices above still go by the activity from the old place; it is settled for the new one
  // only here.
  Lifecycle::UpdateActivity(*this);
}

// An object counts as inside itself, so MoveTo's check also refuses an object as its own parent.
bool SceneObject::IsInside(const Weak<SceneObject>& ancestor) const {
  return ancestor.Get() == this || (parent && parent->IsInside(ancestor));
}

Weak<SceneObject> SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw OutOfRangeError("'{}' has no child {}", name, index);
  return children[index];
}

std::vector<Weak<SceneObject>> SceneObject::Children() const { return {children.begin(), children.end()}; }

Weak<SceneObject> SceneObject::FindChild(std::string_view path) { return Follow(this, path); }

Weak<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
  // Depth first: a match far below the first child wins over the second child itself.
  for (const Ref<SceneObject>& child : children) {
    if (child->name.View() == wanted) return child;
    if (Weak<SceneObject> found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const std::vector<Ref<SceneObject>>* siblings = Siblings();
  if (!siblings) return 0;
  // From the back, where an object that was just made stands.
  int index = static_cast<int>(siblings->size()) - 1;
  while ((*siblings)[index].Get() != this) --index;
  return index;
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<Ref<SceneObject>>* siblings = Siblings();
  if (!siblings) return;
  const int last = static_cast<int>(siblings->size()) - 1;
  const auto from = siblings->begin() + SiblingIndex();
  // Any index out of range, such as -1, means the last place.
  const auto to = siblings->begin() + (index < 0 || index > last ? last : index);
  if (from == to) return;
  // The rotation shifts only the objects in between and keeps their order. In A B C D, moving B to
  // 3 gives A C D B, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::DestroyChildren() {
  for (const Ref<SceneObject>& child : children) Lifecycle::DestroyLater(*child, 0);
}

void SceneObject::DestroyChildrenNow() {
  if (!children.empty()) Lifecycle::DestroyNow(children);
}

void SceneObject::Notify(void (Component::*notice)()) {
  // Goes by index and reads the size anew, because a notice may add a component, and a growing
  // vector invalidates iterators.
  for (size_t index = 0; index < components.size(); ++index) {
    Component& component = *components[index];
    if (component.running) Guarded("a notice of a change in the scene", [&] { (component.*notice)(); });
  }
}

void SceneObject::NotifyChildrenChanged() { Notify(&Component::OnChildrenChanged); }

void SceneObject::NotifyParentChanged() {
  // An inactive object hears nothing, nor does anything below it. Otherwise the news goes down the
  // whole subtree, since the ancestors of each object there have changed too.
  if (!active) return;
  Notify(&Component::OnParentChanged);
  for (size_t index = 0; index < children.size(); ++index) children[index]->NotifyParentChanged();
}

Component& SceneObject::AttachComponent(const TypeInfo& type) {
  Component& component = *components.emplace_back(type.Create());
  // Set only after construction, so a component's constructor cannot use its object or type yet.
  component.object = this;
  component.type = &type;
  if (type.Hooks() & HookBit(Hook::TransformChanged)) hasTransformListeners = true;
  return component;
}

Weak<Component> SceneObject::AddComponent(const TypeInfo& type) {
  if (buried) throw DestroyedObjectError("'{}' has been destroyed", name);
  // The counted reference keeps the component alive through Synchronize, whatever happens to the
  // list meanwhile.
  const Ref<Component> component = &AttachComponent(type);
  Lifecycle::Synchronize(*component);
  return component;
}

Weak<Component> SceneObject::AddComponent(std::string_view className) {
  const TypeInfo* type = TypeInfo::Find(className);
  // An unknown class, or one that cannot be created, is logged and gives null, whereas a destroyed
  // object makes the other overload throw.
  if (type && type->CanCreate()) return AddComponent(*type);
  Log::Error("There is no component class '{}' to add to '{}'", className, name);
  return nullptr;
}

Weak<Component> SceneObject::FindComponent(std::string_view className) const {
  for (const Ref<Component>& component : components) {
    // Climbs the base classes, so the name of a base also finds a component derived from it.
    for (const TypeInfo* type = component->type; type; type = type->Base()) {
      if (type->IsNamed(className)) return component;
    }
  }
  return nullptr;
}

bool SceneObject::Deliver(std::string_view message, Arguments arguments, Reach reach, bool receiverRequired) {
  // Receivers are gathered before any is called, because an operation may change the tree or the
  // component lists. The references keep them alive until their turn, and one destroyed by an
  // earlier call is passed over.
  std::vector<Ref<Component>> receivers;
  const auto collect = [&](const SceneObject& object) {
    for (const Ref<Component>& component : object.components) {
      if (object.active && component->type->HasOperation(message)) receivers.push_back(component);
    }
    // Never ends the walk, so Reach::Down covers each active object of the subtree.
    return false;
  };
  if (reach == Reach::Down) {
    WalkActive(*this, collect);
  } else {
    // Reach::Up climbs to the top, going on past inactive ancestors; any other reach ends after
    // this object.
    for (const SceneObject* object = this; object; object = reach == Reach::Up ? object->parent : nullptr)
      collect(*object);
  }

  bool received = false;
  for (const Ref<Component>& receiver : receivers) {
    // With `|=` the call is made even after another component has received the message.
    if (!receiver->IsDestroyed()) received |= receiver->CallOperation(message, arguments);
  }
  if (!received && receiverRequired) Log::Error("The message '{}' from '{}' has no receiver", message, Path());
  return received;
}

void Destroy(const Weak<SceneObject>& object, float delay) {
  if (object) Lifecycle::DestroyLater(*object, delay);
}

void DestroyNow(const Weak<SceneObject>& object) {
  // Neither an empty reference nor an object already being destroyed starts a destruction here.
  if (object && !object->IsBeingDestroyed()) Lifecycle::DestroyNow({object.Lock()});
}

Weak<SceneObject> Instantiate(const Weak<SceneObject>& original, const Weak<SceneObject>& parent, Keep keep) {
  return Cloner::Instantiate(*original, parent.Get(), keep, nullptr);
}

Weak<SceneObject> Instantiate(const Weak<SceneObject>& original, const Vector3& position, const Quaternion& rotation,
                              const Weak<SceneObject>& parent) {
  const Cloner::Pose pose{position, rotation};
  return Cloner::Instantiate(*original, parent.Get(), Keep::Local, &pose);
}

}  // namespace pelluna
