/*
 * Turns a folder of content sources into a packed built-in bundle, separately delivered files with
 * a manifest, and a ledger of what passed. A run reads the last ledger into `before`, registers
 * each source in the shared `sources` bundle, mounts that bundle, and checks the files whose
 * recorded hashes no longer hold. What passes, freshly or carried over, collects in `now`, from
 * which the manifest, the next ledger and the list of unused classes are made. Sources must be
 * hashed before any ledger entry can be judged, and the new ledger is written after the outputs.
 */
#include "tools/content/ContentBuilder.h"

#include <algorithm>
#include <filesystem>

#include "core/data/Json.h"
#include "core/system/Files.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/Resources.h"
#include "engine/scene/TypeInfo.h"
#include "tools/content/CheckLedger.h"
#include "tools/content/ClassFingerprint.h"
#include "tools/content/CodeUse.h"
#include "tools/content/ContentChecker.h"
#include "tools/content/Delivery.h"
#include "tools/content/Sources.h"

namespace pelluna {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifest = "manifest.json";

// The lowest bit is set so that no hash is 0, the value that FileHash keeps for a path without a
// source. A hash of 6 becomes 7, and 7 stays 7.
uint64_t HashOf(std::string_view bytes) { return std::hash<std::string_view>()(bytes) | 1; }

bool IsDelivered(std::string_view path) { return path.starts_with(ContentPath::kDelivered); }

/// Leaves an unchanged file's time alone.
void WriteIfChanged(const std::string& path, ByteView bytes) {
  if (fs::exists(path) && AsText(Files::ReadBytes(path)) == AsText(bytes)) return;
  Files::WriteBytes(path, bytes);
}

// Good for one run: Run moves entries out of `before` and adds to the same report and checker
// throughout.
class Builder {
 public:
  Builder(std::string sourceFolder, const std::string& outputFolder, std::string codeFolder)
      : sourceFolder(std::move(sourceFolder)),
        codeFolder(std::move(codeFolder)),
        builtInPath(outputFolder + "/builtin.bundle"),
        ledgerPath(outputFolder + "/checked.txt"),
        deliveredFolder(outputFolder + "/delivered/") {}

  // Puts back what was mounted before Run, also when Run ends in an exception.
  ~Builder() { Resources::Mount(mountedBefore); }

  BuildReport Run() {
    fs::create_directories(deliveredFolder);
    // Without a ledger `before` stays empty, so StillPasses refuses every file and all are
    // checked.
    if (fs::exists(ledgerPath)) before = CheckLedger::FromText(AsText(Files::ReadBytes(ledgerPath)));
    ReadSources();
    Reporting([&] { Resources::Mount(sources); });
    // Must be set before the loop, as StillPasses compares it with the hash in the old ledger.
    now.commonHash = CommonHash();
    CheckSceneNames();
    for (Bundle::File* file : sources->Files()) {
      const std::string& path = file->Path();
      // The palette needs no entry of its own: its hash is part of the common hash, so a change to
      // it has the other files checked again.
      if (ContentPath::IsPiece(path) || path == ContentPath::kPalette) continue;
      if (StillPasses(path)) {
        now.passed[path] = std::move(before.passed[path]);
      } else {
        Check(*file);
      }
    }

    // The ledger vouches for the outputs, so there is none while they change.
    fs::remove(ledgerPath);
    WriteBuiltIn();
    WriteManifest();
    // A run that stops before this line leaves no ledger, and the next one checks everything.
    Files::WriteBytes(ledgerPath, AsBytes(now.ToText()));
    // Taken only now, because packing the built-in bundle can still add errors.
    report.errors = checker.Errors();
    report.unusedClasses = UnusedClasses();
    return report;
  }

 private:
  template <class Step>
  void Reporting(const Step& step) {
    // Only a ContentError becomes a line of the report; other exceptions pass through and end the
    // build.
    try {
      step();
    } catch (const ContentError& error) {
      checker.AddError(error.what());
    }
  }

