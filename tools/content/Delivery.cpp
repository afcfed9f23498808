#include "tools/content/Delivery.h"

#include <cctype>

#include "core/crypto/Hash.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/ContentPath.h"

namespace pelluna {
namespace {

constexpr size_t kHashBytes = 8;

bool IsDeliveredPlain(const std::string& path) {
  std::string_view extension = AssetKind::ExtensionOf(path);
  return extension == ".json" || extension == ".png";
}

Bytes PackWithItsParts(Bundle& sources, Bundle::File& main, const std::set<std::string>& used) {
  std::vector<BundleFormat::Entry> entries = {{main.Path(), main.Contents()}};
  for (const std::string& path : used) {
    Bundle::File* part = sources.Find(path);
    if (part && part != &main && !path.starts_with(ContentPath::kResources)) {
      entries.push_back({part->Path(), part->Contents()});
    }
  }
  return BundleFormat::Pack(entries);
}

/// An id is part of an address and the name of a cached file, so it has only harmless characters.
std::string MakeId(std::string_view name, const Bytes& bytes, std::string_view extension) {
  std::string id;
  for (char c : name) id += std::isalnum(static_cast<uint8_t>(c)) ? c : '_';
  id += '-';
  Bytes hash = Hash::Sha256(bytes);
  for (size_t i = 0; i < kHashBytes; ++i) id += fmt::format("{:02x}", hash[i]);
  return id.append(extension);
}

}  // namespace

Delivery Delivery::Make(Bundle& sources, Bundle::File& file, const std::set<std::string>& used) {
  bool plain = IsDeliveredPlain(file.Path());
  Bytes bytes = plain ? file.Contents() : PackWithItsParts(sources, file, used);
  std::string_view extension = plain ? AssetKind::ExtensionOf(file.Path()) : ".bundle";
  return {MakeId(ContentPath::Name(file.Path()), bytes, extension), std::move(bytes)};
}

std::string Delivery::KindOf(const std::string& path) {
  if (IsDeliveredPlain(path)) return std::string(AssetKind::ExtensionOf(path).substr(1));
  return ContentPath::IsScene(path) ? "scene" : AssetKind::ForFile(path).back()->name;
}

}  // namespace pelluna
