#pragma once

#include <cstdint>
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

  bool Put(bool bit);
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

  /// The bits from `start` up to `end` as digits, in groups of four.
  std::string ToString(int64_t start, int64_t end) const;

 private:
  [[noreturn]] static void Underflow();
  void RequireWritable() const;
  void Resize(int64_t minimum);
  /// The 57 or more bits from the position on, at the top of a word. Needs 64 bits before the limit.
  uint64_t PeekWord() const;
  /// Writes the low `count` bits, at most 56. Needs 64 bits before the limit.
  void PutInWord(uint64_t bits, int count);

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
  bool readOnly = false;
};

}  // namespace pelluna
