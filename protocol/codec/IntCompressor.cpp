/*
 * Implements the integer encodings that GetCompressor hands out by mode number. Put, Replace and
 * Get check the width and then call the chosen mode's Write, Overwrite or Read. Apart from the
 * fixed width of mode 0 and the seven-bit groups of mode 3, the modes share one scheme: ClassOf
 * picks the smallest size class that holds the value, a subclass codes that class as a marker, and
 * the payload follows. An overwrite keeps the length already on the stream and refuses a value
 * that does not fit it.
 */
#include "protocol/codec/IntCompressor.h"

#include <array>
#include <bit>

#include "core/diagnostics/Error.h"
#include "protocol/codec/PlxBitStream.h"

namespace pelluna {
namespace {

/// By size class, the exponent e of the range -2^e to 2^e - 1 that the class holds.
using Ranges = std::span<const int>;
// With the sign kept outside the payload, the full 8k bits are free for the number, so class 1
// reaches from -256 to 255. The last entry is 63 because Fits shifts an int64_t, for which 64
// would be undefined.
constexpr std::array kSignApartRanges = {4, 8, 16, 24, 32, 40, 48, 56, 63};
// Here the payload's top bit is the sign, which costs one exponent: class 1 holds -128 to 127.
constexpr std::array kMode03Ranges = {3, 7, 15, 23, 31, 39, 47, 55, 63};
constexpr std::array kModeXRanges = {3, 7, 15, 23, 31, 39, 47, 47, 63};
constexpr std::array kGroupRanges = {6, 13, 20, 27, 34, 41, 44, 55, 62, 63};

// ~value maps -2^e to -1 onto 2^e - 1 to 0, so one shift tests both ends: with exponent 4, -16
// becomes 15 and fits, while 16 does not.
bool Fits(int64_t value, int exponent) { return (value < 0 ? ~value : value) >> exponent == 0; }

void RequireValue(bool fits) {
  if (!fits) throw ArgumentError("val");
}

void RequireWidth(int width) {
  if (width != 2 && width != 4 && width != 8) throw ArgumentError("w");
}

int ClassOf(int64_t value, Ranges ranges, int largest) {
  int sizeClass = 0;
  while (sizeClass < largest && !Fits(value, ranges[sizeClass])) ++sizeClass;
  return sizeClass;
}

int64_t ExtendSign(uint64_t bits, int signBit, int exponent) {
  return static_cast<int64_t>((bits >> signBit) & 1 ? bits | ~uint64_t{0} << exponent : bits);
}

void PutNumber(PlxBitStream& stream, int64_t value, int bits) {
  while (bits-- > 0) stream.Put((value >> bits) & 1);
}

// Starting from all ones instead of 0 makes the result negative: ones followed by 1101 are -3.
uint64_t GetNumber(PlxBitStream& stream, int bits, uint64_t start = 0) {
  while (bits-- > 0) start = start << 1 | stream.Get();
  return start;
}

// The closing 0 is left out at `most` ones, because GetOnes stops there by itself.
void PutOnes(PlxBitStream& stream, int count, int most) {
  for (int i = 0; i < count; ++i) stream.Put(true);
  if (count < most) stream.Put(false);
}

int GetOnes(PlxBitStream& stream, int most) {
  int count = 0;
  while (count < most && stream.Get()) ++count;
  return count;
}

// The payload of class 0 is four bits, that of class k is k bytes.
void PutPayload(PlxBitStream& stream, int64_t value, int sizeClass,
                void (PlxBitStream::*putByte)(uint8_t) = &PlxBitStream::PutByte) {
  // Overwriting passes ReplaceByte, since PutByte clears the bits behind an unaligned byte. The
  // four bits of class 0 go through Put, which changes one bit at a time and needs no such
  // variant.
  if (sizeClass == 0) PutNumber(stream, value, 4);
  while (sizeClass-- > 0) (stream.*putByte)(static_cast<uint8_t>(value >> (8 * sizeClass)));
}

uint64_t GetPayload(PlxBitStream& stream, int sizeClass, uint64_t start = 0) {
  if (sizeClass == 0) return GetNumber(stream, 4, start);
  while (sizeClass-- > 0) start = start << 8 | stream.GetByte();
  return start;
}

/// Always the full width.
class IntBytes final : public IntCompressor {
  int Mode() const override { return 0; }
  void Write(PlxBitStream& stream, int64_t value, int width) const override {
    RequireValue(Fits(value, 8 * width - 1));
    PutPayload(stream, value, width);
  }
  void Overwrite(PlxBitStream& stream, int64_t value, int width) const override {
    RequireValue(Fits(value, 8 * width - 1));
    PutPayload(stream, value, width, &PlxBitStream::ReplaceByte);
  }
  int64_t Read(PlxBitStream& stream, int width) const override {
    return static_cast<int64_t>(GetPayload(stream, width));
  }
};

/// Groups of seven bits, each in a byte whose top bit says that another follows.
class IntAmf3 final : public IntCompressor {
  static constexpr int kLargestClass = kGroupRanges.size() - 1;

