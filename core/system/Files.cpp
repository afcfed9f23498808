/*
 * Reads, writes and lists files through POSIX descriptors and std::filesystem, and turns error
 * codes into IoError in Check. Whole-file writes go through WriteDraft, which fills and flushes a
 * draft in the target's folder and then lets its caller rename or link it into place. Exists and
 * IsFolder instead answer false on an error, and the other functions use them to treat a missing
 * file or folder as an ordinary case.
 */
#include "core/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>

#include "core/diagnostics/Error.h"
#include "core/text/Text.h"

namespace pelluna::Files {
namespace {

namespace fs = std::filesystem;

void Check(const std::error_code& error, std::string_view action, std::string_view path) {
  if (error) throw IoError("Cannot {} {}: {}", action, path, error.message());
}

class OpenFile {
 public:
  // The member `path` must stay declared before `descriptor`: members are initialized in that
  // order, and open needs the null-terminated copy.
  OpenFile(std::string_view path, int flags, mode_t mode = 0666)
      : path(path), descriptor(open(this->path.c_str(), flags | O_CLOEXEC, mode)) {
    // A throw from here skips the destructor, so close never sees a negative descriptor.
    if (descriptor < 0) Fail("open");
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor); }

  Bytes ReadAll() const {
    Bytes bytes;
    uint8_t chunk[65536];
    // Zero means the end of the file. An interrupted read gives -1 with EINTR, passes both tests
    // and is tried again.
    while (const ssize_t count = read(descriptor, chunk, sizeof chunk)) {
      if (count < 0 && errno != EINTR) Fail("read");
      if (count > 0) bytes.insert(bytes.end(), chunk, chunk + count);
    }
    return bytes;
  }

