#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "core/data/Bytes.h"

namespace pelluna {

class IntCompressor;

/// A growable buffer addressed in bits, the most significant bit of each byte first. Positions, limits and capacities
/// count bits. Misuse and reading past the limit throw IoError.
class PlxBitStream {
 public:
  /// The mode of the compressor behind the "Compressed" operations.
  static constexpr int kDefaultMode = 91;

  /// An empty stream for writing.
  PlxBitStream();
  /// A read-only stream over bytes that must outlive it.
  explicit PlxBitStream(ByteView source);
  PlxBitStream(const PlxBitStream&) = delete;
  PlxBitStream& operator=(const PlxBitStream&) = delete;

  const Bytes& Buffer() const;
  /// Takes over `bytes` and becomes a writable stream positioned at their first bit.
  void SetBuffer(Bytes bytes);
  bool HasArray() const { return !readOnly; }
  bool IsReadOnly() const { return readOnly; }
  /// The number of bytes that hold everything written so far.
  size_t ArrayLength() const;
  ByteView Written() const { return {data, ArrayLength()}; }
  /// Hands over those bytes without copying them, and starts afresh.
  Bytes TakeWritten();

  int64_t Capacity() const { return cap; }
  void SetCapacity(int64_t capacity);
  int64_t Limit() const { return lim; }
  void SetLimit(int64_t limit);
  int64_t Position() const { return pos; }
  void SetPosition(int64_t position);
  int64_t Remaining() const { return lim - pos; }
  bool HasRemaining() const { return pos < lim; }

  void Mark() { mark = pos; }
  void Reset();
  void Rewind();
  /// Turns a written stream into one to be read.
  void Flip();
  void Clear();

  bool Put(bool bit) {
    if (readOnly || pos >= lim) return PutAfterGrowing(bit);
    const uint8_t mask = 0x80 >> (pos & 7);
    uint8_t& byte = buf[pos >> 3];
    if (pos >= clean) {
      // A zero is there already.
      if (bit) byte |= mask;
      if (++pos > clean && bit) clean = pos;
      return bit;
    }
    byte = bit ? byte | mask : byte & ~mask;
    WroteUpTo(++pos);
    return bit;
  }
  void PutByte(uint8_t value);
  void PutBytes(ByteView bytes);
  /// Writes the first `length` bits of `bytes`.
  void PutBits(ByteView bytes, int64_t length);
  /// Moves to the next byte boundary and copies the bytes there. An empty run does not move.
  void PutBytesAligned(ByteView bytes);
  /// Overwrites the next 8 bits and touches no neighbour.
  void ReplaceByte(uint8_t value);

  bool Peek() const {
    if (pos >= lim) Underflow();
    return (data[pos >> 3] >> (7 - (pos & 7))) & 1;
  }
  bool Get() {
    const bool bit = Peek();
    ++pos;
    return bit;
  }
  uint8_t PeekByte() const;
  uint8_t GetByte();
  Bytes GetBytes(size_t count);
  /// Moves to the next byte boundary and gives a view of the bytes there. A count of 0 does not move.
  ByteView GetBytesAligned(size_t count);

  // Integers. T is int16_t, int32_t or int64_t. The "Cond" forms spend one bit on a value that has not changed, and the
  // "Replace" forms overwrite the value that was written at bit `index`.
  template <class T>
  void PutFixed(T value) {
    PutInteger(false, value, sizeof(T));
  }
  template <class T>
  void PutCompressed(T value) {
    const std::optional<Code> code = CompressedCode(value, sizeof(T));
    if (code && !readOnly && Remaining() >= 64) return PutInWord(code->bits, code->count);
    PutInteger(true, value, sizeof(T));
  }
  template <class T>
  void PutCond(T value, T previous) {
    if (Put(value != previous)) PutFixed(value);
  }
  template <class T>
  void PutCondCompressed(T value, T previous) {
    if (Put(value != previous)) PutCompressed(value);
  }
  template <class T>
  void ReplaceFixed(int64_t index, T value) {
    ReplaceInteger(false, index, value, sizeof(T));
  }
  template <class T>
  void ReplaceCompressed(int64_t index, T value) {
    ReplaceInteger(true, index, value, sizeof(T));
  }
  template <class T>
  T GetFixed() {
    return static_cast<T>(GetFixedInteger(sizeof(T)));
  }
  template <class T>
  T GetCompressed() {
    return static_cast<T>(GetCompressedInteger(sizeof(T)));
  }
  template <class T>
  T GetCond(T previous) {
    return Get() ? GetFixed<T>() : previous;
  }
  template <class T>
  T GetCondCompressed(T previous) {
    return Get() ? GetCompressed<T>() : previous;
  }

