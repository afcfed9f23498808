/*
 * Walks the marker segments of a JPEG from its start mark and takes size and coding from the one
 * frame segment. GetInfo reads segment after segment with ReadTag and hands each to Process until
 * the scan begins, so the compressed image data is not read.
 */
#include "content_server/data/util/JPEGInfo.h"

#include <algorithm>
#include <array>
#include <istream>

#include "core/data/Bytes.h"
#include "core/diagnostics/Error.h"

namespace pelluna::cms {
namespace {

constexpr int kMark = 0xFF, kStartOfImage = 0xD8, kEndOfImage = 0xD9, kStartOfScan = 0xDA;
/// In the order of JPEGInfo::Enc.
constexpr std::array<int, 13> kFrameMarkers = {0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7,
                                               0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF};

/// One marker segment.
struct Tag {
  int id = 0;
  Bytes data;
};

class PositionKeeper {
 public:
  explicit PositionKeeper(std::istream& stream) : stream(stream), position(stream.tellg()) {}
  ~PositionKeeper() {
    // A failed read leaves the stream in an error state in which seeking does nothing, so that is
    // cleared first.
    stream.clear();
    stream.seekg(position);
  }

 private:
  std::istream& stream;
  std::streampos position;
};

std::optional<Tag> ReadTag(std::istream& stream) {
  if (stream.get() != kMark) return std::nullopt;
  Tag tag;
  // Any number of fill bytes may stand before the marker's code.
  do {
    tag.id = stream.get();
  } while (tag.id == kMark);

  const int high = stream.get();
  const int low = stream.get();
  // At the end of the stream get returns -1, so the length may only be used after this check.
  if (!stream) return std::nullopt;
  // The length counts its own two bytes. It is unsigned: segments of camera data often pass 32 KB.
  tag.data.resize(std::max((high << 8 | low) - 2, 0));
  if (!stream.read(reinterpret_cast<char*>(tag.data.data()), std::ssize(tag.data))) return std::nullopt;
  return tag;
}

void Process(const Tag& tag, JPEGInfo& info) {
  const auto marker = std::find(kFrameMarkers.begin(), kFrameMarkers.end(), tag.id);
  if (marker == kFrameMarkers.end()) return;
  if (info.encoding != JPEGInfo::Enc::Unknown) throw FormatError("Multiple SOF tags found");
  if (tag.data.size() < 6) throw FormatError("The SOF tag is too short");
  // One is added because Unknown is 0: marker 0xC2 at index 2 becomes 3, Progressive.
  info.encoding = static_cast<JPEGInfo::Enc>(marker - kFrameMarkers.begin() + 1);
  info.bpp = tag.data[0];
  // The high byte comes first: 0x02 and 0x58 make 600.
  info.height = tag.data[1] << 8 | tag.data[2];
  info.width = tag.data[3] << 8 | tag.data[4];
  info.colourComponents = tag.data[5];
}

}  // namespace

std::optional<JPEGInfo> JPEGInfo::GetInfo(std::istream& stream) {
  if (stream.tellg() == std::streampos(-1))
    throw ArgumentError("Invalid passed stream (null, non-readable, or non-seekable)");
  // Made before the first read, so the position is restored on every way out, exceptions included.
  const PositionKeeper keeper(stream);
  if (stream.get() != kMark || stream.get() != kStartOfImage) return std::nullopt;

  JPEGInfo info;
  while (const std::optional<Tag> tag = ReadTag(stream)) {
    if (tag->id == kStartOfScan || tag->id == kEndOfImage) return info;
    Process(*tag, info);
  }
  return std::nullopt;
}

}  // namespace pelluna::cms
