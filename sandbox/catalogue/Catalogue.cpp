/*
 * Loads the world in two passes. The first parses the files and enters each entry as a slot,
 * indexed by name and by id; the second builds the records. An entry may therefore refer to one
 * further down or in another file, as a lookup by id builds a record that is not there yet. Slots
 * point into the parsed files and the indexes point at the slots, so both must stay in place for
 * the catalogue's life.
 */
#include "sandbox/catalogue/Catalogue.h"

#include <yaml-cpp/yaml.h>

#include "core/diagnostics/Error.h"
#include "core/system/Files.h"
#include "core/text/Text.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "sandbox/catalogue/ParsedFiles.h"

namespace pelluna::sandbox {
namespace {

constexpr int kObjectClass = 4;

/// Every scalar becomes a text, which Json converts as it is read.
Json ToJson(const YAML::Node& node) {
  if (node.IsScalar()) return node.Scalar();
  Json json = node.IsSequence() ? Json::Array() : node.IsMap() ? Json::Object() : Json();
  for (const auto& child : node) {
    // yaml-cpp yields plain nodes for a sequence and pairs for a map, and nothing for an empty
    // node, which stays a null Json.
    if (node.IsSequence()) {
      json.Add(ToJson(child));
    } else if (json.Has(child.first.Scalar())) {
      // yaml-cpp passes on repeated keys as they stand, so they are caught here. Its marks count
      // lines from 0.
      throw FormatError("line {}: '{}' is given twice", child.first.Mark().line + 1, child.first.Scalar());
    } else {
      json.Set(child.first.Scalar(), ToJson(child.second));
    }
  }
  return json;
}

/// Saved worlds refer to templates by id, so an id depends on nothing but its entry's name. These lie above the
/// numbers that the client knows by heart.
int64_t NumberFor(std::string_view name) {
  // The unsigned cast keeps the remainder from being negative. A hash of 4,294,967,295 leaves
  // 294,967,295 and gives 394,967,295. Another formula would give entries other ids than the saved
  // worlds hold.
  return 100'000'000 + static_cast<uint32_t>(Text::StableHash(name)) % 2'000'000'000;
}

const char* AssetKindOf(std::string_view manifestKind) {
  if (manifestKind == "json") return AssetKinds::kJson;
  if (manifestKind == "png") return AssetKinds::kPng;
  if (manifestKind == "scene") return AssetKinds::kScene;
  if (manifestKind == "template") return AssetKinds::kTemplate;
  // A kind not listed above is no error but counts as a bundled picture.
  return AssetKinds::kBundledPicture;
}

}  // namespace

Catalogue::Catalogue(const std::vector<std::string>& folders, std::shared_ptr<const Json> manifest, TimeSpan dateShift)
    : manifest(std::move(manifest)), dateShift(dateShift) {
  for (const std::string& folder : folders) {
    if (!Files::IsFolder(folder)) throw IoError("There is no world in {}", folder);
    for (const std::string& path : Files::FilesBelow(folder)) {
      if (path.ends_with(".yaml")) AddFile(path);
    }
  }
  // Building all records now makes a faulty entry fail the start, not some later call.
  for (Slot& slot : slots) RecordOf(slot);
}

Ref<PlxZqObject> Catalogue::Find(PlxOID id) { return byId.contains(id) ? RecordOf(*byId.at(id)) : nullptr; }

const SectionBase* Catalogue::SectionOf(PlxOID id) const { return byId.contains(id) ? byId.at(id)->section : nullptr; }

String Catalogue::NameOf(PlxOID id) const { return byId.contains(id) ? String(byId.at(id)->name) : String(); }

// Looks only at the index and builds nothing, so it also answers for an entry whose record is
// still to be read.
PlxOID Catalogue::IdOf(const SectionBase& section, std::string_view name) const {
  const auto found = byName.find({&section, std::string(name)});
  if (found == byName.end()) throw FormatError("there is no '{}' among the {}", name, section.name);
  return found->second->id;
}

Ref<PlxAsset> Catalogue::DeliveredAsset(const std::string& path) const {
  const Json* delivered = manifest->Find(path);
  if (!delivered) throw FormatError("there is no delivered file '{}'", path);
  const auto asset = New<PlxAsset>();
  // The number comes from the path alone, so repeated calls give equal ids on separate records.
  // The asset is not indexed: Find does not know it.
  asset->oid = PlxOID(kObjectClass, PlxZqObjectTypes::ASSET, 0, NumberFor(path));
  asset->assetTypeName = AssetKindOf((*delivered)["kind"].AsString());
  asset->cdnId = (*delivered)["id"].AsString();
  asset->resName = (*delivered)["name"].AsString();
  asset->fileSize = (*delivered)["size"].AsInt64();
  return asset;
}

void Catalogue::AddFile(const std::string& path) try {
  // Holding the shared pointer in `files` keeps alive the Json that the slots point into; growth
  // of the vector moves the pointers, not the Json.
  const Json& file =
      *files.emplace_back(ParsedFiles::Read(path, [](const std::string& text) { return ToJson(YAML::Load(text)); }));
  for (const auto& [sectionName, entries] : file.Members()) {
    const SectionBase* section = SectionBase::Named(sectionName);
    if (!section) throw FormatError("unknown section '{}'", sectionName);
    entries.Expect(Json::Kind::Object);
    for (const auto& [name, value] : entries.Members()) {
      // An id written in the file wins over the hashed one. Entry b of section a is hashed as
      // "a/b", so the same name in two sections gives two different texts.
      const int64_t number = value["id"].AsInt64(NumberFor(sectionName + "/" + name));
      Add({section, name, path, &value, PlxOID(kObjectClass, section->objectType, 0, number)});
    }
  }
} catch (const std::exception& failure) {
  throw FormatError("{}: {}", path, failure.what());
}

void Catalogue::Add(Slot slot) {
  // A deque leaves its elements where they are as it grows at the end, which the pointers in both
  // indexes rely on.
  Slot& added = slots.emplace_back(std::move(slot));
  // try_emplace keeps an earlier holder of the key and returns it, so getting anything but the new
  // slot means a clash. Two files cannot both define an entry: they are not merged.
  const Slot* sameName = byName.try_emplace({added.section, added.name}, &added).first->second;
  const Slot* sameId = byId.try_emplace(added.id, &added).first->second;
  for (const Slot* other : {sameName, sameId}) {
    if (other != &added)
      throw FormatError("'{}' has the name or id of '{}' in {}", added.name, other->name, other->file);
  }
}

const Ref<PlxZqObject>& Catalogue::RecordOf(Slot& slot) try {
  if (slot.record) return slot.record;
  // Stored before it is read, so that entries may refer to each other: if A names B and B names A,
  // B gets A's unfinished record instead of an endless recursion. A section's Read must thus not
  // count on the fields of a record it refers to.
  slot.record = slot.section->NewRecord();
  slot.record->oid = slot.id;
  const Entry entry(*this, slot.name, *slot.value);
  // Already used by AddFile, and asked for here only so that RequireAllRead does not take it for
  // an unknown key.
  entry["id"];
  if (const auto container = slot.record.As<PlxAssetContainer>()) entry["assets"].ReadAssets(*container);
  slot.section->Read(entry, *slot.record);
  entry.RequireAllRead();
  return slot.record;
} catch (const std::exception& failure) {
  // A failure in an entry built on behalf of another gathers the file and name of both, the outer
  // one first.
  throw FormatError("{}: {}: {}", slot.file, slot.name, failure.what());
}

List<Ref<PlxZqObject>> Catalogue::RecordsOf(const SectionBase& section) {
  auto records = List<Ref<PlxZqObject>>::Create();
  // Goes through the slots, not an index, because they alone keep the order in which the entries
  // were read.
  for (Slot& slot : slots) {
    if (slot.section == &section) records.Add(RecordOf(slot));
  }
  return records;
}

}  // namespace pelluna::sandbox