  void Write(ByteView bytes) const {
    while (!bytes.empty()) {
      // One write may take only part: if 4 of 10 bytes go out, the view shrinks to the other 6 for
      // the next round.
      const ssize_t count = write(descriptor, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail("write");
      if (count > 0) bytes = bytes.subspan(static_cast<size_t>(count));
    }
  }

  void Flush() const {
    // Done before the draft gets its final name, so that after a crash the name does not lead to
    // content that never reached the disk.
    if (fdatasync(descriptor) != 0) Fail("write");
  }

 private:
  void Fail(std::string_view action) const { Check({errno, std::generic_category()}, action, path); }

  std::string path;
  int descriptor;
};

template <class Walker>
std::vector<std::string> Walk(std::string_view folder) {
  std::vector<std::string> paths;
  if (!IsFolder(folder)) return paths;
  std::error_code error;
  // A failed step ends the loop with `error` set, and the Check below throws rather than return
  // part of the list.
  for (Walker entry(folder, error); !error && entry != Walker(); entry.increment(error)) {
    if (Exists(entry->path().native())) paths.push_back(entry->path());
  }
  Check(error, "list", folder);
  // The iterators promise no order, so sorting makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

bool Exists(std::string_view path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool IsFolder(std::string_view path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

int64_t Size(std::string_view path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  // On an error file_size returns the largest uintmax_t, which must not get as far as the cast.
  Check(error, "measure", path);
  return static_cast<int64_t>(size);
}

Bytes ReadBytes(std::string_view path) { return OpenFile(path, O_RDONLY).ReadAll(); }

// The bytes last until the end of the full expression, long enough for the returned string to be
// copied from them.
std::string ReadText(std::string_view path) { return std::string(Text::WithoutByteOrderMark(AsText(ReadBytes(path)))); }

std::optional<std::string> TryReadText(std::string_view path) {
  if (!Exists(path)) return std::nullopt;
  return ReadText(path);
}

namespace {

/// Writes a draft beside the file, hands it to `place` and removes whatever is left of it.
template <class Place>
auto WriteDraft(std::string_view path, ByteView bytes, Access access, Place place) {
  // Together with the process id, the count gives each draft its own name, also among threads. The
  // draft shares the target's folder because rename and link do not work across file systems.
  static std::atomic<int> draftCount;
  CreateFolder(FolderOf(path));
  const std::string draft = Join(FolderOf(path), fmt::format(".draft-{}-{}", getpid(), draftCount++));
  try {
    // The mode is set as the draft is created, so OwnerOnly content is at no moment open to
    // others. The placed file has the draft's mode, not that of a file it replaces.
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, access == Access::OwnerOnly ? 0600 : 0666);
    file.Write(bytes);
    file.Flush();
    return place(draft);
  } catch (const IoError&) {
    unlink(draft.c_str());
    throw;
  }
}

}  // namespace

void WriteBytes(std::string_view path, ByteView bytes, Access access) {
  WriteDraft(path, bytes, access, [&](const std::string& draft) { Move(draft, path); });
}

bool WriteBytesIfNew(std::string_view path, ByteView bytes, Access access) {
  return WriteDraft(path, bytes, access, [&](const std::string& draft) {
    // A link, unlike a rename, fails where the name is taken.
    const bool placed = link(draft.c_str(), std::string(path).c_str()) == 0;
    // Kept because unlink may change errno. After a successful link, unlink takes away only the
    // draft's name; the content stays under `path`.
    const int error = errno;
    unlink(draft.c_str());
    if (!placed && error != EEXIST) Check({error, std::generic_category()}, "write", path);
    return placed;
  });
}

void WriteText(std::string_view path, std::string_view text, Access access) { WriteBytes(path, AsBytes(text), access); }

// Adds to the file in place, with no draft and no flush. O_APPEND puts each write at the file's
// current end.
void AppendText(std::string_view path, std::string_view text) {
  CreateFolder(FolderOf(path));
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(AsBytes(text));
}

void CreateFolder(std::string_view path) {
  std::error_code error;
  // The folder of a bare file name is empty and means the working folder, so there is nothing to
  // create.
  if (!path.empty()) fs::create_directories(path, error);
  Check(error, "create", path);
}

void Move(std::string_view from, std::string_view to) {
  std::error_code error;
  fs::rename(from, to, error);
  Check(error, "move a file to", to);
}

bool Delete(std::string_view path) {
  std::error_code error;
  // A missing path is no error here: remove returns false and leaves `error` clear.
  const bool existed = fs::remove(path, error);
  Check(error, "delete", path);
  return existed;
}

void DeleteFolder(std::string_view path) {
  std::error_code error;
  fs::remove_all(path, error);
  Check(error, "delete", path);
}

std::vector<std::string> FilesIn(std::string_view folder) { return Walk<fs::directory_iterator>(folder); }
std::vector<std::string> FilesBelow(std::string_view folder) { return Walk<fs::recursive_directory_iterator>(folder); }

std::string Join(std::string_view folder, std::string_view name) {
  // Without this, an empty folder would turn "a.txt" into "/a.txt".
  if (folder.empty()) return std::string(name);
  // Just one slash joins the two: "maps/" and "/a.txt" give "maps/a.txt".
  return Text::TrimEnd(folder, "/") + '/' + Text::TrimStart(name, "/");
}

std::string FolderOf(std::string_view path) { return fs::path(path).parent_path(); }
std::string NameOf(std::string_view path) { return fs::path(path).filename(); }
std::string StemOf(std::string_view path) { return fs::path(path).stem(); }
std::string ExtensionOf(std::string_view path) { return fs::path(path).extension(); }
// A path that is already absolute replaces the working folder. Normalizing works on the text
// alone: "a/../b" becomes "b" without a look at links.
std::string Absolute(std::string_view path) { return (fs::current_path() / path).lexically_normal(); }

bool IsPlainName(std::string_view name) {
  // The length 3 is given because the set holds a null character, at which a view made from the
  // bare literal would end.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

std::string ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }
std::string WorkingFolder() { return fs::current_path(); }

}  // namespace pelluna::Files
