/*
 * Turns written values into the fields of a component, guided by its type description.
 * ReadComponent hands the layers to ReadFields, which first picks one value for a field and only
 * then has Read convert and store it. Read branches on the kind of value and calls itself for the
 * elements of lists, maps and optionals, while ReadRecord leads back into ReadFields. References
 * are looked up from the component being filled.
 */
#include "engine/assets/tree/FieldReader.h"

#include <cctype>

#include "core/diagnostics/Failure.h"
#include "core/math/Bounds.h"
#include "core/math/Rect.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/ObjectProperty.h"
#include "engine/assets/tree/References.h"
#include "engine/scene/Curve.h"
#include "engine/scene/Template.h"

namespace pelluna {
namespace {

// The cast is unchecked and T comes from the argument, so a ValueKind has to be paired with the
// reader that returns exactly the field's C++ type.
template <class T>
void Store(void* target, T value) {
  *static_cast<T*>(target) = std::move(value);
}

bool IsNone(const ContentValue& value) { return value.IsText() && !value.quoted && value.text == "none"; }

/// A lone item needs no brackets.
std::span<const ContentValue> ItemsOf(const ContentValue& value) {
  // An unquoted none means an empty list here. The span of a lone value points at the caller's
  // value, which must outlive it.
  if (IsNone(value)) return {};
  return value.IsList() ? std::span(value.items) : std::span(&value, 1);
}

/// The field that a value which is no map sets: the first one that the class itself describes.
size_t MainField(const TypeInfo& type) {
  // With 3 inherited fields and 2 of its own, a type answers 3. One that adds none asks its base,
  // and if the chain has no field at all, the result lies past the end, which ReadFields rejects.
  bool hasOwn = type.Fields().size() > type.InheritedFieldCount();
  return hasOwn || !type.Base() ? type.InheritedFieldCount() : MainField(*type.Base());
}

size_t FieldIndex(const TypeInfo& type, const ContentValue& entry) {
  if (const FieldInfo* field = type.FindField(entry.key)) {
    return static_cast<size_t>(field - type.Fields().data());
  }
  std::string names;
  for (const FieldInfo& field : type.Fields()) names.append(" ").append(field.name);
  entry.Fail(fmt::format("{} has no field \"{}\"; it has:{}", type.Name(), entry.key, names));
}

// A list is read as layers and becomes the combined mask of them; an empty list gives 0.
void ReadInteger(const ValueType& type, void* target, const ContentValue& value) {
  int64_t number = 0;
  if (value.IsList()) {
    for (const ContentValue& layer : value.items) number |= Layer::Mask(ReadLayer(layer));
  } else {
    number = value.AsInt64();
  }
  if (!type.setInteger(target, number)) value.Fail(fmt::format("{} is out of range", number));
}

void ReadNamed(const ValueType& type, void* target, const ContentValue& value) {
  // Flags may be a list, and any name may begin in lower case.
  std::string written;
  // ["red", "blue"] is tried as "red, blue" and then as "Red, Blue", so a name that really begins
  // in lower case is found first.
  std::string capitalised;
  for (const ContentValue& item : value.IsList() ? std::span(value.items) : std::span(&value, 1)) {
    std::string name = item.AsText();
    const char* separator = written.empty() ? "" : ", ";
    written += separator + name;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<uint8_t>(name[0])));
    capitalised += separator + name;
  }
  if (!type.setText(target, written) && !type.setText(target, capitalised)) {
    value.Fail(fmt::format("\"{}\" is no {}", written, ReadableTypeName(*type.cppType)));
  }
}

Rect ReadRect(const ContentValue& value) {
  Vector4 parts = value.AsVector4();
  return {parts.x, parts.y, parts.z, parts.w};
}

Bounds ReadBounds(const ContentValue& value) {
  value.AllowKeys({"center", "size"});
  return {value.Get("center", Vector3()), value["size"].AsVector3()};
}

// The form decides the slopes: a map with "smooth" has them smoothed, a plain list is made linear,
// and a list in which at least one key has four parts keeps the slopes as written.
Curve ReadCurve(const ContentValue& value) {
  const ContentValue& keys = value.IsMap() ? value["smooth"] : value;
  Curve curve;
  bool hasSlopes = false;
  for (const ContentValue& key : keys.AsList()) {
    if (key.items.size() == 4) {
      Vector4 parts = key.AsVector4();
      curve.AddKey({parts.x, parts.y, parts.z, parts.w});
      hasSlopes = true;
    } else {
      // Checked first because AsVector2 accepts a lone number and would make 3 the key [3, 3].
      if (!key.IsList()) key.Fail("a key of a curve is [time, value]");
      curve.AddKey({key.AsVector2().x, key.AsVector2().y});
    }
  }
  if (value.IsMap()) {
    curve.MakeSmooth();
  } else if (!hasSlopes) {
    curve.MakeLinear();
  }
  return curve;
}

}  // namespace

void FieldReader::ReadComponent(std::span<const ContentValue> layers) {
  ReadFields(component.GetType(), &component, layers);
}