  void ReadSources() {
    Ref<Bundle> earlier = EarlierBuiltIn();
    for (const std::string& path : ListSources(sourceFolder)) {
      Bytes source = Files::ReadBytes(sourceFolder + "/" + path);
      std::string folded = ContentPath::Fold(path);
      uint64_t hash = HashOf(AsText(source));
      // The first of two such files is kept and the later one left out. Of "resources/Door.yaml"
      // and "resources/door.yaml", the capital sorts first, so the second is reported.
      if (!hashes.emplace(folded, hash).second) {
        checker.AddError(path + ": another file has this path but for its case");
        continue;
      }
      ++report.fileCount;

      auto passed = before.passed.find(path);
      bool unchanged = passed != before.passed.end() && passed->second.files[folded] == hash;
      // Reuse needs a file that passed last time with these same bytes. Delivered files are not
      // packed into the built-in bundle, so they are not found there and are compiled from their
      // source.
      if (Bundle::File* compiled = unchanged ? earlier->Find(path) : nullptr) {
        // `compiled` points into `earlier`, so the function holds a reference that keeps that
        // bundle alive.
        sources->Add(path, [earlier, compiled] { return compiled->Contents(); });
      } else {
        sources->Add(path, [path, source = std::move(source)] { return CompileSource(path, source); });
      }
    }
  }

  /// Taking YAML files from here saves parsing them again.
  Ref<Bundle> EarlierBuiltIn() const {
    Ref<Bundle> earlier = New<Bundle>();
    try {
      earlier->AddPacked(Files::ReadBytes(builtInPath));
    } catch (const Error&) {
      // It is missing or of another format: everything is compiled afresh.
    }
    return earlier;
  }

  // Covers what can change the outcome for any file: the palette, and the names and extensions of
  // the asset kinds. When it differs from the ledger's, no earlier pass counts.
  uint64_t CommonHash() const {
    std::string common = std::to_string(FileHash(std::string(ContentPath::kPalette)));
    for (const AssetKind* kind : AssetKind::All()) {
      for (const std::string& extension : kind->extensions) common += kind->name + extension;
    }
    return HashOf(common);
  }

  // Gives 0 for a path without a source. Check records that 0 for a path that was looked up in
  // vain, so adding the file later changes its hash and has the user checked again.
  uint64_t FileHash(const std::string& foldedPath) const {
    auto found = hashes.find(foldedPath);
    return found == hashes.end() ? 0 : found->second;
  }

  // Takes each class's fingerprint once a run; a name that no class has stays at 0.
  uint64_t ClassHash(const std::string& name) {
    auto [entry, added] = classHashes.try_emplace(name, 0);
    if (const TypeInfo* type = added ? TypeInfo::Find(name) : nullptr) {
      entry->second = ClassFingerprint(*type);
    }
    return entry->second;
  }

  bool StillPasses(const std::string& path) {
    auto found = before.passed.find(path);
    if (found == before.passed.end() || before.commonHash != now.commonHash) return false;
    const PassedCheck& check = found->second;
    for (const auto& [file, hash] : check.files) {
      if (FileHash(file) != hash) return false;
    }
    for (const auto& [name, hash] : check.classes) {
      if (ClassHash(name) != hash) return false;
    }
    // The output must still be there too, since WriteManifest reads its size from the disk.
    return !IsDelivered(path) || fs::is_regular_file(deliveredFolder + check.deliveryId);
  }

  void Check(Bundle::File& file) {
    ++report.checkedCount;
    const std::string& path = file.Path();
    ContentChecker::Findings findings = checker.Check(file);
    // Without an entry in `now`, the file is checked again next time, and a delivered one drops
    // out of the manifest.
    if (!findings.sound) return;

    PassedCheck check;
    for (const std::string& used : findings.files) {
      // A hash of 0 means that the path was only looked for and has no source, which is no use of
      // a delivered file.
      if (!IsDelivered(path) && IsDelivered(used) && FileHash(used) != 0) {
        return checker.AddError(fmt::format("{}: what is built in cannot use {}", path, used));
      }
      check.files[used] = FileHash(used);
    }
    for (const TypeInfo* type : findings.classes) check.classes[type->Name()] = ClassHash(type->Name());
    if (IsDelivered(path)) {
      Delivery delivery = Delivery::Make(*sources, file, findings.files);
      WriteIfChanged(deliveredFolder + delivery.id, delivery.bytes);
      check.deliveryId = delivery.id;
    }
    now.passed[path] = std::move(check);
  }

