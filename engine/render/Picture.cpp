/*
 * Decodes PNG and JPEG files into pixels whose row 0 is the bottom one, writes them back as PNG
 * and edits them in memory. Decoding looks first in a store of earlier results, shared by the
 * whole program behind a mutex, then asks for a result that a background thread has finished, and
 * only then runs the decoder itself. A picture that was not in the store is offered to it
 * afterwards; the store drops the least recently used ones beyond its budget, which starts at 0.
 */
#include "engine/render/Picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "core/diagnostics/Error.h"
#include "engine/render/PictureDecoding.h"

namespace pelluna {
namespace {

// PNG puts the highest byte first, so 0, 0, 1, 2 reads as 258. The bytes are widened before the
// shift because a first byte of 128 or more would not fit a signed int.
uint32_t BigEndian32(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

/// The decoder reserves what a chunk announces before it reads it, so a few bytes could make it reserve a gigabyte.
/// Every chunk up to the end has to fit in the file: length, type, data and check sum.
void CheckPngChunks(std::span<const uint8_t> file) {
  constexpr size_t kSignature = 8, kFrame = 12;
  size_t offset = kSignature;
  while (true) {
    // Size and offset are compared before they are subtracted: the difference is unsigned and
    // would wrap for a file shorter than the signature. The length is held against what is left,
    // so no sum of file values is formed before it is known to fit.
    if (file.size() < offset || file.size() - offset < kFrame) throw FormatError("The picture is cut short");
    const uint32_t length = BigEndian32(&file[offset]);
    if (length > file.size() - offset - kFrame) throw FormatError("The picture is cut short");
    if (AsText(file.subspan(offset + 4, 4)) == "IEND") return;
    // A header chunk with 13 bytes of data moves the offset from 8 to 33, where the next length
    // starts.
    offset += kFrame + length;
  }
}

/// Decoded pictures by their files, the most recently used first.
class Decoded {
 public:
  // A hit hands out a copy and the entry stays. With a budget of 0 nothing can be stored, so the
  // file is not even hashed.
  std::optional<Picture> Find(std::span<const uint8_t> file) {
    std::lock_guard lock(mutex);
    if (budget == 0) return std::nullopt;
    const auto [first, last] = byHash.equal_range(HashOf(file));
    for (auto found = first; found != last; ++found) {
      const auto entry = found->second;
      // Different files can share a hash, so only equal bytes count as a hit.
      if (!std::equal(entry->file.begin(), entry->file.end(), file.begin(), file.end())) continue;
      // Splicing moves the node without invalidating iterators, so the one in `byHash` stays good.
      order.splice(order.begin(), order, entry);
      ++counts.copied;
      return entry->picture;
    }
    return std::nullopt;
  }

  void Add(std::span<const uint8_t> file, const Picture& picture) {
    std::lock_guard lock(mutex);
    ++counts.decoded;
    const size_t bytes = picture.Pixels().size_bytes() + file.size();
    // One picture larger than the whole budget would push out all the others and then itself. It
    // still counts as decoded.
    if (bytes > budget) return;
    order.push_front({Bytes(file.begin(), file.end()), picture, bytes});
    byHash.emplace(HashOf(file), order.begin());
    held += bytes;
    Trim();
  }

  void SetBudget(size_t bytes) {
    std::lock_guard lock(mutex);
    budget = bytes;
    Trim();
  }

  Picture::DecodeCounts Counts() {
    std::lock_guard lock(mutex);
    return counts;
  }

 private:
  struct Entry {
    Bytes file;
    Picture picture;
    size_t bytes;
  };

  // `Add`, `Find` and `Trim` must hash alike, or an entry could be neither found nor unlinked.
  static size_t HashOf(std::span<const uint8_t> file) { return std::hash<std::string_view>()(AsText(file)); }

  /// Under the lock.
  void Trim() {
    // `held` is the sum over `order`, so the list cannot be empty while this is true. The index
    // entry goes first, since finding it needs the file in the list node. It is matched by
    // iterator because other entries may have the same hash, even the same file when two threads
    // decoded it at once.
    while (held > budget) {
      const auto last = std::prev(order.end());
      const auto [first, end] = byHash.equal_range(HashOf(last->file));
      for (auto each = first; each != end; ++each) {
        if (each->second != last) continue;
        byHash.erase(each);
        break;
      }
      held -= last->bytes;
      order.erase(last);
    }
  }

  std::mutex mutex;
  std::list<Entry> order;
  std::unordered_multimap<size_t, std::list<Entry>::iterator> byHash;
  size_t held = 0;
  size_t budget = 0;
  Picture::DecodeCounts counts;
};

Decoded& TheDecoded() {
  static Decoded decoded;
  return decoded;
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill) : width(width), height(height) {
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide)
    throw ArgumentError("A picture cannot be {} by {} pixels", width, height);
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

// A result taken from a background decoding is added to the store, and counted, just like one
// decoded here.
Picture Picture::Decode(std::span<const uint8_t> file) {
  if (std::optional<Picture> kept = TheDecoded().Find(file)) return std::move(*kept);
  std::optional<Picture> picture = PictureDecoding::TakeDecoded(file);
  if (!picture) picture = DecodeAnew(file);
  TheDecoded().Add(file, *picture);
  return std::move(*picture);
}

void Picture::KeepDecoded(size_t bytes) { TheDecoded().SetBudget(bytes); }

Picture::DecodeCounts Picture::CountDecodes() { return TheDecoded().Counts(); }

// Touches neither the store nor the finished decodings, which lets the background thread call it.
// The header is read before the pixels, so a picture above the size limit is refused before the
// decoder unpacks it.
Picture Picture::DecodeAnew(std::span<const uint8_t> file) {
  // The library knows more formats; only these two are let near it.
  const std::string_view bytes = AsText(file);
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8"))
    throw FormatError("The picture is neither PNG nor JPEG");
  if (bytes.starts_with("\x89PNG")) CheckPngChunks(file);
  const int size = static_cast<int>(std::min<size_t>(file.size(), INT_MAX));
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(file.data(), size, &width, &height, &channels))
    throw FormatError("The picture's header is damaged");
  if (width > kMaxSide || height > kMaxSide)
    throw FormatError("The picture is too large: {} by {} pixels", width, height);

  // Four channels are asked for whatever the file has, to match the layout of Color32. The pointer
  // frees the buffer also when a later line throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(file.data(), size, &width, &height, &channels, 4), stbi_image_free);
  if (!decoded) throw FormatError("The picture is damaged or cut short");
  Picture picture(width, height);
  std::memcpy(picture.pixels.data(), decoded.get(), picture.Pixels().size_bytes());
  // The decoder delivers the top row first.
  picture.FlipRows();
  return picture;
}

Bytes Picture::EncodePng(bool withAlpha) const {
  if (pixels.empty()) throw InvalidOperationError("An empty picture cannot be written as PNG");
  const int channels = withAlpha ? 4 : 3;
  Bytes topDown(pixels.size() * channels);
  uint8_t* out = topDown.data();
  // PNG wants the top row first, so the rows are taken from the last to row 0.
  for (int y = height - 1; y >= 0; --y) {
    const Color32* row = &pixels[IndexOf(0, y)];
    if (withAlpha) {
      std::memcpy(out, row, width * sizeof(Color32));
      out += width * channels;
    } else {
      for (int x = 0; x < width; ++x, out += channels) std::memcpy(out, row + x, 3);
    }
  }
  Bytes file;
  const auto append = [](void* to, void* data, int size) {
    const auto* first = static_cast<const uint8_t*>(data);
    static_cast<Bytes*>(to)->insert(static_cast<Bytes*>(to)->end(), first, first + size);
  };
  if (!stbi_write_png_to_func(append, &file, width, height, channels, topDown.data(), width * channels))
    throw IoError("The picture could not be written as PNG");
  return file;
}

Picture Picture::Crop(int x, int y, int cropWidth, int cropHeight) const {
  Picture part(cropWidth, cropHeight);
  // Clamping keeps the negation and the sums in `Paste` from overflowing, and changes no result: a
  // crop at x = 9000 is moved to 8192, which is still beyond any picture.
  part.Paste(*this, -Math::Clamp(x, -kMaxSide, kMaxSide), -Math::Clamp(y, -kMaxSide, kMaxSide));
  return part;
}

// At x = -2, a source 5 wide fills columns 0 to 2 of a wide enough picture from its own columns 2
// to 4. The early returns also keep the sums and differences below within the range of an int.
void Picture::Paste(const Picture& source, int x, int y) {
  if (x >= width || y >= height) return;
  const int left = std::max(x, 0);
  const int right = std::min(x + source.width, width);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
    std::memmove(&At(left, row), &source.pixels[source.IndexOf(left - x, row - y)], (right - left) * sizeof(Color32));
  }
}

void Picture::FlipRows() {
  // A picture of 0 by 5 has rows but no pixels, and `At` would throw. With an odd height the
  // middle row stays where it is.
  if (pixels.empty()) return;
  std::vector<Color32> spare(width);
  const size_t rowSize = width * sizeof(Color32);
  for (int low = 0, high = height - 1; low < high; ++low, --high) {
    std::memcpy(spare.data(), &At(0, low), rowSize);
    std::memcpy(&At(0, low), &At(0, high), rowSize);
    std::memcpy(&At(0, high), spare.data(), rowSize);
  }
}

void Picture::BleedEdges() {
  // Each clear pixel takes the colour of the nearest visible one in its row; clear rows copy the nearest row.
  std::vector<int> visibleRows;
  for (int y = 0; y < height && width > 0; ++y) {
    Color32* row = &At(0, y);
    int last = -1;
    // Runs one step past the end to close the gap after the last visible pixel. With pixels 2 and
    // 6 visible in a row of 8, pixels 0, 1 and 3 take the colour of 2, and 4, 5 and 7 that of 6: a
    // tie goes to the right.
    for (int x = 0; x <= width; ++x) {
      if (x < width ? row[x].a == 0 : last < 0) continue;
      for (int gap = last + 1; gap < x; ++gap) {
        row[gap] = row[last >= 0 && (x == width || gap - last < x - gap) ? last : x];
        row[gap].a = 0;
      }
      last = x;
    }
    if (last >= 0) visibleRows.push_back(y);
  }
  for (int y = 0; y < height && !visibleRows.empty(); ++y) {
    // The visible rows were gathered in rising order, as the search needs. With rows 2 and 6
    // visible, row 3 copies row 2, and row 4, halfway, copies row 6. Only visible rows are copied
    // from, so the order of filling does not matter.
    auto nearest = std::lower_bound(visibleRows.begin(), visibleRows.end(), y);
    if (nearest == visibleRows.end() || (nearest != visibleRows.begin() && y - nearest[-1] < *nearest - y)) --nearest;
    if (*nearest == y) continue;
    const Color32* from = &At(0, *nearest);
    Color32* to = &At(0, y);
    for (int x = 0; x < width; ++x) to[x] = {from[x].r, from[x].g, from[x].b, 0};
  }
}

size_t Picture::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height)
    throw OutOfRangeError("({}, {}) is outside a picture of {} by {}", x, y, width, height);
  return static_cast<size_t>(y) * width + x;
}

}  // namespace pelluna
