/*
 * Keeps a table from template keys to the functions that apply them to a scene object, filled by
 * constructing ObjectProperty values and read through Find.
 */
#include "engine/assets/ObjectProperty.h"

#include <map>
#include <utility>

#include "engine/scene/SceneObject.h"

namespace pelluna {
namespace {

// Being local to the function, the map is built on first use, so an ObjectProperty constructed
// during the static initialisation of another source file finds it ready.
auto& Registry() {
  static std::map<std::string, ObjectProperty::Apply, std::less<>> registry;
  return registry;
}

const ObjectProperty kOwnProperties[] = {
    {"name", [](SceneObject& object, auto& value, auto&) { object.SetName(value.AsText()); }},
    {"tag", [](SceneObject& object, auto& value, auto&) { object.SetTag(value.AsText()); }},
    {"active", [](SceneObject& object, auto& value, auto&) { object.SetActive(value.AsBool()); }},
    {"layer", [](SceneObject& object, auto& value, auto&) { object.SetLayer(ReadLayer(value)); }},
    {"position", [](SceneObject& object, auto& value, auto&) { object.SetLocalPosition(value.AsVector3()); }},
    {"rotation", [](SceneObject& object, auto& value, auto&) { object.SetLocalEulerAngles(value.AsVector3()); }},
    {"scale", [](SceneObject& object, auto& value, auto&) { object.SetLocalScale(value.AsVector3(1)); }},
};

}  // namespace

// A key registered twice keeps the later function.
ObjectProperty::ObjectProperty(std::string key, Apply apply) { Registry()[std::move(key)] = std::move(apply); }

const ObjectProperty::Apply* ObjectProperty::Find(std::string_view key) {
  auto found = Registry().find(key);
  return found == Registry().end() ? nullptr : &found->second;
}

int ReadLayer(const ContentValue& value) {
  int layer = value.IsNumber() ? value.AsInt() : Layer::FromName(value.AsText());
  // Numbers and names end in the same range check: valid layers run from 0 to Layer::kCount - 1.
  if (layer < 0 || layer >= Layer::kCount) {
    value.Fail(fmt::format("there is no layer \"{}\"", value.text));
  }
  return layer;
}

}  // namespace pelluna
