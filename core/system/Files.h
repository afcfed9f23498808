#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Bytes.h"

/// Files and folders by path. A failure throws IoError, which names the path.
namespace pelluna::Files {

enum class Access { Everyone, OwnerOnly };

bool Exists(std::string_view path);
bool IsFolder(std::string_view path);
int64_t Size(std::string_view path);

Bytes ReadBytes(std::string_view path);
/// Without a byte-order mark.
std::string ReadText(std::string_view path);
/// Nothing when there is no such file.
std::optional<std::string> TryReadText(std::string_view path);

/// Atomic: a reader, or the next run after a crash, finds the old content or the new. Creates the file's folder.
void WriteBytes(std::string_view path, ByteView bytes, Access access = Access::Everyone);
void WriteText(std::string_view path, std::string_view text, Access access = Access::Everyone);
void AppendText(std::string_view path, std::string_view text);
/// As WriteBytes, but only while there is no such file, even when another process writes one at the same moment. False,
/// with nothing written, when there is one.
bool WriteBytesIfNew(std::string_view path, ByteView bytes, Access access = Access::Everyone);

void CreateFolder(std::string_view path);
void Move(std::string_view from, std::string_view to);
/// Removes a file or an empty folder. False when there was none.
bool Delete(std::string_view path);
/// Removes a folder with all that it holds.
void DeleteFolder(std::string_view path);

/// The sorted paths of the files in a folder; none when the folder is missing.
std::vector<std::string> FilesIn(std::string_view folder);
/// The same for all depths.
std::vector<std::string> FilesBelow(std::string_view folder);

/// Unlike std::filesystem, an absolute `name` does not replace the folder.
std::string Join(std::string_view folder, std::string_view name);
std::string FolderOf(std::string_view path);
std::string NameOf(std::string_view path);
/// The name without its extension.
std::string StemOf(std::string_view path);
/// With the dot; empty when there is none.
std::string ExtensionOf(std::string_view path);
std::string Absolute(std::string_view path);
/// Whether a name that came from outside stays inside the folder it is joined to: one step, and not "." or "..".
bool IsPlainName(std::string_view name);

/// The folder of the running program.
std::string ProgramFolder();
std::string WorkingFolder();

}  // namespace pelluna::Files
