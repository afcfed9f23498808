/*
 * Pins the bit-level wire format by writing values through BitOutput and reading them through
 * BitInput. Encode writes as a client, while Decode reads what a server writes, so a list of plain
 * integers must be given presence bits by hand before Decode can take it. The expected bytes are
 * either hex or a second Encode call that spells out the parts of a value. A filled sample record
 * then covers the longer mixtures in the forms of both sides.
 */
#include <gtest/gtest.h>

#include <bit>

#include "core/diagnostics/Log.h"
#include "protocol/codec/BitInput.h"
#include "protocol/codec/BitOutput.h"
#include "protocol/codec/IntCompressor.h"
#include "protocol/codec/SampleWire.h"
#include "protocol/codec/Wire.h"
#include "protocol/codec/WireDate.h"
#include "tests/protocol/Samples.h"

namespace pelluna {
namespace {

using namespace samples;
using OptionalDate = std::optional<DateTime>;

// The argument types choose the form, so a count has to be an int and a text a String. The values
// follow one another bit by bit in one BitOutput, and zeros fill the last byte.
Bytes Encode(auto... values) {
  BitOutput output;
  output.Write(values...);
  Bytes bytes;
  output.CommitTo(bytes);
  return bytes;
}

template <class T>
T Decode(const Bytes& bytes) {
  return BitInput(bytes).Read<T>();
}

template <class T>
std::string FailureOfReading(const Bytes& bytes) {
  return FailureOf([&] { Decode<T>(bytes); });
}

/// A date field that holds any number of seconds.
Bytes RawDate(int64_t seconds) { return Encode(false, std::bit_cast<double>(seconds)); }

TEST(Wire, WritesEachForm) {
  // An integer takes the smallest size class that holds it. -256 is the prefix 110, the sign 1 and
  // eight zero bits, hex d00, while -257 needs the prefix 1110, the sign and sixteen bits.
  EXPECT_EQ(Hex::EncodeLower(Encode(-256, -257, 255, 256)), "d00eff7fe7ff004000");
  // An absent string has length -1 and an empty one length 0. The three lengths take 7 bits each,
  // and three zero bits then bring the letter to a byte boundary, where it shows as 41.
  EXPECT_EQ(Hex::EncodeLower(Encode(String(), String(""), String("A"))), "bf020841");
  EXPECT_EQ(Hex::EncodeLower(Encode(1.0f, 1.0)), "3f8000003ff0000000000000");
  EXPECT_EQ(Hex::EncodeLower(Encode(PlxOID(1, 2, 3, 4), PlxOID())), "41850e24");
  EXPECT_EQ(Hex::EncodeLower(Encode(std::optional<int>(5), std::optional<int>())), "4580");
  // The character is written as a signed 16-bit number, so FFFF becomes -1 and needs only seven
  // bits.
  EXPECT_EQ(Hex::EncodeLower(Encode(u'\xFFFF')), "be");
  EXPECT_EQ(Encode(Fruit::APPLE, Fruit{7}, std::optional<Fruit>()), Encode(String("APPLE"), String("7"), String()));
  EXPECT_EQ(Encode(List<int>{4, 5}), Encode(2, 4, 5));
  // The presence bit is true for a null element and false before the fields of one that is there.
  EXPECT_EQ(Encode(List<Ref<PlxIntegerDoublePair>>{nullptr, New<PlxIntegerDoublePair>(9, 0.5)}),
            Encode(2, true, false, 9, 0.5));
  std::vector<std::string> warnings;
  {
    const Log::Listener log([&](Log::Level level, std::string_view line) {
      if (level == Log::Level::Debug) warnings.emplace_back(line);
    });
    // The count must leave out the dropped entry, or a reader would wait for a second pair.
    EXPECT_EQ(Encode(Map<String, String>{{"", "dropped"}, {"k", "v"}}), Encode(1, String("k"), String("v")));
  }
  EXPECT_EQ(warnings, std::vector<std::string>{"Empty key ignored"});
  EXPECT_EQ(Encode(List<String>(), Map<String, String>(), std::optional<Bytes>()), Encode(-1, -1, -1));
}

// A record with a field of every type, each side's bytes as peers expect them.
TEST(Wire, RecordBytesStayAsPeersReadThem) {
  const auto record = New<Everything>();
  SampleWire().Record(*record);
  const char* const client =
      "40a1c48bf802540be40c81e000008041000000000000931c74657874203130448d03c89544b000000076b994a46420ff"
      "0d853a7c504150504c458c4f52414e474504f05305705bf004a817c85d0710000100e50000000000018351c074657874"
      "203237448d03c89545c000000076b994a4ec20ff1e8583f841184f52414e47458a4150504c4549309709b09ff004a817"
      "c8a10898000101148000000000031c74657874203433448d03c89546c000000076b994a56c20ff2e81184f52414e4745"
      "8a4150504c45c0810204084448d03c895471912340f22551cb0b0cf0d2130d586d0a3874657874203535c388e0746578"
      "74203537c3a851c074657874203539851c746578742036308e746578742036318e74657874203632851c746578742036"
      "338e7465787420363484448d03c895481621112340f225520d8890b11711a1311d8910a38074657874203733c4a8e074"
      "657874203735c4c851c074657874203737851c746578742037388e746578742037398e74657874203830851c74657874"
      "2038318e74657874203832";
  // A server writes a presence bit before each plain element of a collection.
  const char* const server =
      "40a1c48bf802540be40c81e000008041000000000000931c74657874203130448d03c89544b000000076b994a46420ff"
      "0d853a7c504150504c458c4f52414e474504f05305705bf004a817c85d0710000100e50000000000018351c074657874"
      "203237448d03c89545c000000076b994a4ec20ff1e8583f841184f52414e47458a4150504c4549309709b09ff004a817"
      "c8a10898000101148000000000031c74657874203433448d03c89546c000000076b994a56c20ff2e81184f52414e4745"
      "8a4150504c45c0810204084448d03c895471912340f22551cb09866c3484c3561b424774657874203535c38470746578"
      "74203537c3a851c074657874203539851c746578742036308e746578742036318e74657874203632851c746578742036"
      "338e7465787420363484448d03c895481621112340f225520d8890988ac4684c476244247074657874203733c4a47074"
      "657874203735c4c851c074657874203737851c746578742037388e746578742037398e74657874203830851c74657874"
      "2038318e74657874203832";
  for (const auto& [side, expected] : {std::pair(WireSide::Client, client), {WireSide::Server, server}}) {
    BitOutput output(side);
    output.Write(record);
    Bytes bytes;
    output.CommitTo(bytes);
    EXPECT_EQ(Hex::EncodeLower(bytes), expected) << (side == WireSide::Client ? "client" : "server");
  }
}

// Compressed integers at the edges of each size class and width, at every offset from a byte boundary, as the
// compressor writes them one bit at a time.
TEST(Wire, IntegersMatchTheCompressorAtEveryOffset) {
  std::vector<int64_t> values{0, 1, -1, 15, -16, 16, -17, INT64_MAX, INT64_MIN};
  // For 8 bits the four values are 255, 256, -256 and -257: the last to fit and the first that do
  // not, on either side of zero.
  for (int bits = 8; bits <= 63; bits += 8) {
    const int64_t top = (int64_t{1} << bits) - 1;
    values.insert(values.end(), {top, top + 1, -top - 1, -top - 2});
  }
  const IntCompressor& compressor = IntCompressor::GetCompressor(PlxBitStream::kDefaultMode);
  for (int offset = 0; offset < 8; ++offset) {
    for (const int64_t value : values) {
      BitOutput output;
      PlxBitStream expected;
      for (int i = 0; i < offset; ++i) {
        output.Write(true);
        expected.Put(true);
      }
      // The casts keep the low bits, so 65535 is also tried as the short -1.
      const auto shortValue = static_cast<int16_t>(value);
      const auto intValue = static_cast<int32_t>(value);
      output.Write(shortValue, intValue, value, true);
      compressor.Put(expected, shortValue, 2);
      compressor.Put(expected, intValue, 4);
      compressor.Put(expected, value, 8);
      // The closing bit shows that both writers end the last integer at the same place.
      expected.Put(true);
      Bytes bytes;
      output.CommitTo(bytes);
      EXPECT_EQ(Hex::EncodeLower(bytes), Hex::EncodeLower(expected.Written())) << value << " after " << offset;
    }
  }
}

TEST(Wire, DatesAreWholeSecondsWithinTheCalendar) {
  // Second 0 lies 366 days before 1 March of year 1, which makes that day 31622400. The added
  // 1.999 seconds count as 1, since the fraction is cut off and not rounded.
  EXPECT_EQ(Encode(OptionalDate(DateTime(1, 3, 1).AddTicks(19'990'000))), RawDate(31'622'401));
  EXPECT_EQ(Encode(OptionalDate(DateTime(1, 1, 1))), RawDate(26'524'800));
  EXPECT_EQ(Encode(OptionalDate(DateTime(1970, 1, 1))), RawDate(62'162'121'600));
  EXPECT_EQ(Decode<OptionalDate>(RawDate(63'739'958'400)), DateTime(2020, 1, 1));
  // The lowest number is not refused but reads as 1 March of year 1, whereas one second past the
  // end of the calendar is an error.
  EXPECT_EQ(Decode<OptionalDate>(RawDate(INT64_MIN)), DateTime(1, 3, 1));
  EXPECT_EQ(WireDate::FromMilliseconds(63'739'958'400'250), DateTime(2020, 1, 1).AddTicks(2'500'000));

  const int64_t last = WireDate::ToSeconds(DateTime::MaxValue());
  EXPECT_EQ(Decode<OptionalDate>(RawDate(last)), DateTime(9999, 12, 31, 23, 59, 59));
  for (const int64_t seconds : {last + 1, INT64_MAX}) {
    EXPECT_EQ(FailureOfReading<OptionalDate>(RawDate(seconds)), fmt::format("Error: Date out of range: {}", seconds));
  }
}

TEST(Wire, ReadsWhatOnlyAPeerWrites) {
  EXPECT_TRUE(Decode<String>(Encode(-5)).IsNone());
  EXPECT_EQ(Decode<String>(Encode(std::optional(Hex::Decode("61ff62")))), "a\uFFFDb");
  EXPECT_EQ(Decode<std::optional<Bytes>>(Encode(0)), Bytes());
  // The same count of -1 reads as an empty list of integers but as None for a list of strings.
  EXPECT_EQ(Decode<List<int>>(Encode(-1)), List<int>::Create());
  EXPECT_TRUE(Decode<List<String>>(Encode(-1)).IsNone());
  // The count includes the absent element, which is then left out, so a count of 2 gives a list of
  // one.
  EXPECT_EQ(Decode<List<int>>(Encode(2, true, false, 7)), List<int>{7});
  EXPECT_EQ(Decode<List<std::optional<int>>>(Encode(2, true, false, 7)), List<std::optional<int>>{7});
  // 260 and -1 keep only their low eight bits, 4 and 255. The object number gets no such
  // treatment: -1 there is refused.
  EXPECT_EQ(Decode<PlxOID>(Encode(false, 260, -1, 0, int64_t{9})), PlxOID(4, 255, 0, 9));
  EXPECT_EQ(Decode<Fruit>(Encode(String("1"))), Fruit::ORANGE);
  using Counts = Map<String, int>;
  // A presence bit stands before each entry. The second entry is absent, and of the two entries
  // for k the later one wins.
  EXPECT_EQ(Decode<Counts>(Encode(3, false, String("k"), 1, true, false, String("k"), 2)), (Counts{{"k", 2}}));
}

TEST(Wire, RefusesBadValues) {
  EXPECT_EQ(FailureOfReading<Fruit>(Encode(String("apple"))), "Invalid enum value: apple");
  EXPECT_EQ(FailureOfReading<std::optional<Bytes>>(Encode(-5)), "Error: Invalid byte count: -5");
  EXPECT_EQ(FailureOfReading<PlxOID>(Encode(false, 1, 1, 1, int64_t{-1})), "OID.ObjectNumber: ID -1 out of range");
  EXPECT_EQ((FailureOfReading<Map<String, String>>(Encode(1, String(), String("v")))),
            "Error: A dictionary key is missing");

  // A derived class counts as a different element type even when it adds no field.
  struct Special : PlxOIDIntPair {};
  const List<Ref<PlxOIDIntPair>> mixed{New<PlxOIDIntPair>(), nullptr, New<Special>()};
  EXPECT_TRUE(FailureOf([&] { Encode(mixed); }).starts_with("Error: Collections must be homogenous. Element is "));
}

TEST(Wire, DoesNotTrustCountsOrDepth) {
  // Nothing follows the count, so the reads below must run out of bytes instead of believing the
  // number.
  const Bytes huge = Encode(INT32_MAX);
  EXPECT_EQ(FailureOfReading<String>(huge), "Buffer underflow");
  EXPECT_EQ(FailureOfReading<std::optional<Bytes>>(huge), "Buffer underflow");
  EXPECT_EQ(FailureOfReading<std::optional<std::vector<int32_t>>>(huge), "Buffer underflow");

  // These 2000000 bytes of ones hold sixteen million absent records, so the input does not run
  // short and the element limit is what stops the read.
  Bytes manyAbsentRecords = Encode(BitInput::kMaxElements + 1);
  manyAbsentRecords.resize(BitInput::kMaxElements, 0xFF);
  EXPECT_EQ(FailureOfReading<List<Ref<Everything>>>(manyAbsentRecords),
            "Error: More than 2000000 elements in one message");

  struct Link : PlxTransportObject {
    Ref<Link> next;
    void Fields(Wire& wire) override { wire(next); }
  };
  // Each zero bit announces one more Link inside the last, so these bytes could nest 800000 deep.
  // The limit has to act before the call stack runs out.
  EXPECT_EQ(FailureOfReading<Ref<Link>>(Bytes(100'000)), "Error: Records nested deeper than 100");
}

TEST(Wire, EveryFormSurvivesInBothDirections) {
  const auto original = New<Everything>();
  SampleWire().Record(*original);
  // With an empty child list the comparisons below would say little about nested records.
  ASSERT_EQ(original->child->pairs.Count(), 2);

  for (const auto [from, to] : {std::pair(WireSide::Client, WireSide::Server), {WireSide::Server, WireSide::Client}}) {
    BitOutput output(from);
    output.Write(original);
    Bytes bytes;
    output.CommitTo(bytes);
    const auto copy = BitInput(bytes, to).Read<Ref<Everything>>();
    // Both records are written in the client's form here, whichever side wrote the first bytes, so
    // the hex compares their values.
    EXPECT_EQ(Hex::EncodeLower(Encode(copy)), Hex::EncodeLower(Encode(original)));
    EXPECT_EQ(copy->date, original->date);
    EXPECT_EQ(copy->plainList, original->plainList);
    EXPECT_EQ(copy->child->listMap, original->child->listMap);
    EXPECT_TRUE(copy->pairs[1]->Equals(*original->pairs[1]));
  }
}

}  // namespace
}  // namespace pelluna