// Works in three passes: choose, check what is required, write. The chosen values are pointers
// into the layers, so a later layer merely replaces a pointer and an overridden value is never
// converted.
void FieldReader::ReadFields(const TypeInfo& type, void* owner, std::span<const ContentValue> layers) {
  const std::vector<FieldInfo>& fields = type.Fields();
  std::vector<const ContentValue*> values(fields.size());
  auto choose = [&](size_t index, const ContentValue& value) {
    // An entry left empty does not hide the value of an earlier layer.
    if (value.IsNothing()) return;
    if (index >= values.size()) value.Fail(fmt::format("{} has no field for this", type.Name()));
    values[index] = &value;
  };
  for (const ContentValue& layer : layers) {
    if (layer.IsMap()) {
      for (const ContentValue& entry : layer.items) {
        loader.Attempt([&] { choose(FieldIndex(type, entry), entry); });
      }
    } else {
      loader.Attempt([&] { choose(MainField(type), layer); });
    }
  }

  // For a required field, none counts as missing. Without any layer the check is skipped, since
  // the error takes its place from the last one.
  for (size_t i = 0; i < fields.size() && !layers.empty(); ++i) {
    if (!fields[i].required || (values[i] && !IsNone(*values[i]))) continue;
    loader.Attempt(
        [&] { layers.back().Fail(fmt::format("{} needs \"{}\", which is not set", type.Name(), fields[i].name)); });
  }

  // In the order of declaration, as in a clone, so that setters can rely on it.
  for (size_t i = 0; i < fields.size(); ++i) {
    if (!values[i]) continue;
    loader.Attempt([&] {
      ContentError::At(values[i]->place, [&] {
        fields[i].Edit(owner, [&](void* target) { Read(*fields[i].type, target, *values[i]); });
      });
    });
  }
}

// A value of nothing leaves the target as it is. Lists, maps and events are cleared before
// filling, so what is written replaces the earlier contents instead of adding to them.
void FieldReader::Read(const ValueType& type, void* target, const ContentValue& value) {
  if (value.IsNothing()) return;
  switch (type.kind) {
    case ValueKind::Bool: return Store(target, value.AsBool());
    case ValueKind::Float: return Store(target, value.AsFloat());
    case ValueKind::Double: return Store(target, value.AsDouble());
    case ValueKind::Vector2: return Store(target, value.AsVector2());
    case ValueKind::Vector3: return Store(target, value.AsVector3());
    case ValueKind::Vector4: return Store(target, value.AsVector4());
    case ValueKind::Quaternion: return Store(target, Quaternion::Euler(value.AsVector3()));
    case ValueKind::Color: return Store(target, value.AsColor());
    case ValueKind::Rect: return Store(target, ReadRect(value));
    case ValueKind::Bounds: return Store(target, ReadBounds(value));
    case ValueKind::Curve: return Store(target, ReadCurve(value));
    case ValueKind::Integer: return ReadInteger(type, target, value);
    case ValueKind::Enum:
    case ValueKind::Custom: return ReadNamed(type, target, value);
    case ValueKind::Text: type.setText(target, value.AsText()); return;
    case ValueKind::Object:
    case ValueKind::Component: return ReadReference(type, target, value);
    case ValueKind::Asset: type.setTarget(target, loader.Load(value, *type.target).Get()); return;
    case ValueKind::List:
      type.clear(target);
      for (const ContentValue& item : ItemsOf(value)) {
        // An empty item still takes up an element, which stays as emplace made it.
        Read(type.element(), type.emplace(target), item);
      }
      return;
    case ValueKind::Map:
      type.clear(target);
      for (const ContentValue& entry : value.AsMap()) {
        Read(type.element(), type.insert(target, entry.key), entry);
      }
      return;
    case ValueKind::Optional:
      return IsNone(value) ? type.clear(target) : Read(type.element(), type.emplace(target), value);
    case ValueKind::Record: return ReadRecord(type.record(), target, value);
    case ValueKind::Event:
      type.bindings(target).ClearBindings();
      for (const ContentValue& item : ItemsOf(value)) {
        if (!item.IsNothing()) type.bindings(target).Bind(references.Bind(item, component));
      }
      return;
  }
}

void FieldReader::ReadRecord(const TypeInfo& type, void* record, const ContentValue& value) {
  if (!value.IsList()) return ReadFields(type, record, {&value, 1});

  // A list gives the fields in their order.
  if (value.items.size() > type.Fields().size()) {
    value.Fail(fmt::format("{} has only {} fields", type.Name(), type.Fields().size()));
  }
  // For a record with the fields "min" and "max", [1, 5] is read as {min: 1, max: 5}. Fields
  // beyond the end of the list stay unset, and a required one among them then fails.
  ContentValue named = value;
  named.shape = ContentValue::Shape::Map;
  for (size_t i = 0; i < named.items.size(); ++i) named.items[i].key = type.Fields()[i].name;
  ReadFields(type, record, {&named, 1});
}

void FieldReader::ReadReference(const ValueType& type, void* target, const ContentValue& value) {
  if (IsNone(value)) {
    type.setTarget(target, nullptr);
    return;
  }
  References::Target found = references.Find(value, component);
  // When the lookup yields no object, the text is resolved as a path against the file it was
  // written in, and the root of that template becomes the target.
  if (!found.object) {
    Ref<Asset> other =
        loader.LoadPath(ContentPath::Resolve(value.text, value.place.File()), *AssetKind::Of(typeid(Template)));
    if (!other) value.Fail(fmt::format("there is no object \"{}\"", value.text));
    AssetLoader::Pin(other);  // The field itself holds it only weakly.
    found.object = other.As<Template>()->Root();
  }

  // A reference that names a component must fit as it is. One that names just an object is offered
  // as the object first and then through its components in list order, so the first that fits is
  // taken.
  if (found.component) {
    if (type.setTarget(target, found.component.Get())) return;
  } else {
    if (type.setTarget(target, found.object.Get())) return;
    for (const Ref<Component>& candidate : found.object->ComponentList()) {
      if (type.setTarget(target, candidate.Get())) return;
    }
  }
  value.Fail(fmt::format("\"{}\" has no {}", value.text, ReadableTypeName(*type.target)));
}

}  // namespace pelluna