  // Compares folded names without their folders, so two scenes clash even when they lie in
  // different places.
  void CheckSceneNames() {
    std::map<std::string, std::string> pathByName;
    for (const Bundle::File* file : sources->Files()) {
      const std::string& path = file->Path();
      if (!ContentPath::IsScene(path)) continue;
      auto [first, added] = pathByName.emplace(ContentPath::Fold(ContentPath::Name(path)), path);
      if (!added) checker.AddError(fmt::format("{}: the scene {} has this name too", path, first->second));
    }
  }

  void WriteBuiltIn() {
    std::vector<BundleFormat::Entry> entries;
    for (Bundle::File* file : sources->Files()) {
      if (IsDelivered(file->Path())) continue;
      // A file whose contents cannot be made is left out and the rest still packed. AddError drops
      // a message that it already has.
      Reporting([&] { entries.push_back({file->Path(), file->Contents()}); });
    }
    WriteIfChanged(builtInPath, BundleFormat::Pack(entries));
  }

  /// Also removes the delivered files that it no longer lists.
  void WriteManifest() const {
    Json manifest = Json::Object();
    // The manifest lists itself as wanted, or the clean-up below would delete it.
    std::set<std::string> wanted = {std::string(kManifest)};
    for (const auto& [path, check] : now.passed) {
      if (!IsDelivered(path)) continue;
      Json entry = Json::Object();
      entry.Set("id", check.deliveryId);
      entry.Set("name", Delivery::NameOf(path));
      entry.Set("kind", Delivery::KindOf(path));
      // The file exists for each entry: Check has just written it, or StillPasses has found it.
      entry.Set("size", static_cast<int64_t>(fs::file_size(deliveredFolder + check.deliveryId)));
      manifest.Set(path.substr(ContentPath::kDelivered.size()), entry);
      wanted.insert(check.deliveryId);
    }
    WriteIfChanged(deliveredFolder + std::string(kManifest), AsBytes(manifest.ToString(Json::Layout::Indented)));
    for (const fs::directory_entry& entry : fs::directory_iterator(deliveredFolder)) {
      if (!wanted.contains(entry.path().filename())) fs::remove(entry.path());
    }
  }

  std::vector<std::string> UnusedClasses() const {
    std::set<std::string> usedNames;
    // Works from the names in the ledger, because files that still pass were not loaded in this
    // run.
    for (const auto& [path, check] : now.passed) {
      for (const auto& [name, hash] : check.classes) usedNames.insert(name);
    }
    std::set<const TypeInfo*> used;
    for (const std::string& name : usedNames) {
      // Using a subclass counts as using each of its bases.
      for (const TypeInfo* type = TypeInfo::Find(name); type; type = type->Base()) used.insert(type);
    }
    if (!codeFolder.empty()) AddWhatCodeReaches(ReadCodeFiles(codeFolder), used);
    std::vector<std::string> unused;
    for (const TypeInfo* type : TypeInfo::All()) {
      if (type->CanCreate() && !used.contains(type)) unused.push_back(type->Name());
    }
    std::sort(unused.begin(), unused.end());
    return unused;
  }

  std::string sourceFolder, codeFolder, builtInPath, ledgerPath, deliveredFolder;
  Ref<Bundle> mountedBefore = Resources::Mounted();
  Ref<Bundle> sources = New<Bundle>();
  // Must be declared after `sources`, which it refers to from its construction on.
  ContentChecker checker{*sources};
  std::map<std::string, uint64_t> hashes;  ///< Of the sources, by folded path.
  std::map<std::string, uint64_t> classHashes;
  CheckLedger before, now;
  BuildReport report;
};

}  // namespace

BuildReport BuildContent(const std::string& sourceFolder, const std::string& outputFolder,
                         const std::string& codeFolder) {
  // ListSources passes over folders that are missing, so a mistyped path would otherwise replace
  // the outputs with empty ones.
  if (!fs::is_directory(sourceFolder)) throw IoError("There is no folder {}", sourceFolder);
  return Builder(sourceFolder, outputFolder, codeFolder).Run();
}

}  // namespace pelluna
