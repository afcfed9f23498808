/*
 * Pins down the bit layout of PlxBitStream and IntCompressor, and checks that different ways to
 * the same bits agree. Positions and limits count bits, not bytes. Values are written one after
 * another, then Flip turns the stream to reading from the start; as nothing separates the values,
 * one that takes a wrong number of bits also spoils those after it. IntCompressor serves as the
 * reference for the stream's own faster methods, and a table of literal bits fixes the compressor
 * itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "protocol/codec/IntCompressor.h"
#include "protocol/codec/PlxBitStream.h"
#include "tests/protocol/Samples.h"

namespace pelluna {
namespace {

using namespace samples;

// ToString puts spaces between groups of bits, and the expected strings use their own; both must
// go before a comparison.
std::string Digits(std::string text) {
  std::erase(text, ' ');
  return text;
}

// Keeps the low `width` bytes and extends their sign: Cut(0xFFFF, 2) shifts left by 48 and back,
// giving -1. The width must be 1 to 8, since 0 would shift by all 64 bits, which is undefined.
int64_t Cut(int64_t value, int width) { return value << (64 - 8 * width) >> (64 - 8 * width); }

TEST(BitStream, WritesBytesAtAnyBit) {
  PlxBitStream stream;
  stream.SetPosition(3);
  stream.PutByte(0xFF);
  EXPECT_EQ(stream.ToString(2, 13), "01 1111  1110 0");
  stream.SetPosition(13);
  // An empty write does not even align: the position stays at 13. The three bytes after it start
  // at bit 16 and end at 40, and three more bits make 43.
  stream.PutBytesAligned({});
  EXPECT_EQ(stream.Position(), 13);
  stream.PutBytesAligned(Hex::Decode("010203"));
  stream.PutBits(Hex::Decode("ff"), 3);
  EXPECT_EQ(stream.Position(), 43);
  EXPECT_EQ(Hex::EncodeLower(stream.Written()), "1fe0010203ff");

  stream.SetBuffer(Hex::Decode("ffff"));
  stream.SetPosition(3);
  stream.ReplaceByte(0);
  EXPECT_EQ(Hex::EncodeLower(stream.Buffer()), "e01f");
  // The first replacement ended at bit 11, so another byte would need 19 bits of the 16 there are.
  // ReplaceByte does not grow the buffer, whereas PutBytes below does, starting at the same bit
  // 11.
  EXPECT_EQ(FailureOf([&] { stream.ReplaceByte(0); }), "Buffer overflow");
  stream.PutBytes(Bytes(20'000, 0x5A));
  stream.Flip();
  stream.SetPosition(11);
  EXPECT_EQ(stream.GetBytes(20'000), Bytes(20'000, 0x5A));
}

TEST(BitStream, ItsShortCutsWriteWhatTheCompressorWritesAndTouchNoNeighbour) {
  std::vector<std::pair<int64_t, int>> values;
  for (const int width : {2, 4, 8}) {
    for (int bit = 0; bit < 8 * width; ++bit) {
      const uint64_t power = uint64_t{1} << bit;
      // The edges where a code may change its length: a power of two, the number below it, and its
      // complement, which is negative once cut if the power is below the sign bit.
      for (const uint64_t value : {power, power - 1, ~power}) values.emplace_back(Cut(value, width), width);
    }
  }
  const auto writeSlowly = [&](PlxBitStream& stream) {
    for (const auto& [value, width] : values) {
      // The single bit shifts what follows, so that values do not all begin on a byte boundary.
      // All three writers must put the same three parts in the same order.
      stream.Put(value & 1);
      IntCompressor::GetCompressor(PlxBitStream::kDefaultMode).Put(stream, value, width);
      IntCompressor::GetCompressor(0).Put(stream, value, 8);
    }
  };
  const auto putCompressed = [](PlxBitStream& stream, int64_t value, int width) {
    if (width == 2) stream.PutCompressed(static_cast<int16_t>(value));
    if (width == 4) stream.PutCompressed(static_cast<int32_t>(value));
    if (width == 8) stream.PutCompressed(value);
  };
  const auto write = [&](PlxBitStream& stream) {
    for (const auto& [value, width] : values) {
      stream.Put(value & 1);
      putCompressed(stream, value, width);
      stream.PutFixed(value);
    }
  };
  const auto writeAsCodes = [&](PlxBitStream& stream) {
    for (const auto& [value, width] : values) {
      const auto code = PlxBitStream::CompressedCode(value, width);
      // Not every value has a code that fits a single Code; the others take the ordinary calls,
      // which give the same bits.
      if (!code) {
        stream.Put(value & 1);
        putCompressed(stream, value, width);
        stream.PutFixed(value);
        continue;
      }
      const auto fixed = static_cast<uint64_t>(value);
      // Each code pairs its bits with their count. The 64-bit value goes as two halves, high half
      // first, to match the eight bytes that mode 0 writes.
      const PlxBitStream::Code codes[] = {{fixed & 1, 1}, *code, {fixed >> 32, 32}, {fixed & 0xFFFF'FFFF, 32}};
      stream.PutCodes(codes);
    }
  };

  PlxBitStream expected;
  writeSlowly(expected);
  const int64_t end = expected.Position();
  for (const std::function<void(PlxBitStream&)>& fill :
       {std::function<void(PlxBitStream&)>(write), std::function<void(PlxBitStream&)>(writeAsCodes)}) {
    PlxBitStream fresh;
    fill(fresh);
    EXPECT_EQ(Hex::EncodeLower(fresh.Written()), Hex::EncodeLower(expected.Written()));
    // Over bytes that hold something, only the bits written change.
    PlxBitStream used;
    // Ones everywhere reveal a writer that only sets bits and never clears them, which a fresh
    // buffer would hide. The 16 spare bytes leave room for the 64 bits checked past the end.
    used.SetBuffer(Bytes(static_cast<size_t>(end / 8 + 16), 0xFF));
    fill(used);
    ASSERT_EQ(used.Position(), end);
    EXPECT_EQ(used.ToString(0, end), expected.ToString(0, end));
    EXPECT_EQ(Digits(used.ToString(end, end + 64)), std::string(64, '1'));
  }
}

TEST(BitStream, RefusesMisuse) {
  PlxBitStream stream;
  stream.SetPosition(5);
  stream.Mark();
  // Moving back before the mark at 5 drops it, so Reset has nothing to return to.
  stream.SetPosition(0);
  EXPECT_EQ(FailureOf([&] { stream.Reset(); }), "Invalid mark: -1");
  EXPECT_EQ(FailureOf([&] { stream.PutBits(Bytes(1), 9); }), "Invalid len: 9");
  EXPECT_EQ(FailureOf([&] { stream.SetLimit(-2); }), "Invalid limit: -2");
  EXPECT_EQ(FailureOf([&] { IntCompressor::GetCompressor(42); }), "mode");
  EXPECT_EQ(FailureOf([&] { IntCompressor::GetCompressor(91).Put(stream, 0, 3); }), "w");
  EXPECT_EQ(FailureOf([&] { IntCompressor::GetCompressor(0).Put(stream, 32'768, 2); }), "val");
  stream.SetPosition(10);
  stream.Flip();
  // Takes 8 of the 10 bits that Flip left readable; the remaining 2 are too few for either read
  // below.
  stream.GetByte();
  EXPECT_EQ(FailureOf([&] { stream.GetByte(); }), "Buffer underflow");
  EXPECT_EQ(FailureOf([&] { stream.GetBytesAligned(1); }), "Buffer underflow");
  EXPECT_EQ(FailureOf([&] { stream.SetPosition(11); }), "Invalid position argument");

  const Bytes source(4);
  PlxBitStream readOnly(source);
  EXPECT_EQ(FailureOf([&] { readOnly.Put(true); }), "Read-only");
}

TEST(IntCompressor, WritesEachModesBits) {
  // Spaces in `bits` only mark the parts of a code. In mode 91, -17 is a 1 for compressed, 10 for
  // one byte, a 1 for the sign, then 11101111, its low byte. A value that needs the full width
  // follows a 0 uncompressed, as 300 does in two bytes.
  const struct {
    int mode, width;
    int64_t value;
    std::string bits;
  } cases[] = {
      {91, 4, 0, "1 0 0 0000"},
      {91, 4, -16, "1 0 1 0000"},
      {91, 4, 16, "1 10 0 00010000"},
      {91, 4, -17, "1 10 1 11101111"},
      {91, 4, 16'777'215, "1 1110 0" + std::string(24, '1')},
      {91, 4, INT32_MIN, "0 1" + std::string(31, '0')},
      {91, 2, 300, "0 00000001 00101100"},
      {91, 8, (1LL << 56) - 1, "1 11111110 0" + std::string(56, '1')},
      {91, 8, 1LL << 56, "0 00000001" + std::string(56, '0')},
      {90, 4, -8, "1 0 1000"},
      {90, 4, 8, "1 10 00001000"},
      {90, 8, 1LL << 50, "0 00000000 00000100" + std::string(48, '0')},
      {30, 8, 1LL << 50, "1 111 00000100" + std::string(48, '0')},
      {31, 4, -17, "1 01 1 11101111"},
      {20, 4, -1, "1 1 111 1111"},
      {20, 4, 256, "1 0 10 00000001 00000000"},
      {10, 4, 5, "1 0 1 0101"},
      {10, 4, 255, "1 0 0 11111111"},
      {10, 4, -17, "1 1 1 110 11101111"},
      {3, 4, 64, "10000000 01000000"},
      {0, 2, -2, "11111111 11111110"},
  };
  for (const auto& [mode, width, value, bits] : cases) {
    PlxBitStream stream;
    IntCompressor::GetCompressor(mode).Put(stream, value, width);
    EXPECT_EQ(Digits(stream.ToString(0, stream.Position())), Digits(bits)) << "mode " << mode << ", " << value;
  }
}

TEST(IntCompressor, EveryModeReadsBackBothSidesOfEveryBoundary) {
  for (const int mode : {0, 3, 10, 20, 30, 31, 90, 91}) {
    const IntCompressor& compressor = IntCompressor::GetCompressor(mode);
    for (const int width : {2, 4, 8}) {
      std::vector<int64_t> values;
      for (int bit = 0; bit < 8 * width; ++bit) {
        const uint64_t power = uint64_t{1} << bit;
        // The last of the four is the negated power, so both signs are tried on each side of a
        // boundary.
        for (const uint64_t value : {power, power - 1, ~power, ~power + 1}) values.push_back(Cut(value, width));
      }
      PlxBitStream stream;
      for (const int64_t value : values) compressor.Put(stream, value, width);
      stream.Flip();
      // Cut brings the result to the sign-extended form of the stored value, so only the low
      // `width` bytes are compared.
      for (const int64_t value : values) ASSERT_EQ(Cut(compressor.Get(stream, width), width), value) << mode;

      // The stream has faster ways of its own to read the two modes of the wire.
      stream.Rewind();
      for (const int64_t value : values) {
        if (mode == 91 && width == 8) ASSERT_EQ(stream.GetCompressed<int64_t>(), value);
        if (mode == 91 && width == 4) ASSERT_EQ(stream.GetCompressed<int32_t>(), value);
        if (mode == 91 && width == 2) ASSERT_EQ(stream.GetCompressed<int16_t>(), value);
        if (mode == 0 && width == 8) ASSERT_EQ(stream.GetFixed<int64_t>(), value);
        if (mode == 0 && width == 2) ASSERT_EQ(stream.GetFixed<int16_t>(), value);
      }
    }
  }
}

TEST(IntCompressor, ReplacesInPlaceOnlyWhatFits) {
  // Mode 0 is not among these: it writes all four bytes, so 70,000 would fit and not be refused.
  for (const int mode : {3, 10, 20, 30, 31, 90, 91}) {
    SCOPED_TRACE(mode);
    const IntCompressor& compressor = IntCompressor::GetCompressor(mode);
    PlxBitStream stream;
    stream.Put(true);
    compressor.Put(stream, 100, 4);
    stream.PutCondCompressed<int32_t>(-1, 7);
    stream.PutCond<int32_t>(7, 7);
    const int64_t end = stream.Position();
    // In mode 10 a negative byte takes a longer code than a positive one: 14 bits for -17 against
    // 11 for 255 in the table above. So -90 cannot take the place of 100 there.
    const int64_t replacement = mode == 10 || mode == 20 ? 90 : -90;

    // Bit 1 is where the code for 100 starts, just after the single bit. The two conditional
    // values behind it show whether a replacement, or a refused one, spills over.
    compressor.Replace(stream, 1, replacement, 4);
    EXPECT_EQ(FailureOf([&] { compressor.Replace(stream, 1, 70'000, 4); }), "val");
    if (replacement > 0) EXPECT_EQ(FailureOf([&] { compressor.Replace(stream, 1, -90, 4); }), "val");
    EXPECT_EQ(stream.Position(), end);

    stream.Flip();
    EXPECT_TRUE(stream.Get());
    EXPECT_EQ(compressor.Get(stream, 4), replacement);
    EXPECT_EQ(stream.GetCondCompressed<int32_t>(7), -1);
    EXPECT_EQ(stream.GetCond<int32_t>(7), 7);
  }
}

}  // namespace
}  // namespace pelluna
