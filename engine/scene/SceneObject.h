#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/math/Matrix4.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "core/object/Ref.h"
#include "core/text/String.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Type.h"

namespace pelluna {

class Scene;

/// Which pose an object keeps when it gets another parent.
enum class Keep { World, Local };
/// Whose axes a direction is given in.
enum class Axes { Own, World };

/// A node of a scene: a name, a pose relative to its parent, children, and components that give it behaviour.
/// Its parent or its scene owns it; everybody else holds it by Weak.
class SceneObject final : public Counted, public ComponentLookups<SceneObject> {
 public:
  /// Use Create, or Template::Create for an object outside the world.
  explicit SceneObject(String name);
  ~SceneObject() override;

  /// A new, active object under `parent`, or at the top of the current scene.
  static Weak<SceneObject> Create(String name = "Object", const Weak<SceneObject>& parent = nullptr);

  /// The first active object of the world with this name, or at this path ("Hud/Coins"; "/Hud" starts at the top).
  static Weak<SceneObject> Find(std::string_view nameOrPath);
  static Weak<SceneObject> FindWithTag(std::string_view tag);
  static std::vector<Weak<SceneObject>> FindAllWithTag(std::string_view tag);

  const String& Name() const { return name; }
  void SetName(String value) { name = std::move(value); }
  /// The names from the top down to this object, joined by slashes.
  String Path() const;
  const String& Tag() const { return tag; }
  void SetTag(String value) { tag = std::move(value); }
  bool HasTag(std::string_view value) const { return tag.View() == value; }
  int GetLayer() const { return layer; }
  void SetLayer(int value);
  void SetLayerWithChildren(int value);

  // Activity

  /// The object's own switch.
  bool IsActiveSelf() const { return activeSelf; }
  /// Whether the object is in a scene, and it and all its parents are switched on.
  bool IsActive() const { return active; }
  void SetActive(bool value);
  /// Null for the objects of a template.
  Weak<Scene> GetScene() const;
  bool IsTemplate() const;
  /// Spares the whole tree that this object is part of when scenes are replaced.
  void KeepAcrossScenes();
  /// True from the call of Destroy (without a delay) on this very object.
  bool IsMarkedForDestruction() const { return doomed; }
  /// True from the start of the last OnDisable and OnDestroy hooks of its tree.
  bool IsBeingDestroyed() const { return dying; }

  // Hierarchy

