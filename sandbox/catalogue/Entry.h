#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/collections/List.h"
#include "core/data/Json.h"
#include "core/diagnostics/Error.h"
#include "core/object/Ref.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"

namespace pelluna {

class PlxAssetContainer;
class PlxPosition;

}  // namespace pelluna

namespace pelluna::sandbox {

class Catalogue;

/// One value of the world's files, as the reader of a section sees it. A key that no reader asks for is an error, so
/// a misspelt one cannot go unnoticed. An absent value gives the fallback.
class Entry {
 public:
  Entry(Catalogue& catalogue, std::string name, const Json& value);

  /// The key that this value stands under.
  const std::string& Name() const { return name; }
  explicit operator bool() const { return !value->IsNull(); }
  bool IsMap() const { return value->IsObject(); }
  Catalogue& GetCatalogue() const { return *catalogue; }

  Entry operator[](std::string_view key) const;
  /// The items of a list, the members of a map, or else the value alone.
  std::vector<Entry> Items() const;

  String Text(const String& fallback = {}) const { return value->AsString(fallback); }
  int Int(int fallback = 0) const { return value->AsInt(fallback); }
  int64_t Int64(int64_t fallback = 0) const { return value->AsInt64(fallback); }
  double Number(double fallback = 0) const { return value->AsDouble(fallback); }
  bool Bool(bool fallback = false) const { return value->AsBool(fallback); }
  List<String> Texts() const;
  template <class E>
  E Enum() const {
    const std::optional<E> parsed = ParseEnum<E>(Text());
    if (!parsed) throw FormatError("'{}' is no value of '{}'", Text(), name);
    return *parsed;
  }
  /// Reads a date and time, "2024-06-01 12:00", moved on by the catalogue's shift.
  DateTime Date() const;
  /// Reads `[x, y, z]` in engine units.
  Ref<PlxPosition> Position() const;

  /// Reads a list of delivered files, each a path or `{file, kind, group}`. The kind follows from the file otherwise.
  void ReadAssets(PlxAssetContainer& container) const;

  /// Throws FormatError for a key at any depth that was never read.
  void RequireAllRead() const;

 private:
  Entry Child(std::string childName, const Json& child) const;

  Catalogue* catalogue;
  std::string name;
  const Json* value;
  std::shared_ptr<std::set<const Json*>> read = std::make_shared<std::set<const Json*>>();
};

}  // namespace pelluna::sandbox
