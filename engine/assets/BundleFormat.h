#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Bytes.h"
#include "engine/assets/ContentValue.h"

/// The bytes of a bundle, as docs/content.md describes them. Readers trust nothing, and throw
/// FormatError.
namespace pelluna::BundleFormat {

struct Entry {
  std::string path;
  Bytes contents;
};

Bytes Pack(const std::vector<Entry>& entries);
/// Appends the checksum, as Pack does.
void Seal(Bytes& bytes);
std::vector<Entry> Unpack(std::span<const uint8_t> bytes);

/// The contents of a YAML file's entry.
Bytes PackValue(const ContentValue& value);
ContentValue UnpackValue(std::span<const uint8_t> bytes, std::string_view file);

}  // namespace pelluna::BundleFormat
