/*
 * Stores and fetches values at any bit position of a byte buffer. Reads go through `data`, which
 * points at the stream's own buffer or at borrowed bytes, while writes go to `buf`, which Resize
 * enlarges when appending needs more room. `clean` tells bit and word writers whether the bits
 * ahead are zeros, so that they need not merge with old content. Integers take a short cut when
 * their form suits word access and enough room is left; otherwise an IntCompressor handles them
 * through the stream's bit and byte calls.
 */
#include "protocol/codec/PlxBitStream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/diagnostics/Error.h"
#include "protocol/codec/IntCompressor.h"

namespace pelluna {
namespace {

constexpr size_t kInitialBytes = 1024;
constexpr size_t kGrowthBytes = 8192;

int64_t BitsIn(size_t bytes) { return static_cast<int64_t>(bytes) * 8; }
size_t BytesFor(int64_t bits) { return static_cast<size_t>((bits + 7) / 8); }
// Position 13 gives 3, and a position on a boundary gives 0.
int64_t BitsToBoundary(int64_t position) { return -position & 7; }
uint8_t HighBits(int count) { return static_cast<uint8_t>(0xFF00 >> count); }

const IntCompressor& Compressor(bool compressed) {
  return IntCompressor::GetCompressor(compressed ? PlxBitStream::kDefaultMode : 0);
}

}  // namespace

PlxBitStream::PlxBitStream() {
  SetBuffer(Bytes(kInitialBytes));
  // SetBuffer counts its bytes as written, but these are fresh zeros.
  clean = 0;
}

PlxBitStream::PlxBitStream(ByteView source)
    : data(source.data()), lim(BitsIn(source.size())), cap(lim), readOnly(true) {}

void PlxBitStream::Underflow() { throw IoError("Buffer underflow"); }

void PlxBitStream::NotAppending() const {
  RequireWritable();
  throw IoError("Appending within what was written");
}

void PlxBitStream::RequireWritable() const {
  if (readOnly) throw IoError("Read-only");
}

// Adds zeros behind the old bytes, which keeps `clean` true, and refreshes `data` because the
// buffer may have moved. The limit goes to the new capacity, so an earlier, lower limit is lifted.
// Needing one bit more than the first 1024 bytes gives a buffer of 9217 bytes.
void PlxBitStream::Resize(int64_t minimum) {
  const size_t size = std::max(2 * buf.size(), BytesFor(minimum) + kGrowthBytes);
  // Each move touches fresh pages, which costs more than filling them with bits. Room that is only reserved is free.
  if (size > buf.capacity()) buf.reserve(4 * size);
  buf.resize(size);
  data = buf.data();
  cap = lim = BitsIn(buf.size());
}

const Bytes& PlxBitStream::Buffer() const {
  RequireWritable();
  return buf;
}

void PlxBitStream::SetBuffer(Bytes bytes) {
  buf = std::move(bytes);
  data = buf.data();
  cap = lim = clean = BitsIn(buf.size());
  readOnly = false;
  Rewind();
}

size_t PlxBitStream::ArrayLength() const {
  RequireWritable();
  return BytesFor(pos);
}

Bytes PlxBitStream::TakeWritten() {
  buf.resize(ArrayLength());
  Bytes written = std::move(buf);
  SetBuffer(Bytes(kInitialBytes));
  clean = 0;
  return written;
}

void PlxBitStream::SetCapacity(int64_t capacity) {
  RequireWritable();
  if (capacity < 0) throw ArgumentError("Invalid capacity: {}", capacity);
  if (capacity > cap) Resize(capacity);
}

void PlxBitStream::SetLimit(int64_t limit) {
  RequireWritable();
  if (limit < 0) throw ArgumentError("Invalid limit: {}", limit);
  if (limit > cap) Resize(limit);
  // The position is moved while the old limit still stands, and `lim` is set last because Resize
  // changes it.
  if (limit < pos) SetPosition(limit);
  lim = limit;
}

void PlxBitStream::SetPosition(int64_t position) {
  if (position < 0 || position > lim) throw IoError("Invalid position argument");
  if (position < mark) mark = -1;
  pos = position;
}

void PlxBitStream::Reset() {
  if (mark < 0) throw IoError("Invalid mark: {}", mark);
  pos = mark;
}

void PlxBitStream::Rewind() {
  pos = 0;
  mark = -1;
}

void PlxBitStream::Flip() {
  lim = pos;
  Rewind();
}

void PlxBitStream::Clear() {
  Rewind();
  lim = cap;
  // Zeroing the buffer is what allows `clean` to return to 0.
  std::fill(buf.begin(), buf.end(), 0);
  clean = 0;
}

bool PlxBitStream::PutAfterGrowing(bool bit) {
  RequireWritable();
  Resize(pos + 1);
  return Put(bit);
}

void PlxBitStream::PutByte(uint8_t value) {
  RequireWritable();
  if (Remaining() < 8) Resize(lim + 8);
  uint8_t* target = &buf[pos >> 3];
  const int used = pos & 7;
  // The bits before the position are kept, but those behind the new byte in target[1] become 0.
  // ReplaceByte puts them back.
  target[0] = (target[0] & HighBits(used)) | (value >> used);
  if (used != 0) target[1] = static_cast<uint8_t>(value << (8 - used));
  pos += 8;
  WroteUpTo(pos);
}

void PlxBitStream::PutBytes(ByteView bytes) {
  RequireWritable();
  if (Remaining() < BitsIn(bytes.size())) Resize(lim + BitsIn(bytes.size()));
  for (const uint8_t byte : bytes) PutByte(byte);
}

void PlxBitStream::PutBits(ByteView bytes, int64_t length) {
  RequireWritable();
  if (length < 0 || bytes.size() < BytesFor(length)) throw IoError("Invalid len: {}", length);
  PutBytes(bytes.first(BytesFor(length)));
  // The last byte was stored whole, so its surplus bits remain ahead of the position. `clean`
  // still covers them, which makes later writes replace them instead of taking them for zeros. A
  // length of 12 stores 16 bits and steps back 4.
  pos -= BitsToBoundary(length);
}

void PlxBitStream::PutBytesAligned(ByteView bytes) {
  RequireWritable();
  if (bytes.empty()) return;
  // From position 13, two bytes need 3 bits of padding and 16 of content and end at 32.
  const int64_t needed = BitsToBoundary(pos) + BitsIn(bytes.size());
  if (Remaining() < needed) Resize(lim + needed);
  std::memcpy(&buf[BytesFor(pos)], bytes.data(), bytes.size());
  pos += needed;
  WroteUpTo(pos);
}

void PlxBitStream::ReplaceByte(uint8_t value) {
  RequireWritable();
  if (Remaining() < 8) throw IoError("Buffer overflow");
  const int used = pos & 7;
  const size_t next = (pos >> 3) + 1;
  // Saved because PutByte clears the low bits of the second byte.
  const uint8_t kept = used != 0 ? buf[next] & ~HighBits(used) : 0;
  PutByte(value);
  if (used != 0) buf[next] |= kept;
}

uint8_t PlxBitStream::PeekByte() const {
  if (Remaining() < 8) Underflow();
  const uint8_t* source = data + (pos >> 3);
  const int used = pos & 7;
  return used == 0 ? source[0] : static_cast<uint8_t>(source[0] << used | source[1] >> (8 - used));
}

uint8_t PlxBitStream::GetByte() {
  const uint8_t byte = PeekByte();
  pos += 8;
  return byte;
}

Bytes PlxBitStream::GetBytes(size_t count) {
  // Checked before the allocation, so a count beyond the limit throws without reserving memory for
  // it.
  if (count > static_cast<size_t>(Remaining() / 8)) Underflow();
  Bytes bytes(count);
  for (uint8_t& byte : bytes) byte = GetByte();
  return bytes;
}

ByteView PlxBitStream::GetBytesAligned(size_t count) {
  if (count == 0) return {};
  const int64_t start = pos + BitsToBoundary(pos);
  if (start > lim || count > static_cast<size_t>((lim - start) / 8)) Underflow();
  pos = start + BitsIn(count);
  return {data + (start >> 3), count};
}

uint64_t PlxBitStream::PeekWord() const { return LoadWord(data + (pos >> 3)) << (pos & 7); }

// The counterpart of the short cuts in GetFixedInteger and GetCompressedInteger.
void PlxBitStream::PutInteger(bool compressed, int64_t value, int width) {
  // PutInWord takes at most 56 bits, so eight bytes go as two halves; the second still needs 64
  // bits of room after the first 32.
  if (!compressed && width == 8 && !readOnly && Remaining() >= 64 + 32) {
    PutInWord(static_cast<uint64_t>(value) >> 32, 32);
    return PutInWord(static_cast<uint32_t>(value), 32);
  }
  const std::optional<Code> code = compressed ? CompressedCode(value, width) : std::nullopt;
  if (!code || readOnly || Remaining() < 64) return Compressor(compressed).Put(*this, value, width);
  PutInWord(code->bits, code->count);
}

void PlxBitStream::PutCodes(std::span<const Code> codes) {
  RequireWritable();
  int64_t total = 0;
  for (const Code& code : codes) total += code.count;
  // The stores are eight bytes wide and can reach past the last code, hence the 64 spare bits.
  if (Remaining() < total + 64) Resize(pos + total + 64);
  // Old bits ahead must survive, so PutInWord merges each code with them.
  if (pos < clean) {
    for (const Code& code : codes) PutInWord(code.bits, code.count);
    return;
  }
  // Only zeros lie ahead, so the codes are gathered in a word that is stored each time it fills, and the bits before
  // the position are read once.
  size_t byte = static_cast<size_t>(pos >> 3);
  int used = static_cast<int>(pos & 7);
  uint64_t word = uint64_t{buf[byte]} << 56 & ~(~uint64_t{0} >> used);
  for (const Code& code : codes) {
    // Whole bytes leave the word after the store, and up to 7 bits begin the next one. With 59
    // bits used, 56 go and 3 stay.
    if (used + code.count > 64) {
      const uint64_t stored = BigEndian(word);
      std::memcpy(&buf[byte], &stored, sizeof stored);
      const int whole = used & ~7;
      byte += static_cast<size_t>(whole >> 3);
      // A shift by 64 would be undefined.
      word = whole == 64 ? 0 : word << whole;
      used -= whole;
    }
    word |= code.bits << (64 - used - code.count);
    used += code.count;
  }
  const uint64_t stored = BigEndian(word);
  std::memcpy(&buf[byte], &stored, sizeof stored);
  pos = static_cast<int64_t>(byte) * 8 + used;
  WroteUpTo(pos);
}

void PlxBitStream::ReplaceInteger(bool compressed, int64_t index, int64_t value, int width) {
  Compressor(compressed).Replace(*this, index, value, width);
}

int64_t PlxBitStream::GetFixedInteger(int width) {
  // After a first step of 32 bits, PeekWord still needs 64 bits ahead. The result is not
  // sign-extended; GetFixed casts it to its type.
  if (Remaining() < 64 + 32) return Compressor(false).Get(*this, width);
  uint64_t value = 0;
  for (int bits = 8 * width; bits > 0; bits -= 32) {
    const int step = std::min(bits, 32);
    value = value << step | PeekWord() >> (64 - step);
    pos += step;
  }
  return static_cast<int64_t>(value);
}

// Most of the time spent decoding a message is spent here, so the classes that fit one word are taken in one step. The
// rest, and the end of the stream, are left to the compressor.
int64_t PlxBitStream::GetCompressedInteger(int width) {
  if (Remaining() >= 64) {
    const uint64_t word = PeekWord();
    // The leading 1 that says compressed runs on into the unary class, so 1 110 gives three ones
    // and class 2. A leading 0 gives -1 and goes to the compressor.
    const int sizeClass = std::countl_one(word) - 1;
    if (sizeClass >= 0 && sizeClass < width && sizeClass <= kLargestClassInWord) {
      const int markerBits = sizeClass + 3;
      const int payloadBits = sizeClass == 0 ? 4 : 8 * sizeClass;
      const bool negative = (word >> (64 - markerBits)) & 1;
      const uint64_t payload = word << markerBits >> (64 - payloadBits);
      pos += markerBits + payloadBits;
      return static_cast<int64_t>(negative ? ~uint64_t{0} << payloadBits | payload : payload);
    }
  }
  return Compressor(true).Get(*this, width);
}

std::string PlxBitStream::ToString(int64_t start, int64_t end) const {
  if (start < 0 || end > cap) throw IoError("Invalid position argument");
  std::string text;
  for (int64_t bit = start; bit < end; ++bit) {
    text += (data[bit >> 3] & (0x80 >> (bit & 7))) ? '1' : '0';
    // Gaps follow positions in the buffer, not the distance from `start`.
    const int64_t next = bit + 1;
    if (next < end && next % 4 == 0) text += next % 8 == 0 ? "  " : " ";
  }
  return text;
}

}  // namespace pelluna
