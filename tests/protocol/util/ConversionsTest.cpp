/*
 * Checks the low-level conversions against fixed expected values: numbers and text to bytes and
 * back in either byte order, doubles to exact decimals, checksums over ranges, and text encrypted
 * under a configured key. The encryption tests work on one key held for the whole process, so what
 * an earlier test configured is still there for a later one. The first of them expects that no key
 * has been configured when it starts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "protocol/util/PlxCRC.h"
#include "protocol/util/PlxDoubleConverter.h"
#include "protocol/util/PlxEndianBinaryReader.h"
#include "protocol/util/PlxEndianBinaryWriter.h"
#include "tests/protocol/Samples.h"
#include "tests/protocol/transport/Network.h"

namespace pelluna {
namespace {

using namespace samples;
constexpr auto kBig = PlxEndianBitConverter::Big();
constexpr auto kLittle = PlxEndianBitConverter::Little();

PlxEndianBinaryReader Reader(const std::string& hex, TextEncoding encoding = TextEncoding::Utf8) {
  return {kBig, ByteStream(Hex::Decode(hex)), encoding};
}

TEST(Endian, ConvertsInBothOrders) {
  EXPECT_EQ(PlxEndianBitConverter::ToString(kBig.GetBytes(0x0A0B0C0D)), "0A-0B-0C-0D");
  // 1.0 has the bits 0x3FF0000000000000, so its two non-zero bytes come last in little-endian
  // order.
  EXPECT_EQ(Hex::EncodeLower(kLittle.GetBytes(1.0)), "000000000000f03f");
  EXPECT_EQ(Hex::EncodeLower(kLittle.GetBytes(PlxDecimal{{1, 2, 3, 0x8000'0000}})), "01000000020000000300000000000080");
  // Reading starts at index 1: the bytes fe ff make 0xFFFE, which is -2.
  EXPECT_EQ(kLittle.To<int16_t>(Hex::Decode("00feff"), 1), -2);
  EXPECT_TRUE(kBig.To<bool>(Hex::Decode("02")));
  // From index 1 only three of the four bytes remain; the failure names the parameter at fault.
  EXPECT_EQ(FailureOf([] { kBig.To<int32_t>(Bytes(4), 1); }), "startIndex");
  Bytes small(3);
  EXPECT_EQ(FailureOf([&] { kBig.CopyBytes(1.0f, small); }), "Buffer not big enough for value");
}

TEST(Endian, ReadsWhatWasWritten) {
  PlxEndianBinaryWriter writer(kBig);
  writer.Write7BitEncodedInt(300);
  writer.Write7BitEncodedInt(INT32_MAX);
  writer.WriteString("é!");
  writer.Write(-1.5f);
  writer.WriteChars("\U0001F436");
  const std::string hex = Hex::EncodeLower(writer.BaseStream().Content());
  // 300 is 2 * 128 + 44: the low seven bits go first with the continuation bit set, ac, then 02.
  // The string has its length of three bytes in front, the float is 0xBFC00000, and WriteChars
  // puts no length before its four bytes.
  EXPECT_EQ(hex, "ac02ffffffff0703c3a921bfc00000f09f90b6");

  PlxEndianBinaryReader reader = Reader(hex);
  EXPECT_EQ(reader.Read7BitEncodedInt(), 300);
  EXPECT_EQ(reader.Read7BitEncodedInt(), INT32_MAX);
  EXPECT_EQ(reader.ReadString(), "é!");
  EXPECT_EQ(reader.Read<float>(), -1.5f);
  // ReadChar gives UTF-16 units, so a character beyond U+FFFF comes as two surrogates from one
  // four-byte sequence; -1 marks the end.
  for (const int unit : {0xD83D, 0xDC36, -1}) EXPECT_EQ(reader.ReadChar(), unit);
  reader.Seek(-2, SeekOrigin::End);
  // ReadBytes returns what there is, two bytes here, where the typed reads below fail on a short
  // stream.
  EXPECT_EQ(Hex::EncodeLower(reader.ReadBytes(10)), "90b6");
  reader.Close();
  EXPECT_THROW(reader.Read<uint8_t>(), InvalidOperationError);

  // Here the high group comes first: 2 * 128 + 0x2c is 300.
  EXPECT_EQ(Reader("822c").ReadBigEndian7BitEncodedInt(), 300);
  // The length 4 counts bytes, not characters, and the UTF-16 units are little-endian even though
  // the reader is big-endian.
  EXPECT_EQ(Reader("04e9002100", TextEncoding::Utf16).ReadString(), "é!");
  // Five groups already cover 32 bits, so a fifth byte that still announces another is an error.
  EXPECT_EQ(FailureOf([] { Reader("8080808080").Read7BitEncodedInt(); }), "Invalid 7-bit encoded integer in stream.");
  // The number in the message is that of the missing bytes: four wanted, two there.
  EXPECT_EQ(FailureOf([] { Reader("0102").Read<int32_t>(); }), "End of stream reached with 2 bytes left to read.");
  EXPECT_EQ(FailureOf([] { Reader("0261").ReadString(); }), "End of stream reached with 1 byte left to read.");
}

TEST(DoubleConverter, GivesEveryDigit) {
  using PlxDoubleConverter::ToExactString;
  EXPECT_EQ(ToExactString(0.1), "0.1000000000000000055511151231257827021181583404541015625");
  EXPECT_EQ(ToExactString(-2.5), "-2.5");
  EXPECT_EQ(ToExactString(-0.0), "0");
  EXPECT_EQ(ToExactString(1e22), "1" + std::string(22, '0'));
  // A minus sign and 309 digits.
  EXPECT_EQ(ToExactString(std::numeric_limits<double>::lowest()).size(), 310u);
  // The smallest double is 2^-1074, which has 1074 decimal places: 323 zeros and 751 digits after
  // the "0.".
  EXPECT_EQ(ToExactString(std::numeric_limits<double>::denorm_min()).size(), 2u + 323 + 751);
}

TEST(Crc, ContinuesOverRanges) {
  const ByteView digits = AsBytes("123456789");
  // The result over "1234" seeds the run over "56789", and together they must give the well-known
  // CRC-32 check value of the nine digits.
  EXPECT_EQ(static_cast<uint32_t>(PlxCRC::Compute(PlxCRC::Compute(digits, 0, 4), digits, 4, 5)), 0xCBF43926);
  EXPECT_EQ(PlxCRC::Compute(77, {}), 77);
  EXPECT_EQ(FailureOf([&] { PlxCRC::Compute(digits, 10, 0); }), "off");
  EXPECT_EQ(FailureOf([&] { PlxCRC::Compute(digits, 1, 9); }), "len");
}

TEST(TextUtils, EncryptsAsciiUnderTheConfiguredKey) {
  EXPECT_THROW(PlxTextUtils::GetBytes("secret"), InvalidOperationError);
  const RsaKey key = ConfigureKey();
  EXPECT_EQ(ToText(key.Decrypt(PlxTextUtils::GetBytes("café"))), "caf?");
  // PKCS#1 v1.5 padding takes at least 11 bytes of a 64-byte block, which leaves 53 for the text;
  // one more is refused. The 128 characters are two for each byte of the block.
  const std::string longest(53, 'x');
  EXPECT_EQ(PlxTextUtils::GetString(longest).size(), 128u);
  // The padding is random, so equal texts encrypt differently.
  EXPECT_NE(PlxTextUtils::GetString(longest), PlxTextUtils::GetString(longest));
  EXPECT_THROW(PlxTextUtils::GetBytes(longest + "x"), Error);
}

TEST(TextUtils, ReplacesTheKeyOnlyAfterItsFirstUseAndOnlyAsAWhole) {
  const RsaKey first = ConfigureKey(77);
  const RsaKey second = RsaKey::Generate(512);
  const std::string modulus = Base64::Encode(second.Modulus());
  // Asking is itself a use of the key, and the steps below depend on that.
  const auto isInUse = [](const RsaKey& key, const std::string& query) {
    return PlxTextUtils::GetConnectionProof().starts_with(query) &&
           key.Decrypt(PlxTextUtils::GetBytes("a")) == ToBytes("a");
  };

  // The first key has not been used yet, so this call leaves it in place. After the check below
  // has used it, the same call replaces it.
  PlxTextUtils::Set(modulus, "AQAB", PlxOID(5));
  EXPECT_TRUE(isInUse(first, "?key=77&"));
  // The modulus is valid and only the exponent is not: neither key nor id may change.
  EXPECT_THROW(PlxTextUtils::Set(modulus, "!!", PlxOID(5)), FormatError);
  EXPECT_TRUE(isInUse(first, "?key=77&"));
  PlxTextUtils::Set(modulus, "AQAB", PlxOID(5));
  EXPECT_TRUE(isInUse(second, "?key=5&"));
}

}  // namespace
}  // namespace pelluna
