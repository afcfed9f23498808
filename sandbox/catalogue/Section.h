#pragma once

#include <string>

#include "sandbox/catalogue/Entry.h"

namespace pelluna {
class PlxOID;
class PlxZqObject;
}  // namespace pelluna

namespace pelluna::sandbox {

/// What a Section is apart from its record class. Making one registers it.
class SectionBase {
 public:
  static const SectionBase* Named(std::string_view name);

  /// The id of the entry that a value names; none for an absent value. It does not read that entry.
  PlxOID Id(const Entry& reference) const;
  List<PlxOID> Ids(const Entry& references) const;

  const std::string name;
  const int objectType;

 protected:
  SectionBase(std::string name, int objectType);
  ~SectionBase() = default;

 private:
  friend class Catalogue;
  virtual Ref<PlxZqObject> NewRecord() const = 0;
  virtual void Read(const Entry& entry, PlxZqObject& record) const = 0;
};

/// A top-level key of the world's files, and how to read its entries:
///
///     const Section<PlxSlot> kSlots("slots", PlxZqObjectTypes::SLOT, [](const Entry& entry, PlxSlot& slot) {
///       slot.ordinal = entry["ordinal"].Int();
///     });
///
/// The keys `id` and `assets` are read for every section. What only the sandbox needs goes in a subclass of the record.
template <class Record>
class Section final : public SectionBase {
 public:
  using Reader = void (*)(const Entry&, Record&);

  Section(std::string name, int objectType, Reader reader) : SectionBase(std::move(name), objectType), reader(reader) {}

 private:
  Ref<PlxZqObject> NewRecord() const override { return New<Record>(); }
  void Read(const Entry& entry, PlxZqObject& record) const override { reader(entry, static_cast<Record&>(record)); }

  Reader reader;
};

}  // namespace pelluna::sandbox