  /// Bits as they go on the wire: the low `count` of `bits`, at most 56.
  struct Code {
    uint64_t bits = 0;
    int count = 0;
  };
  /// The form that PutCompressed gives a value of `width` bytes, when it is short enough to be put with others.
  static std::optional<Code> CompressedCode(int64_t value, int width) {
    const int magnitudeBits = std::bit_width(static_cast<uint64_t>(value < 0 ? ~value : value));
    const int sizeClass = magnitudeBits <= 4 ? 0 : (magnitudeBits + 7) / 8;
    if (sizeClass >= width || sizeClass > kLargestClassInWord) return std::nullopt;
    const int payloadBits = sizeClass == 0 ? 4 : 8 * sizeClass;
    const uint64_t marker = ((uint64_t{2} << sizeClass) - 1) << 2 | (value < 0);
    return Code{marker << payloadBits | (static_cast<uint64_t>(value) & ((uint64_t{1} << payloadBits) - 1)),
                sizeClass + 3 + payloadBits};
  }
  /// Writes the codes one after another, gathering them into as few stores as they fit.
  void PutCodes(std::span<const Code> codes);

  /// For a writer that appends a run of values itself (BitAppender): makes room for `bits` more and gives the byte
  /// under the position. Only zeros may lie from the position on, as they do in a stream that is only appended to.
  uint8_t* AppendFrom(int64_t bits) {
    if (readOnly || pos < clean) NotAppending();
    if (Remaining() < bits) Resize(pos + bits);
    return buf.data() + (pos >> 3);
  }
  const uint8_t* AppendStart() const { return buf.data(); }
  /// Ends such a run at bit `position`, having written only up to the word that holds it.
  void AppendedUpTo(int64_t position) {
    pos = position;
    WroteUpTo(pos);
  }

  /// The bits from `start` up to `end` as digits, in groups of four.
  std::string ToString(int64_t start, int64_t end) const;

 private:
  /// The largest class of compressed integer whose form fits a word with room to spare.
  static constexpr int kLargestClassInWord = 5;

  [[noreturn]] static void Underflow();
  [[noreturn]] void NotAppending() const;
  void RequireWritable() const;
  bool PutAfterGrowing(bool bit);
  void WroteUpTo(int64_t end) {
    if (end > clean) clean = end;
  }
  void Resize(int64_t minimum);
  /// The 57 or more bits from the position on, at the top of a word. Needs 64 bits before the limit.
  uint64_t PeekWord() const;
  static uint64_t BigEndian(uint64_t word) {
    return std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
  }
  static uint64_t LoadWord(const uint8_t* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return BigEndian(word);
  }
  /// Writes the low `count` bits, at most 56. Needs 64 bits before the limit.
  void PutInWord(uint64_t bits, int count) {
    const int used = pos & 7;
    uint8_t* target = buf.data() + (pos >> 3);
    const uint64_t placed = bits << (64 - used - count);
    uint64_t word;
    if (pos >= clean) {
      // Past the end of what was written there are only zeros, so only the bits before the position need reading. Their
      // byte is one that the last store wrote, which the processor hands over at once; a whole word that reaches past
      // that store would wait for it to reach the cache.
      word = placed | (uint64_t{*target} << 56 & ~(~uint64_t{0} >> used));
    } else {
      const uint64_t written = ~uint64_t{0} >> used & ~(~uint64_t{0} >> (used + count));
      word = (LoadWord(target) & ~written) | placed;
    }
    word = BigEndian(word);
    std::memcpy(target, &word, sizeof word);
    pos += count;
    WroteUpTo(pos);
  }

  void PutInteger(bool compressed, int64_t value, int width);
  void ReplaceInteger(bool compressed, int64_t index, int64_t value, int width);
  int64_t GetFixedInteger(int width);
  int64_t GetCompressedInteger(int width);

  Bytes buf;
  const uint8_t* data = nullptr;  // buf's bytes, or the caller's when read-only
  int64_t pos = 0;
  int64_t lim = 0;
  int64_t cap = 0;
  int64_t mark = -1;
  /// From this bit on the buffer holds only zeros.
  int64_t clean = 0;
  bool readOnly = false;
};

}  // namespace pelluna
