/*
 * Compresses and decompresses whole buffers with zlib. Both directions open a stream over the
 * input, then Drain repeats deflate or inflate until the stream ends and gathers the output chunk
 * by chunk.
 */
#include "core/data/GZip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <utility>

#include "core/diagnostics/Error.h"

namespace pelluna::GZip {
namespace {

// Adding 16 to the window bits makes zlib use the gzip header and trailer instead of its own.
constexpr int kGZipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView input) {
  // zlib counts the input in a uInt, so without this check the cast would silently shorten larger
  // data.
  if (!std::in_range<uInt>(input.size())) throw ArgumentError("Too much data for one GZip stream");
  return {.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
}

Bytes Drain(z_stream& stream, int (*step)(z_stream*, int), int flush, size_t sizeLimit) {
  Bytes output;
  uint8_t chunk[16384];
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    status = step(&stream, flush);
    // Each step gets an empty chunk to fill, so when inflate makes no progress the input has run
    // out before the stream's end. It sets no message then, hence the substitute.
    if (status != Z_OK && status != Z_STREAM_END) {
      throw FormatError("Bad GZip data: {}", stream.msg ? stream.msg : "it ends too soon");
    }
    // Checked before the chunk is stored, so data that expands hugely stops early. Compress passes
    // SIZE_MAX, which cannot be exceeded.
    if (stream.total_out > sizeLimit) throw FormatError("The GZip data holds more than {} bytes", sizeLimit);
    output.insert(output.end(), chunk, stream.next_out);
  }
  return output;
}

}  // namespace

Bytes Compress(ByteView bytes) {
  z_stream stream = StreamOver(bytes);
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGZipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error("Cannot start compressing");
  }
  // Created only after the setup succeeded; it frees zlib's state even when Drain throws.
  const StreamEnd end(&stream, deflateEnd);
  return Drain(stream, deflate, Z_FINISH, SIZE_MAX);
}

Bytes Decompress(ByteView compressed, size_t sizeLimit) {
  z_stream stream = StreamOver(compressed);
  if (inflateInit2(&stream, kGZipWindow) != Z_OK) throw Error("Cannot start decompressing");
  const StreamEnd end(&stream, inflateEnd);
  return Drain(stream, inflate, Z_NO_FLUSH, sizeLimit);
}

}  // namespace pelluna::GZip
