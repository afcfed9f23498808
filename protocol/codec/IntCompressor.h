#pragma once

#include <cstdint>

namespace pelluna {

class PlxBitStream;

/// One way of writing integers on a bit stream. `width` is the size of the integer's type in bytes: 2, 4 or 8.
/// Messages use mode 91 for compressed integers and mode 0 for fixed ones.
class IntCompressor {
 public:
  /// The compressor of mode 0, 3, 10, 20, 30, 31, 90 or 91. Compressors have no state and are shared.
  static const IntCompressor& GetCompressor(int mode);

  virtual int Mode() const = 0;
  void Put(PlxBitStream& stream, int64_t value, int width) const;
  /// Overwrites the value written at bit `offset` with one that fits the same bits. The position does not move.
  void Replace(PlxBitStream& stream, int64_t offset, int64_t value, int width) const;
  /// Only the low `width` bytes of the result count.
  int64_t Get(PlxBitStream& stream, int width) const;

 protected:
  ~IntCompressor() = default;

 private:
  virtual void Write(PlxBitStream& stream, int64_t value, int width) const = 0;
  virtual void Overwrite(PlxBitStream& stream, int64_t value, int width) const = 0;
  virtual int64_t Read(PlxBitStream& stream, int width) const = 0;
};

}  // namespace pelluna
