#pragma once

#include <span>

#include "engine/assets/ContentValue.h"
#include "engine/scene/TypeInfo.h"

namespace pelluna {

class AssetLoader;
class References;

/// Puts written values into the described fields of one component.
class FieldReader {
 public:
  FieldReader(AssetLoader& loader, const References& references, Component& component)
      : loader(loader), references(references), component(component) {}

  /// Where several layers set a field, the last one holds.
  void ReadComponent(std::span<const ContentValue> layers);

 private:
  void ReadFields(const TypeInfo& type, void* owner, std::span<const ContentValue> layers);
  void Read(const ValueType& type, void* target, const ContentValue& value);
  void ReadRecord(const TypeInfo& type, void* record, const ContentValue& value);
  void ReadReference(const ValueType& type, void* target, const ContentValue& value);

  AssetLoader& loader;
  const References& references;
  Component& component;
};

}  // namespace pelluna
