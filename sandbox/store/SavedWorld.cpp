/*
 * Caches states that Open reads from the database or creates, and notes each one opened as
 * touched. Commit writes the touched states whose encoding changed, and RollBack drops all the
 * touched ones, so that the next Open reads them afresh. Plain images of the records serve the
 * cheaper check for changes between calls.
 */
#include "sandbox/store/SavedWorld.h"

#include "core/diagnostics/Error.h"
#include "protocol/codec/Wire.h"
#include "sandbox/store/Database.h"
#include "sandbox/store/Records.h"

namespace pelluna::sandbox {
namespace {

struct Numbering : PlxTransportObject {
  static constexpr const char* kName = "numbering";
  int64_t last = 1000;

  void Fields(Wire& wire) override { wire(last); }
};

}  // namespace

SavedWorld::SavedWorld(const std::string& path) : database(std::make_unique<Database>(path)) {}

SavedWorld::~SavedWorld() = default;

// The counter is a saved state like others, so it is committed or rolled back with the records
// that use its numbers. The first id gets 1001.
PlxOID SavedWorld::NewId(int objectType) { return PlxOID(4, objectType, 1, ++Of<Numbering>().last); }

void SavedWorld::Forget(PlxOID owner) { forgotten.insert(owner.ToLong()); }

void SavedWorld::Commit() {
  std::map<Key, Bytes> changed;
  for (const Key& key : touched) {
    Bytes bytes = Encode(*loaded.at(key).state);
    if (bytes != loaded.at(key).saved) changed[key] = std::move(bytes);
  }
  if (!changed.empty() || !forgotten.empty()) {
    database->InTransaction([&] {
      for (const auto& [key, bytes] : changed) database->Write(key.first, key.second, bytes);
      // Deletes come after the writes, so that states of a forgotten owner changed in the same
      // call go too.
      for (const int64_t owner : forgotten) database->DeleteOwner(owner);
    });
  }
  // Reached only once the transaction has succeeded. If it throws, touched is still complete for
  // RollBack.
  for (auto& [key, bytes] : changed) loaded.at(key).saved = std::move(bytes);
  for (const Key& key : touched) {
    Loaded& entry = loaded.at(key);
    entry.image = images.Of(*entry.state);
  }
  std::erase_if(loaded, [&](const auto& entry) { return forgotten.contains(entry.first.second); });
  touched.clear();
  forgotten.clear();
}

void SavedWorld::RollBack() {
  for (const Key& key : std::exchange(touched, {})) loaded.erase(key);
  forgotten.clear();
}

std::vector<std::string> SavedWorld::Unsaved() {
  std::vector<std::string> names;
  for (const auto& [key, entry] : loaded) {
    if (images.Of(*entry.state) != entry.image) names.push_back(fmt::format("{} of {}", key.first, key.second));
  }
  return names;
}

void SavedWorld::BeginCall() {
  // The first find is kept, since later calls would otherwise replace it.
  if (watching && changedBetweenCalls.empty()) changedBetweenCalls = Unsaved();
}

PlxTransportObject& SavedWorld::Open(const Key& key, Ref<PlxTransportObject> (*create)()) {
  if (!loaded.contains(key)) {
    const Ref<PlxTransportObject> state = create();
    const std::optional<Bytes> saved = database->Read(key.first, key.second);
    try {
      if (saved) Decode(*saved, *state);
    } catch (const Error& failure) {
      throw FormatError("The saved '{}' is from another version of the sandbox: {}", key.first, failure.what());
    }
    // A new state counts its default encoding as saved, so merely opening it writes nothing. A
    // failed Decode never gets here and leaves no half-read entry.
    loaded[key] = {state, saved ? *saved : Encode(*state), images.Of(*state)};
  }
  touched.insert(key);
  return *loaded.at(key).state;
}

}  // namespace pelluna::sandbox
