/*
 * Turns the references written in fields into objects, components and event bindings. In
 * `Arm/Hand:Light` the path before the colon leads to an object and the key after it picks a
 * component there. FindObject starts at the holder's object for an empty path or one that begins
 * with a dot, and otherwise at the root of the scope in which the reference was written. Bind uses
 * the same lookup for a receiver or argument that is spelled out, and FindReceiver when only an
 * operation is named. AddScope has to come first, since roots.at throws for an unknown scope.
 */
#include "engine/assets/tree/References.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/tree/ObjectPlan.h"

namespace pelluna {
namespace {

/// 2 for "Leg#2", 1 for "Leg".
int OrdinalOf(std::string_view key) {
  // from_chars leaves the 1 in place when no number can be read after the name.
  int ordinal = 1;
  if (size_t size = WithoutOrdinal(key).size(); size < key.size()) {
    std::from_chars(key.data() + size + 1, key.data() + key.size(), ordinal);
  }
  return ordinal;
}

SceneObject* Step(SceneObject& from, std::string_view step) {
  if (step.empty() || step == ".") return &from;
  if (step == "..") return from.ParentPointer();
  std::string_view name = WithoutOrdinal(step);
  int ordinal = OrdinalOf(step);
  for (const Ref<SceneObject>& child : from.ChildList()) {
    // The ordinal drops only when the name matches. For "Leg#2" the first Leg takes it from 2 to
    // 1, and the second takes it to 0 and is returned.
    if (child.Get()->Name().View() == name && --ordinal == 0) return child.Get();
  }
  return nullptr;
}

// An empty path gives the object itself, and a step that leads nowhere ends the walk with null.
// Empty steps stay where they are, so a leading slash does not move the start.
SceneObject* Follow(SceneObject* object, std::string_view path) {
  while (object && !path.empty()) {
    size_t slash = std::min(path.find('/'), path.size());
    object = Step(*object, path.substr(0, slash));
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  return object;
}

// Collects the matches below `top`, parents before their children. `top` itself is left to the
// caller, which has tried it already. Childless objects are skipped because the path begins with a
// child's name.
void FollowFromDescendants(SceneObject& top, std::string_view path, std::vector<SceneObject*>& found) {
  for (const Ref<SceneObject>& child : top.ChildList()) {
    if (child.Get()->ChildCount() == 0) continue;
    if (SceneObject* object = Follow(child.Get(), path)) found.push_back(object);
    FollowFromDescendants(*child, path, found);
  }
}

// IsA also accepts derived classes, so the key of a base class counts components of different
// classes towards its ordinal, in list order.
Weak<Component> ComponentNamed(SceneObject& object, std::string_view key) {
  const TypeInfo* type = TypeInfo::Find(WithoutOrdinal(key));
  int ordinal = OrdinalOf(key);
  for (const Ref<Component>& component : object.ComponentList()) {
    if (type && component->GetType().IsA(*type) && --ordinal == 0) return component;
  }
  return nullptr;
}

// Fills in the binding before it tests it, because HasReceiver looks at the binding. After a false
// result the object and component are still set, and the caller has to overwrite them.
bool Receives(EventBinding& binding, const Weak<Component>& component) {
  binding.object = component->Object();
  binding.component = component;
  return component->GetType().HasOperation(binding.operation.View()) && binding.HasReceiver();
}

// The size check keeps a lone quote from counting as its own closing quote.
std::string_view Unquoted(std::string_view text) {
  bool quoted = text.size() >= 2 && (text[0] == '"' || text[0] == '\'') && text.back() == text[0];
  return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace

// A missing object gives an empty target, but a missing component on an object that was found is
// an error. `:Light` has an empty path and so means the holder's own object.
References::Target References::Find(const ContentValue& reference, const Component& holder) const {
  std::string_view text = reference.AsText();
  size_t colon = text.find(':');
  Target target{FindObject(text.substr(0, colon), reference, holder), nullptr};
  if (target.object && colon != text.npos) {
    target.component = ComponentNamed(*target.object, text.substr(colon + 1));
    if (!target.component) {
      reference.Fail(fmt::format("{} has no {}", target.object->Path(), text.substr(colon + 1)));
    }
  }
  return target;
}

References::Target References::Require(const ContentValue& reference, const Component& holder) const {
  Target target = Find(reference, holder);
  if (!target.object) reference.Fail(fmt::format("there is no object \"{}\"", reference.text));
  return target;
}

Weak<SceneObject> References::FindObject(std::string_view path, const ContentValue& reference,
                                         const Component& holder) const {
  if (path.empty() || path.starts_with('.')) return Follow(holder.Object().Get(), path);
  SceneObject* root = roots.at(reference.scope).Get();
  SceneObject* direct = Follow(root, path);
  // A match straight from the root wins over deeper ones, so only deeper matches can be ambiguous.
  // A leading slash rules out the deeper search.
  if (direct || path.starts_with('/')) return direct;

  std::vector<SceneObject*> found;
  FollowFromDescendants(*root, path, found);
  if (found.size() > 1) {
    reference.Fail(fmt::format("\"{}\" could be {} or {}", path, found[0]->Path(), found[1]->Path()));
  }
  return found.empty() ? nullptr : found[0];
}

// `Door.Open(@Key:Lock)` calls Open on Door and passes the Lock component of Key. An argument
// without the @ becomes a constant, less its quotes, and empty parentheses set neither.
EventBinding References::Bind(const ContentValue& written, const Component& holder) const {
  EventBinding binding;
  std::string_view call = written.AsText();
  if (size_t open = call.find('('); open != call.npos) {
    if (!call.ends_with(')')) written.Fail(fmt::format("\"{}\" lacks its \")\"", call));
    std::string_view argument = call.substr(open + 1, call.size() - open - 2);
    if (argument.starts_with('@')) {
      Target target = Require(written.WithText(argument.substr(1)), holder);
      binding.reference = target.component ? target.component.Object() : target.object.Object();
    } else if (!argument.empty()) {
      binding.constant = String(Unquoted(argument));
    }
    call = call.substr(0, open);
  }

  // The argument is cut off by now, so a dot in `(1.5)` does no harm. Taking the last dot keeps
  // those of a path: `../Door.Open` splits into `../Door` and `Open`. Without a dot, npos + 1
  // wraps to 0 and the whole call is the operation.
  size_t dot = call.rfind('.');
  binding.operation = String(call.substr(dot + 1));
  if (dot == call.npos) {
    FindReceiver(binding, written, holder);
  } else {
    Target target = Require(written.WithText(call.substr(0, dot)), holder);
    binding.object = target.object;
    binding.component = target.component;
  }
  if (!binding.HasReceiver()) written.Fail(fmt::format("nothing can be called as {}", written.text));
  return binding;
}

// Takes the first component on the holder's object or above it that has the operation, leaving out
// the holder itself. Failing that, it searches the scope's whole tree, where a single component
// must match.
void References::FindReceiver(EventBinding& binding, const ContentValue& written, const Component& holder) const {
  for (const Weak<Component>& component : holder.FindAllInParents<Component>(Inactive::Include)) {
    if (component.Get() != &holder && Receives(binding, component)) return;
  }

  std::vector<Weak<Component>> others;
  const Weak<SceneObject>& root = roots.at(written.scope);
  for (const Weak<Component>& component : root->FindAllInChildren<Component>(Inactive::Include)) {
    if (Receives(binding, component)) others.push_back(component);
  }
  if (others.size() > 1) {
    written.Fail(fmt::format("{} could be meant for {} or {}", written.text, others[0]->Object()->Path(),
                             others[1]->Object()->Path()));
  }
  // Both fields are set again because the failed and repeated Receives calls above left their last
  // candidate in them. With no match the holder's object remains as receiver, and Bind checks
  // whether that will do.
  binding.component = others.empty() ? nullptr : others[0];
  binding.object = others.empty() ? holder.Object() : others[0]->Object();
}

}  // namespace pelluna
