/*
 * Checks the Huffman coder against fixed codes and bytes, built either from frequencies or from a
 * table of 256 code lengths. Encoded is the shared path: it encodes a text, decodes it again and
 * returns the hex, so its callers test both directions. The last test holds the exact texts of the
 * failures.
 */
#include <gtest/gtest.h>

#include "protocol/codec/huffman/PlxHuffman.h"
#include "tests/protocol/Samples.h"

namespace pelluna {
namespace {

using namespace samples;

std::string Encoded(const PlxHuffman& coder, std::string_view text) {
  ByteStream stream;
  coder.enhuff(AsBytes(text), stream);
  EXPECT_EQ(ToText(coder.dehuff(stream.Content())), text);
  return Hex::EncodeLower(stream.Content());
}

TEST(Huffman, BuildsCodesFromFrequencies) {
  std::vector<int64_t> frequencies(256);
  const PlxHuffman flat = PlxHuffman::FromFrequencies(frequencies);
  EXPECT_EQ(flat.CodeOf(5).ToString(), "00000101");
  // The first three bits tell how many bits of the last byte are used. Here 011 and the code
  // 01000001 make eleven bits, 3 of them in the second byte: 0110 1000 0010 0000.
  EXPECT_EQ(Encoded(flat, "A"), "6820");
  EXPECT_EQ(Encoded(flat, ""), "60");

  frequencies['a'] = 10;
  frequencies['b'] = 5;
  const PlxHuffman skewed = PlxHuffman::FromFrequencies(frequencies);
  EXPECT_EQ(Encoded(skewed, "ab"), "d4");
  EXPECT_EQ(Encoded(skewed, "aaaa"), "fe");
  EXPECT_TRUE(skewed == PlxHuffman(skewed.getDepths()));
  EXPECT_FALSE(skewed == flat);

  ByteStream stream(Hex::Decode("0102ffffff"));
  stream.Seek(2);
  skewed.enhuff(AsBytes("ab"), stream);
  EXPECT_EQ(Hex::EncodeLower(stream.Content()), "0102d4");
  EXPECT_EQ(stream.Position(), 2u);
}

TEST(Huffman, BuildsCodesFromLengths) {
  Bytes depths(256, 9);
  depths.front() = 1;
  depths.back() = 8;
  const PlxHuffman coder(depths);
  EXPECT_EQ(coder.CodeOf(0).ToString(), "1");
  EXPECT_EQ(coder.CodeOf(1).ToString(), "000000000");
  // The longest codes count up from zero in symbol order, so the 254 nine-bit codes end at 253.
  // The next number, 254, is halved to 127 for the eight-bit code.
  EXPECT_EQ(coder.CodeOf(254).ToString(), "011111101");
  EXPECT_EQ(coder.CodeOf(255).ToString(), "01111111");

  std::string everyByte;
  for (int value = 0; value < 256; ++value) {
    depths[value] = std::min(value + 1, 255);
    everyByte += static_cast<char>(value);
  }
  const PlxHuffman deepest(depths);
  EXPECT_TRUE(deepest.verify());
  Encoded(deepest, everyByte);
}

TEST(Huffman, RefusesBadTablesAndBlocks) {
  for (const Bytes& depths : {Bytes(255, 8), Bytes(256, 7), Bytes(256, 9), Bytes(256, 0)}) {
    EXPECT_EQ(FailureOf([&] { PlxHuffman{depths}; }), "Error: da is invalid");
  }
  EXPECT_EQ(FailureOf([] { PlxHuffman::FromFrequencies({}); }), "Error: fa not valid");
  // The leading 010 claims 2 used bits in the last byte, which leaves 7 code bits where 8 are
  // needed.
  EXPECT_EQ(FailureOf([] { PlxHuffman(Bytes(256, 8)).dehuff(Hex::Decode("4820")); }), "Buffer underflow");
  EXPECT_EQ(FailureOf([] { PlxBitCode(8, {0xFF}).increment(); }), "overflow");
  EXPECT_EQ(FailureOf([] { PlxBitCode(1).popLevel(0); }), "Underflow");
}

}  // namespace
}  // namespace pelluna