  int Mode() const override { return 3; }
  void Write(PlxBitStream& stream, int64_t value, int width) const override {
    // Two- and four-byte integers take at most three and five groups; an eight-byte one may need
    // ten. 100 takes two, 0x80 and 0x64, because in a single group its bit 6 would read as a sign
    // and give -28.
    const int sizeClass = ClassOf(value, kGroupRanges, width == 8 ? kLargestClass : width);
    for (int group = sizeClass; group >= 0; --group) stream.PutByte(Group(value, group));
  }
  void Overwrite(PlxBitStream& stream, int64_t value, int width) const override {
    // The old value is read just to learn its number of groups. A shorter value is padded to that
    // number, so 5 written over two groups becomes 0x80 0x05.
    const int64_t start = stream.Position();
    Read(stream, width);
    const int sizeClass = static_cast<int>(stream.Position() - start) / 8 - 1;
    RequireValue(sizeClass <= width && Fits(value, kGroupRanges[sizeClass]));
    stream.SetPosition(start);
    for (int group = sizeClass; group >= 0; --group) stream.ReplaceByte(Group(value, group));
  }
  int64_t Read(PlxBitStream& stream, int) const override {
    uint64_t bits = 0;
    for (const int exponent : kGroupRanges) {
      const uint8_t group = stream.GetByte();
      bits = bits << 7 | (group & 0x7F);
      // The first byte without the top bit ends the number. The exponent for that many groups is
      // also the position of the sign bit.
      if (group < 0x80) return ExtendSign(bits, exponent, exponent);
    }
    throw IoError("Integer of more than ten groups");
  }

  static uint8_t Group(int64_t value, int index) { return ((value >> (7 * index)) & 0x7F) | (index > 0 ? 0x80 : 0); }
};

/// The modes that write 1, a marker that names a size class and that class's payload, or 0 and the full width.
class ClassedCompressor : public IntCompressor {
 protected:
  enum class Sign { InPayload, InsideMarker, EndsMarker };
  struct Marker {
    int sizeClass = 0;
    bool negative = false;
  };

  constexpr ClassedCompressor(int mode, Ranges ranges, Sign sign) : mode(mode), ranges(ranges), sign(sign) {}
  ~ClassedCompressor() = default;

  /// A sign that ends the marker is not these two's business.
  virtual void PutMarker(PlxBitStream& stream, Marker marker, int width) const = 0;
  virtual Marker GetMarker(PlxBitStream& stream, int width) const = 0;

 private:
  int Mode() const override { return mode; }

  void Write(PlxBitStream& stream, int64_t value, int width) const override {
    // A class equal to the width means uncompressed: a 0 and the full bytes, with no marker or
    // separate sign. In mode 91, 300 as a four-byte integer is 1, marker 110, sign 0 and the 16
    // bits of 0x012C.
    const int sizeClass = ClassOf(value, ranges, width);
    if (stream.Put(sizeClass < width)) {
      PutMarker(stream, {sizeClass, value < 0}, width);
      if (sign == Sign::EndsMarker) stream.Put(value < 0);
    }
    PutPayload(stream, value, sizeClass);
  }

  void Overwrite(PlxBitStream& stream, int64_t value, int width) const override {
    const bool compressed = stream.Get();
    const Marker marker = compressed ? GetMarker(stream, width) : Marker{width};
    RequireValue(Fits(value, ranges[marker.sizeClass]));
    // A sign inside the marker is not rewritten, so the new value must have the same one.
    if (compressed && sign == Sign::InsideMarker) RequireValue(marker.negative == (value < 0));
    if (compressed && sign == Sign::EndsMarker) stream.Put(value < 0);
    PutPayload(stream, value, marker.sizeClass, &PlxBitStream::ReplaceByte);
  }

  int64_t Read(PlxBitStream& stream, int width) const override {
    const bool compressed = stream.Get();
    Marker marker = compressed ? GetMarker(stream, width) : Marker{width};
    if (sign == Sign::InPayload) {
      const int sizeClass = marker.sizeClass;
      // The sign is the payload's top bit, bit 3 for class 0 and bit 8k - 1 for class k. Those are
      // mode 30's exponents, so its table serves mode 90 as well.
      return ExtendSign(GetPayload(stream, sizeClass), kMode03Ranges[sizeClass], ranges[sizeClass]);
    }
    if (compressed && sign == Sign::EndsMarker) marker.negative = stream.Get();
    return static_cast<int64_t>(GetPayload(stream, marker.sizeClass, marker.negative ? ~uint64_t{0} : 0));
  }

