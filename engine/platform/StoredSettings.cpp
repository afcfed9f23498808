#include "engine/platform/StoredSettings.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/async/Scheduler.h"
#include "core/data/Json.h"
#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "core/system/FileLock.h"
#include "core/system/Files.h"
#include "engine/platform/Profile.h"

namespace pelluna {
namespace {

struct Store {
  /// Empty until the file has been read.
  std::string path;
  Json values;
  bool changed = false;
  /// The keys set or deleted since the last save. Only these are written over what is on disk, so that another copy
  /// of the game on the same profile keeps its own changes.
  std::set<std::string, std::less<>> changedKeys;
  /// Everything was deleted: what is on disk goes before the changed keys are written.
  bool cleared = false;
};

Store store;

const Reset kClose(Reset::OnShutdown, [] {
  if (!Profile::IsScratch()) StoredSettings::Save();
  store = {};
});

std::string LockPath() { return Files::Join(Files::FolderOf(store.path), "settings.lock"); }

Json ReadFile(const std::string& path) {
  try {
    const Json values = Json::Parse(Files::TryReadText(path).value_or("{}"));
    values.Expect(Json::Kind::Object);
    return values;
  } catch (const Error& error) {
    Log::Warning("The stored settings cannot be read and start afresh: {}", error.what());
    std::rename(path.c_str(), (path + ".damaged").c_str());
    return Json::Object();
  }
}

/// What is on disk now; nothing when the file is missing or cannot be read, and then all of ours is written.
std::optional<Json> SavedByOthers() {
  try {
    const std::optional<std::string> text = Files::TryReadText(store.path);
    if (!text) return std::nullopt;
    Json values = Json::Parse(*text);
    values.Expect(Json::Kind::Object);
    return values;
  } catch (const Error&) {
    return std::nullopt;
  }
}

Json& Values() {
  if (store.path.empty()) {
    store.path = Files::Join(Profile::SettingsFolder(), "settings.json");
    store.values = ReadFile(store.path);
  }
  return store.values;
}

void MarkChanged() {
  if (!std::exchange(store.changed, true)) Scheduler::NextFrame({kNoOwner, [] { StoredSettings::Save(); }});
}

void Set(std::string_view key, const Json& value) {
  if (Values()[key] == value) return;
  Values().Set(key, value);
  store.changedKeys.emplace(key);
  MarkChanged();
}

}  // namespace

bool StoredSettings::HasKey(std::string_view key) { return Values().Has(key); }

int StoredSettings::GetInt(std::string_view key, int fallback) {
  const Json& value = Values()[key];
  const bool fits =
      value.GetKind() == Json::Kind::Integer && value.AsDouble() >= INT32_MIN && value.AsDouble() <= INT32_MAX;
  return fits ? value.AsInt() : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
  const Json& value = Values()[key];
  return value.GetKind() == Json::Kind::Real ? value.AsFloat() : fallback;
}

String StoredSettings::GetString(std::string_view key, const String& fallback) {
  const Json& value = Values()[key];
  return value.IsText() ? value.AsString() : fallback;
}

void StoredSettings::SetInt(std::string_view key, int value) { Set(key, value); }
void StoredSettings::SetFloat(std::string_view key, float value) { Set(key, value); }
void StoredSettings::SetString(std::string_view key, const String& value) { Set(key, value.Str()); }

void StoredSettings::DeleteKey(std::string_view key) {
  if (!Values().Remove(key)) return;
  store.changedKeys.emplace(key);
  MarkChanged();
}

void StoredSettings::DeleteAll() {
  Values() = Json::Object();
  store.changedKeys.clear();
  store.cleared = true;
  MarkChanged();
}

bool StoredSettings::Save() {
  if (!store.changed) return true;
  try {
    // Another copy of the game may have saved since this one read the file: its keys are kept, and ours go over them.
    const FileLock lock(LockPath());
    Json merged = store.cleared ? Json::Object() : SavedByOthers().value_or(store.values);
    for (const std::string& key : store.changedKeys) {
      if (const Json* value = store.values.Find(key)) {
        merged.Set(key, *value);
      } else {
        merged.Remove(key);
      }
    }
    Files::WriteText(store.path, merged.ToString(Json::Layout::Indented), Files::Access::OwnerOnly);
    store.values = std::move(merged);
    store.changedKeys.clear();
    store.cleared = false;
    store.changed = false;
  } catch (const IoError& error) {
    Log::Error("The settings were not saved: {}", error.what());
  }
  return !store.changed;
}

}  // namespace pelluna
