#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/time/TimeSpan.h"
#include "protocol/model/PlxOID.h"
#include "sandbox/catalogue/Section.h"

namespace pelluna {
class PlxAsset;
}

namespace pelluna::sandbox {

/// All that is the same for every player: the templates of the world's YAML files. A file maps sections to entries by
/// name, and any file may add to any section, so a feature brings a file of its own. The records are shared between
/// all calls: copy one before changing it for a player.
class Catalogue {
 public:
  /// `manifest` is the content builder's. Throws FormatError, naming the file and the entry.
  /// `dateShift` moves on every date that an entry gives (`Entry::Date`).
  Catalogue(const std::vector<std::string>& folders, std::shared_ptr<const Json> manifest, TimeSpan dateShift = {});

  TimeSpan DateShift() const { return dateShift; }

  /// In the order of the files' paths, and within a file as written.
  template <class Record>
  List<Ref<Record>> All(const Section<Record>& section) {
    return RecordsOf(section).Select([](const Ref<PlxZqObject>& record) { return record.As<Record>(); });
  }
  /// None when the section has no such entry.
  template <class Record>
  Ref<Record> Find(const Section<Record>& section, PlxOID id) {
    return (SectionOf(id) == &section ? Find(id) : nullptr).template As<Record>();
  }
  /// In the order of the ids, leaving out those that the section lacks.
  template <class Record>
  List<Ref<Record>> FindAll(const Section<Record>& section, const List<PlxOID>& ids) {
    return ids.Select([&](PlxOID id) { return Find(section, id); }).Where([](const Ref<Record>& found) {
      return found != nullptr;
    });
  }
  /// Throws FormatError when the section has no such entry.
  template <class Record>
  Ref<Record> Named(const Section<Record>& section, std::string_view name) {
    return Find(section, IdOf(section, name));
  }

  /// The entry of any section with this id, if there is one.
  Ref<PlxZqObject> Find(PlxOID id);
  const SectionBase* SectionOf(PlxOID id) const;
  String NameOf(PlxOID id) const;
  PlxOID IdOf(const SectionBase& section, std::string_view name) const;

  /// A new record for a file under content/delivered.
  Ref<PlxAsset> DeliveredAsset(const std::string& path) const;

 private:
  struct Slot {
    const SectionBase* section;
    std::string name;
    std::string file;
    /// In one of `files`.
    const Json* value;
    PlxOID id;
    Ref<PlxZqObject> record;
  };

  void AddFile(const std::string& path);
  void Add(Slot slot);
  const Ref<PlxZqObject>& RecordOf(Slot& slot);
  List<Ref<PlxZqObject>> RecordsOf(const SectionBase& section);

  std::shared_ptr<const Json> manifest;
  TimeSpan dateShift;
  /// Shared with other catalogues of the same files.
  std::vector<std::shared_ptr<const Json>> files;
  std::deque<Slot> slots;
  std::unordered_map<PlxOID, Slot*> byId;
  std::map<std::pair<const SectionBase*, std::string>, Slot*> byName;
};

/// The record of the entry that a value names, read in full; none for an absent value.
template <class Record>
Ref<Record> Resolve(const Section<Record>& section, const Entry& reference) {
  return reference.GetCatalogue().Find(section, section.Id(reference));
}

template <class Record>
List<Ref<Record>> ResolveAll(const Section<Record>& section, const Entry& references) {
  return references.GetCatalogue().FindAll(section, section.Ids(references));
}

}  // namespace pelluna::sandbox