  Weak<SceneObject> Parent() const { return parent; }
  Weak<SceneObject> Root();
  /// Becomes the last child of `newParent`, or a top object for null.
  void SetParent(const Weak<SceneObject>& newParent, Keep keep = Keep::World);
  /// True also for the object itself.
  bool IsInside(const Weak<SceneObject>& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Weak<SceneObject> Child(int index) const;
  /// A copy, so the hierarchy may change while it is walked.
  std::vector<Weak<SceneObject>> Children() const;
  /// The child with this name, or the descendant at this path, active or not. ".." steps up, "." and "" stay.
  Weak<SceneObject> FindChild(std::string_view path);
  /// The first object of this name at any depth below, active or not.
  Weak<SceneObject> FindDescendant(std::string_view name) const;
  int SiblingIndex() const;
  /// An index out of range means the last place.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  /// Calls Destroy on every child.
  void DestroyChildren();
  /// Destroys every child at once, also from the OnDestroy of one of this object's components, which so takes its
  /// tree down before it lets go of what the tree still uses.
  void DestroyChildrenNow();

  // Components. The lookups by class are in ComponentLookups.

  /// On an active object, the component's OnCreate and OnEnable run inside this call.
  template <class T>
  Weak<T> AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()).Get());
  }
  Weak<Component> AddComponent(const TypeInfo& type);
  /// By qualified class name. Logs an error and gives null for an unknown one.
  Weak<Component> AddComponent(std::string_view className);

  template <class T>
  Weak<T> GetOrAddComponent() {
    Weak<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  /// The first component of the class with this name, or of a subclass.
  Weak<Component> FindComponent(std::string_view className) const;

  // Messages call the operation `name` on every component, enabled or not, of the active objects that they reach.
  // They tell whether anybody received them; the Required forms log an error if nobody did.

  enum class Reach { Object, Up, Down };
  bool Deliver(std::string_view name, Arguments arguments, Reach reach, bool receiverRequired = false);

  template <class... A>
  bool Send(std::string_view name, const A&... arguments) {
    return Deliver(name, std::array<Argument, sizeof...(A)>{arguments...}, Reach::Object);
  }
  /// To this object and every object above it.
  template <class... A>
  bool SendUp(std::string_view name, const A&... arguments) {
    return Deliver(name, std::array<Argument, sizeof...(A)>{arguments...}, Reach::Up);
  }
  /// To this object and every object below it.
  template <class... A>
  bool SendDown(std::string_view name, const A&... arguments) {
    return Deliver(name, std::array<Argument, sizeof...(A)>{arguments...}, Reach::Down);
  }
  template <class... A>
  bool SendRequired(std::string_view name, const A&... arguments) {
    return Deliver(name, std::array<Argument, sizeof...(A)>{arguments...}, Reach::Object, true);
  }
  template <class... A>
  bool SendUpRequired(std::string_view name, const A&... arguments) {
    return Deliver(name, std::array<Argument, sizeof...(A)>{arguments...}, Reach::Up, true);
  }
  template <class... A>
  bool SendDownRequired(std::string_view name, const A&... arguments) {
    return Deliver(name, std::array<Argument, sizeof...(A)>{arguments...}, Reach::Down, true);
  }

  // Pose relative to the parent. Angles are in degrees and read back in [0, 360).

  Vector3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(const Vector3& value);
  Quaternion LocalRotation() const { return localRotation; }
  void SetLocalRotation(const Quaternion& value);
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  Vector3 LocalScale() const { return localScale; }
  void SetLocalScale(const Vector3& value);
  void SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

  // Pose in the world

  Vector3 Position() const;
  void SetPosition(const Vector3& value);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& value);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  /// Exact unless a parent is scaled unevenly and this object is turned against it.
  Vector3 WorldScale() const;
  Vector3 Right() const;
  Vector3 Up() const;
  Vector3 Forward() const;
  void SetRight(const Vector3& direction);
  void SetUp(const Vector3& direction);
  void SetForward(const Vector3& direction);

  void Translate(const Vector3& offset, Axes axes = Axes::Own);
  void Rotate(const Vector3& eulerDegrees, Axes axes = Axes::Own);
  void Rotate(const Vector3& axis, float degrees, Axes axes = Axes::Own);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& point, const Vector3& up = Vector3(0, 1, 0));

  const Matrix4& WorldMatrix() const {
    if (worldStale) RefreshWorldPose();
    return worldMatrix;
  }
  /// From the world to this object's space. Axes with zero scale map to 0.
  Matrix4 InverseWorldMatrix() const;
  Vector3 TransformPoint(const Vector3& local) const;
  /// Turned and scaled, not moved.
  Vector3 TransformVector(const Vector3& local) const;
  /// Turned only.
  Vector3 TransformDirection(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 InverseTransformVector(const Vector3& world) const;
  Vector3 InverseTransformDirection(const Vector3& world) const;

  /// Differs from an earlier reading if the world pose was changed in between, here or in a parent.
  uint32_t PoseVersion() const;
  /// Set by every change of the world pose; only SetHasChanged clears it.
  bool HasChanged() const { return hasChanged; }
  void SetHasChanged(bool value);

  // For the engine's inner loops: no copies, so nothing may change the hierarchy while these are walked.

  SceneObject* ParentPointer() const { return parent; }
  const std::vector<Ref<SceneObject>>& ChildList() const { return children; }
  const std::vector<Ref<Component>>& ComponentList() const { return components; }

 private:
  friend class Cloner;
  friend class Component;
  friend class ComponentLookups<SceneObject>;
  friend class Lifecycle;
  friend class Scene;
  friend class Scenes;
  friend class Template;

  const SceneObject& SearchOrigin() const { return *this; }
  const SceneObject& Top() const;
  /// The parent's children or the scene's top objects. Null for the root of a template.
  std::vector<Ref<SceneObject>>* Siblings() const;
  /// Links and unlinks without running any hook. A top object goes into `newScene`.
  void Attach(SceneObject* newParent, Scene* newScene);
  void Detach();
  Component& AttachComponent(const TypeInfo& type);
  void SetWorldPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  void MoveTo(SceneObject* newParent, Scene* newScene, Keep keep);
  void Notify(void (Component::*notice)());
  void NotifyChildrenChanged();
  void NotifyParentChanged();
  void InvalidateWorldPose();
  void RefreshWorldPose() const;

  SceneObject* parent = nullptr;
  Scene* scene = nullptr;  ///< Set on top objects only.
  std::vector<Ref<SceneObject>> children;
  std::vector<Ref<Component>> components;

  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation{0, 0, 0, 1};
  Vector3 localScale{1, 1, 1};
  mutable Matrix4 worldMatrix;
  mutable Quaternion worldRotation{0, 0, 0, 1};
  uint32_t poseVersion = 1;
  /// The descendants of a stale object are all stale, which is what makes repeated moves cheap.
  mutable bool worldStale = true;
  bool hasChanged = true;
  bool hasTransformListeners = false;

  bool activeSelf = true;
  bool active = false;
  bool doomed = false;  ///< Waiting for the end of the frame.
  bool dying = false;   ///< Its last hooks are running, or have run.
  bool buried = false;
  uint8_t layer = Layer::kDefault;
  String name;
  String tag;
};

/// Destroys an object with its children, or one component, at the end of the frame, or of the frame `delay` scaled
/// seconds from now. Null and what is destroyed already are ignored.
void Destroy(const Weak<SceneObject>& object, float delay = 0);
void Destroy(const Weak<Component>& component, float delay = 0);
/// The same, inside the call.
void DestroyNow(const Weak<SceneObject>& object);
void DestroyNow(const Weak<Component>& component);

/// Clones an object of a scene or a template, with its children and the current values of all described fields.
/// References within the tree lead to the clones. The clone keeps the original's local pose unless told otherwise.
Weak<SceneObject> Instantiate(const Weak<SceneObject>& original, const Weak<SceneObject>& parent = nullptr,
                              Keep keep = Keep::Local);
/// The same, placed in the world before any hook runs.
Weak<SceneObject> Instantiate(const Weak<SceneObject>& original, const Vector3& position, const Quaternion& rotation,
                              const Weak<SceneObject>& parent = nullptr);

}  // namespace pelluna
