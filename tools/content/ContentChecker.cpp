/*
 * Checks a file by loading it as each kind that its extension allows, while the loader's callbacks
 * record what each file looked up and which classes it used. Gather then follows those records to
 * give the findings for the file and all that it reaches. The records last as long as the checker,
 * so later checks build on earlier ones.
 */
#include "tools/content/ContentChecker.h"

#include "core/data/Json.h"
#include "engine/assets/ContentPath.h"

namespace pelluna {

ContentChecker::Findings ContentChecker::Check(Bundle::File& file) {
  try {
    ContentError::At(SourcePlace::Of(file.Path()), [&] { Load(file); });
  } catch (const ContentError& error) {
    OnFailure(file.Path(), error.what());
  }
  Findings findings;
  Gather(ContentPath::Fold(file.Path()), findings);
  return findings;
}

void ContentChecker::Load(Bundle::File& file) {
  std::vector<const AssetKind*> kinds = AssetKind::ForFile(file.Path());
  if (kinds.empty()) throw FormatError("no kind of asset has this extension");
  for (const AssetKind* kind : kinds) {
    Ref<Asset> asset = AssetLoader(sources, this).LoadFile(file, *kind);
    if (kind->check) kind->check(*asset);
  }
  if (AssetKind::ExtensionOf(file.Path()) == ".json") Json::Parse(AsText(file.Contents()));
}

void ContentChecker::Gather(const std::string& path, Findings& findings) {
  // Inserting before going deeper ends cycles: when A uses B and B uses A, the second visit to A
  // returns here.
  if (!findings.files.insert(path).second) return;
  auto found = direct.find(path);
  if (found == direct.end()) return;
  const Findings& own = found->second;
  findings.sound = findings.sound && own.sound;
  findings.classes.insert(own.classes.begin(), own.classes.end());
  for (const std::string& used : own.files) Gather(used, findings);
}

void ContentChecker::AddError(std::string_view message) {
  if (reported.emplace(message).second) errors.emplace_back(message);
}

void ContentChecker::OnLookUp(const std::string& user, const std::string& path) {
  direct[ContentPath::Fold(user)].files.insert(ContentPath::Fold(path));
}

void ContentChecker::OnClassUsed(const std::string& user, const TypeInfo& type) {
  direct[ContentPath::Fold(user)].classes.insert(&type);
}

void ContentChecker::OnFailure(const std::string& user, std::string_view message) {
  // Comes before the test for repeats, so that every file failing with the same message is unsound
  // though the message is listed once.
  direct[ContentPath::Fold(user)].sound = false;
  if (reported.contains(message)) return;
  bool elsewhere = !message.starts_with(user + ":");
  reported.emplace(message);
  errors.push_back(elsewhere ? fmt::format("{} (used by {})", message, user) : std::string(message));
}

}  // namespace pelluna
