/*
 * Carries values between component fields and the four floats that animation works with. Numbers
 * and vectors can be blended part by part, while truth values, enums, texts and assets are only
 * switched. Read and Write both go by the field's kind, so a new kind has to be handled in each of
 * them.
 */
#include "engine/animation/FieldValue.h"

#include <cstring>

#include "engine/scene/Component.h"

namespace pelluna::FieldValue {
namespace {

void WriteFloats(void* value, Vector4 numbers, int count, unsigned parts) {
  for (int part = 0; part < count; ++part) {
    // Each bit stands for one part: 5 writes the first and third and leaves the second as it is.
    if (parts & (1u << part))
      std::memcpy(static_cast<std::byte*>(value) + part * sizeof(float), &numbers[part], sizeof(float));
  }
}

}  // namespace

int BlendedParts(ValueKind kind) {
  switch (kind) {
    case ValueKind::Float:
    case ValueKind::Double:
    case ValueKind::Integer: return 1;
    case ValueKind::Vector2: return 2;
    case ValueKind::Vector3: return 3;
    case ValueKind::Vector4:
    case ValueKind::Color:
    case ValueKind::Rect: return 4;
    // Truth values and enums give 0 here although they can be animated, because a mix of two of
    // them has no meaning.
    default: return 0;
  }
}

bool CanAnimate(ValueKind kind) {
  return BlendedParts(kind) > 0 || kind == ValueKind::Bool || kind == ValueKind::Enum || kind == ValueKind::Text ||
         kind == ValueKind::Asset;
}

Vector4 Read(const FieldInfo& field, const Component& owner) {
  Vector4 numbers;
  field.Read(&owner, [&](const void* value) {
    switch (field.type->kind) {
      case ValueKind::Bool: numbers.x = *static_cast<const bool*>(value); break;
      case ValueKind::Double: numbers.x = static_cast<float>(*static_cast<const double*>(value)); break;
      case ValueKind::Integer:
      // Floats hold whole numbers exactly only up to 16777216, so larger ones may come back
      // rounded.
      case ValueKind::Enum: numbers.x = static_cast<float>(field.type->getInteger(value)); break;
      // These kinds are copied as consecutive floats. Text and Asset have 0 parts, so nothing is
      // copied for them.
      default: std::memcpy(static_cast<void*>(&numbers), value, BlendedParts(field.type->kind) * sizeof(float));
    }
  });
  return numbers;
}

void Write(const FieldInfo& field, Component& owner, Vector4 numbers, unsigned parts,
           const AnimationTrack::Choice* choice) {
  const ValueType& type = *field.type;
  // Leaves before the field is edited at all, and ensures that the text and asset cases below have
  // a choice to read.
  if (!choice && (type.kind == ValueKind::Text || type.kind == ValueKind::Asset)) return;
  const auto write = [&](void* value) {
    switch (type.kind) {
      case ValueKind::Bool: *static_cast<bool*>(value) = numbers.x != 0; break;
      case ValueKind::Double: *static_cast<double*>(value) = numbers.x; break;
      case ValueKind::Integer:
      // Blending gives fractions, so 2.6 is stored as 3.
      case ValueKind::Enum: type.setInteger(value, Math::RoundToInt(numbers.x)); break;
      case ValueKind::Text: type.setText(value, choice->text); break;
      case ValueKind::Asset: type.setTarget(value, choice->asset.Get()); break;
      default: WriteFloats(value, numbers, BlendedParts(type.kind), parts);
    }
  };
  field.Edit(&owner, std::cref(write));
}

}  // namespace pelluna::FieldValue
