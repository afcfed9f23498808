/*
 * Makes what a server hands out for a delivered asset, and the id, name and kind by which the
 * manifest lists it. The folded extension decides the form: pictures and JSON go out plain,
 * anything else as a bundle with its parts.
 */
#include "tools/content/Delivery.h"

#include <cctype>

#include "core/crypto/Hash.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/ContentPath.h"

namespace pelluna {
namespace {

constexpr size_t kHashBytes = 8;

constexpr std::string_view kPlainSvg = ".png.svg";

/// The extension of a file that is delivered outside a bundle; empty for any other.
std::string_view PlainExtension(const std::string& path) {
  std::string folded = ContentPath::Fold(path);
  // A ".png.svg" source is already drawn into a picture when compiled, so it goes out as ".png";
  // any other ".svg" is bundled.
  if (folded.ends_with(".png") || folded.ends_with(kPlainSvg)) return ".png";
  return folded.ends_with(".json") ? ".json" : "";
}

Bytes PackWithItsParts(Bundle& sources, Bundle::File& main, const std::set<std::string>& used) {
  std::vector<BundleFormat::Entry> entries = {{main.Path(), main.Contents()}};
  for (const std::string& path : used) {
    Bundle::File* part = sources.Find(path);
    // `used` includes the main file itself, which is already the first entry, and may hold paths
    // that have no source.
    if (part && part != &main && !path.starts_with(ContentPath::kResources)) {
      entries.push_back({part->Path(), part->Contents()});
    }
  }
  return BundleFormat::Pack(entries);
}

/// An id is part of an address and the name of a cached file, so it has only harmless characters.
std::string MakeId(std::string_view name, const Bytes& bytes, std::string_view extension) {
  std::string id;
  // The cast matters because std::isalnum is undefined for negative values. "Red Door" gives
  // "Red_Door-", 16 hex digits and the extension.
  for (char c : name) id += std::isalnum(static_cast<uint8_t>(c)) ? c : '_';
  id += '-';
  Bytes hash = Hash::Sha256(bytes);
  for (size_t i = 0; i < kHashBytes; ++i) id += fmt::format("{:02x}", hash[i]);
  return id.append(extension);
}

}  // namespace

Delivery Delivery::Make(Bundle& sources, Bundle::File& file, const std::set<std::string>& used) {
  std::string_view plain = PlainExtension(file.Path());
  Bytes bytes = plain.empty() ? PackWithItsParts(sources, file, used) : file.Contents();
  // Braces evaluate from left to right, so the id is made before the bytes are moved.
  return {MakeId(NameOf(file.Path()), bytes, plain.empty() ? ".bundle" : plain), std::move(bytes)};
}

std::string Delivery::NameOf(const std::string& path) {
  if (!ContentPath::Fold(path).ends_with(kPlainSvg)) return std::string(ContentPath::Name(path));
  std::string file = path.substr(path.rfind('/') + 1);
  return file.substr(0, file.size() - kPlainSvg.size());
}

std::string Delivery::KindOf(const std::string& path) {
  if (std::string_view plain = PlainExtension(path); !plain.empty()) return std::string(plain.substr(1));
  return ContentPath::IsScene(path) ? "scene" : AssetKind::ForFile(path).back()->name;
}

}  // namespace pelluna
