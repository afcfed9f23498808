/*
 * Writes a class out as a string of words, following its bases, field types, records and enum
 * names, and hashes that string. The words keep the order in which they are visited, so reordering
 * fields changes the result too.
 */
#include "tools/content/ClassFingerprint.h"

#include <functional>
#include <set>
#include <string>

#include "engine/scene/TypeInfo.h"

namespace pelluna {
namespace {

class Description {
 public:
  void AddClass(const TypeInfo& type) {
    AddWord(type.CppType().name());
    // The name is written even for a class already seen, but its contents are not, which ends the
    // recursion when a record contains its own type.
    if (!seen.insert(&type).second) return;
    AddWord(type.CanCreate() ? "concrete" : "abstract");
    if (type.Base()) AddClass(*type.Base());
    for (const FieldInfo& field : type.Fields()) {
      AddWord(field.name);
      if (field.required) AddWord("required");
      AddValue(*field.type);
    }
    for (const OperationInfo& operation : type.Operations()) {
      AddWord(operation.name);
      AddWord(std::to_string(operation.parameterCount));
    }
  }

  uint64_t Hash() const { return std::hash<std::string>()(text); }

 private:
  void AddValue(const ValueType& type) {
    AddWord(type.cppType->name());
    if (type.element) AddValue(type.element());
    if (type.record) AddClass(type.record());
    if (type.names) {
      for (const EnumTable::Entry& entry : type.names->Entries()) AddWord(entry.name);
    }
  }

  // The space keeps neighbours apart: "ab", "c" and "a", "bc" would otherwise give the same text.
  void AddWord(std::string_view word) { text.append(word).push_back(' '); }

  std::string text;
  std::set<const TypeInfo*> seen;
};

}  // namespace

uint64_t ClassFingerprint(const TypeInfo& type) {
  Description description;
  description.AddClass(type);
  return description.Hash();
}

}  // namespace pelluna