  int mode;
  Ranges ranges;
  Sign sign;
};

/// The class in unary: modes 90 and, with the sign apart, 91.
class IntModeX : public ClassedCompressor {
 public:
  constexpr explicit IntModeX(bool signApart = false)
      : ClassedCompressor(signApart ? 91 : 90, signApart ? kSignApartRanges : kModeXRanges,
                          signApart ? Sign::EndsMarker : Sign::InPayload) {}

 private:
  void PutMarker(PlxBitStream& stream, Marker marker, int width) const override {
    PutOnes(stream, marker.sizeClass, width);
  }
  Marker GetMarker(PlxBitStream& stream, int width) const override { return {GetOnes(stream, width)}; }
};

/// The class in binary: modes 30 and, with the sign apart, 31.
class IntMode03 : public ClassedCompressor {
 public:
  constexpr explicit IntMode03(bool signApart = false)
      : ClassedCompressor(signApart ? 31 : 30, signApart ? kSignApartRanges : kMode03Ranges,
                          signApart ? Sign::EndsMarker : Sign::InPayload) {}

 private:
  // The base-2 logarithm of the width: 1, 2 or 3 bits, just enough for the classes 0 to width - 1.
  static int ClassBits(int width) { return std::countr_zero(static_cast<unsigned>(width)); }
  void PutMarker(PlxBitStream& stream, Marker marker, int width) const override {
    PutNumber(stream, marker.sizeClass, ClassBits(width));
  }
  Marker GetMarker(PlxBitStream& stream, int width) const override {
    return {static_cast<int>(GetNumber(stream, ClassBits(width)))};
  }
};

/// The sign, then the class counted down from the largest: mode 20. Mode 10 adds a short form for 0 to 255.
class IntMode02 : public ClassedCompressor {
 public:
  constexpr explicit IntMode02(bool shortForm = false)
      : ClassedCompressor(shortForm ? 10 : 20, kSignApartRanges, Sign::InsideMarker), shortForm(shortForm) {}

 private:
  void PutMarker(PlxBitStream& stream, Marker marker, int width) const override {
    // The short form starts with 0, then has 1 for class 0 or 0 for class 1. As a four-byte
    // integer, 200 takes 11 bits in mode 10 (1, 0, 0, payload) and 13 in mode 20 (1, sign 0, 110,
    // payload).
    if (shortForm && !stream.Put(marker.negative || marker.sizeClass > 1)) {
      stream.Put(marker.sizeClass == 0);
      return;
    }
    stream.Put(marker.negative);
    // Larger classes get shorter markers: with width 4, class 3 is a single 0 and class 0 is 111.
    PutOnes(stream, width - 1 - marker.sizeClass, width - 1);
  }
  Marker GetMarker(PlxBitStream& stream, int width) const override {
    if (shortForm && !stream.Get()) return {stream.Get() ? 0 : 1};
    const bool negative = stream.Get();
    return {width - 1 - GetOnes(stream, width - 1), negative};
  }

  bool shortForm;
};

struct IntModeXs final : IntModeX {
  constexpr IntModeXs() : IntModeX(true) {}
};
struct IntMode03s final : IntMode03 {
  constexpr IntMode03s() : IntMode03(true) {}
};
struct IntMode01 final : IntMode02 {
  constexpr IntMode01() : IntMode02(true) {}
};

constexpr IntBytes kIntBytes;
constexpr IntAmf3 kIntAmf3;
constexpr IntMode01 kIntMode01;
constexpr IntMode02 kIntMode02;
constexpr IntMode03 kIntMode03;
constexpr IntMode03s kIntMode03s;
constexpr IntModeX kIntModeX;
constexpr IntModeXs kIntModeXs;

}  // namespace

const IntCompressor& IntCompressor::GetCompressor(int mode) {
  switch (mode) {
    case 0: return kIntBytes;
    case 3: return kIntAmf3;
    case 10: return kIntMode01;
    case 20: return kIntMode02;
    case 30: return kIntMode03;
    case 31: return kIntMode03s;
    case 90: return kIntModeX;
    case 91: return kIntModeXs;
    default: throw ArgumentError("mode");
  }
}

void IntCompressor::Put(PlxBitStream& stream, int64_t value, int width) const {
  RequireWidth(width);
  Write(stream, value, width);
}

void IntCompressor::Replace(PlxBitStream& stream, int64_t offset, int64_t value, int width) const {
  RequireWidth(width);
  const int64_t position = stream.Position();
  // The position is restored on failure too. The Overwrite methods check the value before they
  // write, so a refused one leaves the bits unchanged.
  try {
    stream.SetPosition(offset);
    Overwrite(stream, value, width);
  } catch (...) {
    stream.SetPosition(position);
    throw;
  }
  stream.SetPosition(position);
}

int64_t IntCompressor::Get(PlxBitStream& stream, int width) const {
  RequireWidth(width);
  return Read(stream, width);
}

}  // namespace pelluna
