/*
 * Writes and reads the bytes of bundles and of the values packed inside them. A bundle is the
 * magic, a version, a count of entries, each entry's path and contents with their lengths, and a
 * checksum over all of that. The Put functions and Reader mirror each other, so a change to one
 * side needs the same change on the other. Reader checks every length against the bytes that are
 * left before it takes them.
 */
#include "engine/assets/BundleFormat.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>

namespace pelluna::BundleFormat {
namespace {

using Shape = ContentValue::Shape;

constexpr std::array<uint8_t, 4> kMagic = {'P', 'L', 'N', 'B'};
constexpr uint64_t kVersion = 1;
// Written in place of a shape, so it must differ from every Shape's number. The other shapes are
// written as their enum values, so reordering Shape changes the format.
constexpr uint64_t kQuotedText = 4;
constexpr size_t kChecksumSize = 4;
// Limits the recursion of Reader::Value. The outermost value has depth 0.
constexpr int kDeepestValue = 64;

// Seven bits to a byte, the lowest first, with the high bit set while more follow: 300 becomes
// 0xAC 0x02.
void PutNumber(Bytes& out, uint64_t number) {
  for (; number >= 0x80; number >>= 7) out.push_back(static_cast<uint8_t>(number | 0x80));
  out.push_back(static_cast<uint8_t>(number));
}

void PutRun(Bytes& out, std::span<const uint8_t> run) {
  PutNumber(out, run.size());
  out.insert(out.end(), run.data(), run.data() + run.size());
}

void PutText(Bytes& out, std::string_view text) {
  PutRun(out, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// Writes shape, line, text or count, then the items depth first, with keys only in maps. The file
// name is left out; UnpackValue gets it from its caller.
void PutValue(Bytes& out, const ContentValue& value) {
  PutNumber(out, value.IsText() && value.quoted ? kQuotedText : static_cast<uint64_t>(value.shape));
  PutNumber(out, static_cast<uint64_t>(value.place.line));
  if (value.IsText()) PutText(out, value.text);
  if (value.IsList() || value.IsMap()) PutNumber(out, value.items.size());
  for (const ContentValue& item : value.items) {
    if (value.IsMap()) PutText(out, item.key);
    PutValue(out, item);
  }
}

std::array<uint8_t, kChecksumSize> Checksum(std::span<const uint8_t> bytes) {
  auto crc = crc32_z(0, bytes.data(), bytes.size());
  // Lowest byte first, whatever the byte order of the machine.
  return {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc >> 16),
          static_cast<uint8_t>(crc >> 24)};
}

[[noreturn]] void Damaged(std::string_view how) { throw FormatError("The bundle is damaged: {}", how); }

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : rest(bytes) {}

  // Reads at most nine bytes, or 63 bits, so the shift cannot overflow. With a `largest` of 100,
  // the bytes 0xAC 0x02 give 44, then 300, and fail.
  uint64_t Number(uint64_t largest) {
    uint64_t number = 0;
    for (int shift = 0; shift < 63; shift += 7) {
      uint8_t byte = Take(1)[0];
      number |= static_cast<uint64_t>(byte & 0x7f) << shift;
      if (number > largest) break;
      if (byte < 0x80) return number;
    }
    Damaged("a number is too large");
  }

  /// Whatever is counted takes at least a byte.
  size_t Count() { return Number(rest.size()); }
  // Count takes its limit before the length itself is read, so Take must check again: with 10
  // bytes left, a length of 10 passes Count, but only 9 remain.
  std::span<const uint8_t> Run() { return Take(Count()); }

  std::string Text() {
    auto run = Run();
    return {reinterpret_cast<const char*>(run.data()), run.size()};
  }

  void Value(ContentValue& value, const SourcePlace& file, int depth) {
    if (depth > kDeepestValue) Damaged("values are nested too deeply");
    uint64_t shape = Number(kQuotedText);
    value.quoted = shape == kQuotedText;
    // Number has let through nothing above kQuotedText, so the cast gets only the shape numbers
    // below it.
    value.shape = value.quoted ? Shape::Text : static_cast<Shape>(shape);
    // All values of a document share one string for the file name.
    value.place = {file.file, static_cast<int>(Number(INT_MAX))};
    if (value.IsText()) value.text = Text();
    if (!value.IsList() && !value.IsMap()) return;
    for (size_t count = Count(); count > 0; --count) {
      // The reference stays valid during the recursion, which adds to the item's own list and not
      // to this one.
      ContentValue& item = value.items.emplace_back();
      if (value.IsMap()) item.key = Text();
      Value(item, file, depth + 1);
    }
  }

  void ExpectEnd() const {
    if (!rest.empty()) Damaged("bytes follow its end");
  }

 private:
  // Every read goes through here, so this one test keeps Reader within its bytes.
  std::span<const uint8_t> Take(size_t size) {
    if (size > rest.size()) Damaged("it ends early");
    auto taken = rest.first(size);
    rest = rest.subspan(size);
    return taken;
  }

  std::span<const uint8_t> rest;
};

}  // namespace

Bytes Pack(const std::vector<Entry>& entries) {
  Bytes out(kMagic.begin(), kMagic.end());
  PutNumber(out, kVersion);
  PutNumber(out, entries.size());
  for (const Entry& entry : entries) {
    PutText(out, entry.path);
    PutRun(out, entry.contents);
  }
  Seal(out);
  return out;
}

void Seal(Bytes& bytes) {
  // The checksum is complete before the first byte is appended, so it does not cover itself.
  for (uint8_t byte : Checksum(bytes)) bytes.push_back(byte);
}

std::vector<Entry> Unpack(std::span<const uint8_t> bytes) {
  // The size test comes first: it keeps the comparison within the bytes and the subtraction below
  // from wrapping around.
  if (bytes.size() < kMagic.size() + kChecksumSize || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    throw FormatError("This is not a content bundle");
  }
  auto body = bytes.first(bytes.size() - kChecksumSize);
  auto checksum = Checksum(body);
  // Tested before the version, so a bundle of another format must end in the same checksum to get
  // the message about its version.
  if (!std::equal(checksum.begin(), checksum.end(), body.data() + body.size())) {
    Damaged("its checksum is wrong");
  }

  Reader reader(body.subspan(kMagic.size()));
  if (uint64_t version = reader.Number(INT_MAX); version != kVersion) {
    throw FormatError("The bundle has format {}, and this program reads {}", version, kVersion);
  }
  std::vector<Entry> entries;
  for (size_t count = reader.Count(); count > 0; --count) {
    std::string path = reader.Text();
    auto contents = reader.Run();
    // The contents are copied, so the entries do not depend on the caller's bytes.
    entries.push_back({path, Bytes(contents.data(), contents.data() + contents.size())});
  }
  reader.ExpectEnd();
  return entries;
}

// A packed value has no magic, version or checksum of its own; those of the bundle around it cover
// it.
Bytes PackValue(const ContentValue& value) {
  Bytes out;
  PutValue(out, value);
  return out;
}

ContentValue UnpackValue(std::span<const uint8_t> bytes, std::string_view file) {
  Reader reader(bytes);
  ContentValue value;
  reader.Value(value, SourcePlace::Of(file), 0);
  reader.ExpectEnd();
  return value;
}

}  // namespace pelluna::BundleFormat
