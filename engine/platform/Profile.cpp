/*
 * Turns one of three modes into folder paths and creates a folder whenever its path is asked for.
 * The mode and root are state of the whole program, read afresh by each request, so a switch
 * changes later answers but moves no file already written. On the desktop the XDG settings decide;
 * otherwise the folders are children of one root, either chosen or temporary.
 */
#include "engine/platform/Profile.h"

#include <cstdlib>
#include <optional>

#include "core/object/Resets.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "core/text/Pattern.h"
#include "core/text/Text.h"

namespace pelluna {
namespace {

enum class Kind { Scratch, Folder, Desktop };

Kind kind = Kind::Scratch;
std::string chosenRoot;
// Made by the first request for a folder in scratch mode, so a program that chooses another
// profile first creates none.
std::optional<TemporaryFolder> scratch;

const Reset kDropScratch(Reset::OnShutdown, [] { scratch.reset(); });

std::string Environment(const char* name) { return String(std::getenv(name)).Str(); }

/// The XDG rules ignore a relative path.
std::string XdgFolder(const char* variable, const char* belowHome) {
  const std::string folder = Environment(variable);
  // An empty value fails this test too, and so falls back on the folder below HOME.
  return folder.starts_with('/') ? folder : Files::Join(Environment("HOME"), belowHome);
}

std::string UserPictures() {
  const auto folders = Files::TryReadText(Files::Join(XdgFolder("XDG_CONFIG_HOME", ".config"), "user-dirs.dirs"));
  const Pattern::Match line = Pattern("(?m)^XDG_PICTURES_DIR=\"(.+)\"").Find(folders.value_or(""));
  // With HOME at /home/me, the entry "$HOME/Bilder" gives /home/me/Bilder. A missing file or entry
  // gives /home/me/Pictures.
  return Text::Replace(line[1].Or("$HOME/Pictures"), "$HOME", Environment("HOME"));
}

std::string BelowRoot(const char* name) {
  if (kind == Kind::Folder) return Files::Join(chosenRoot, name);
  if (!scratch) scratch.emplace();
  return scratch->PathOf(name);
}

std::string Created(const std::string& folder) {
  Files::CreateFolder(folder);
  return folder;
}

std::string OwnFolder(const char* name, const char* variable, const char* belowHome) {
  return Created(kind == Kind::Desktop ? Files::Join(XdgFolder(variable, belowHome), "pelluna") : BelowRoot(name));
}

}  // namespace

void Profile::UseDesktop() {
  // This leaves before the mode becomes Desktop, so IsDesktop stays false.
  if (const std::string root = Environment("PELLUNA_HOME"); !root.empty()) return UseFolder(root);
  kind = Kind::Desktop;
}

void Profile::UseFolder(const std::string& root) {
  kind = Kind::Folder;
  chosenRoot = Files::Absolute(root);
}

void Profile::UseScratch() { kind = Kind::Scratch; }
bool Profile::IsDesktop() { return kind == Kind::Desktop; }
bool Profile::IsScratch() { return kind == Kind::Scratch; }

std::string Profile::DataFolder() { return OwnFolder("data", "XDG_DATA_HOME", ".local/share"); }
std::string Profile::CacheFolder() { return OwnFolder("cache", "XDG_CACHE_HOME", ".cache"); }
std::string Profile::SettingsFolder() { return OwnFolder("settings", "XDG_CONFIG_HOME", ".config"); }
std::string Profile::PicturesFolder() { return Created(IsDesktop() ? UserPictures() : BelowRoot("pictures")); }

}  // namespace pelluna
