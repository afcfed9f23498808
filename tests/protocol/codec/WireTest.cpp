#include <gtest/gtest.h>

#include <bit>

#include "protocol/codec/BitInput.h"
#include "protocol/codec/BitOutput.h"
#include "protocol/codec/SampleWire.h"
#include "protocol/codec/WireDate.h"
#include "tests/protocol/Samples.h"

namespace pelluna {
namespace {

using namespace samples;
using OptionalDate = std::optional<DateTime>;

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
  EXPECT_EQ(Hex::EncodeLower(Encode(-256, -257, 255, 256)), "d00eff7fe7ff004000");
  EXPECT_EQ(Hex::EncodeLower(Encode(String(), String(""), String("A"))), "bf020841");
  EXPECT_EQ(Hex::EncodeLower(Encode(1.0f, 1.0)), "3f8000003ff0000000000000");
  EXPECT_EQ(Hex::EncodeLower(Encode(PlxOID(1, 2, 3, 4), PlxOID())), "41850e24");
  EXPECT_EQ(Hex::EncodeLower(Encode(std::optional<int>(5), std::optional<int>())), "4580");
  EXPECT_EQ(Hex::EncodeLower(Encode(u'\xFFFF')), "be");
  EXPECT_EQ(Encode(Fruit::APPLE, Fruit{7}, std::optional<Fruit>()), Encode(String("APPLE"), String("7"), String()));
  EXPECT_EQ(Encode(List<int>{4, 5}), Encode(2, 4, 5));
  EXPECT_EQ(Encode(List<Ref<PlxIntegerDoublePair>>{nullptr, New<PlxIntegerDoublePair>(9, 0.5)}),
            Encode(2, true, false, 9, 0.5));
  EXPECT_EQ(Encode(Map<String, String>{{"", "dropped"}, {"k", "v"}}), Encode(1, String("k"), String("v")));
  EXPECT_EQ(Encode(List<String>(), Map<String, String>(), std::optional<Bytes>()), Encode(-1, -1, -1));
}

TEST(Wire, DatesAreWholeSecondsWithinTheCalendar) {
  EXPECT_EQ(Encode(OptionalDate(DateTime(1, 3, 1).AddTicks(19'990'000))), RawDate(31'622'401));
  EXPECT_EQ(Encode(OptionalDate(DateTime(1, 1, 1))), RawDate(26'524'800));
  EXPECT_EQ(Encode(OptionalDate(DateTime(1970, 1, 1))), RawDate(62'162'121'600));
  EXPECT_EQ(Decode<OptionalDate>(RawDate(63'739'958'400)), DateTime(2020, 1, 1));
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
  EXPECT_EQ(Decode<List<int>>(Encode(-1)), List<int>::Create());
  EXPECT_TRUE(Decode<List<String>>(Encode(-1)).IsNone());
  EXPECT_EQ(Decode<List<int>>(Encode(2, true, false, 7)), List<int>{7});
  EXPECT_EQ(Decode<List<std::optional<int>>>(Encode(2, true, false, 7)), List<std::optional<int>>{7});
  EXPECT_EQ(Decode<PlxOID>(Encode(false, 260, -1, 0, int64_t{9})), PlxOID(4, 255, 0, 9));
  EXPECT_EQ(Decode<Fruit>(Encode(String("1"))), Fruit::ORANGE);
  using Counts = Map<String, int>;
  EXPECT_EQ(Decode<Counts>(Encode(3, false, String("k"), 1, true, false, String("k"), 2)), (Counts{{"k", 2}}));
}

TEST(Wire, RefusesBadValues) {
  EXPECT_EQ(FailureOfReading<Fruit>(Encode(String("apple"))), "Invalid enum value: apple");
  EXPECT_EQ(FailureOfReading<std::optional<Bytes>>(Encode(-5)), "Error: Invalid byte count: -5");
  EXPECT_EQ(FailureOfReading<PlxOID>(Encode(false, 1, 1, 1, int64_t{-1})), "OID.ObjectNumber: ID -1 out of range");
  EXPECT_EQ((FailureOfReading<Map<String, String>>(Encode(1, String(), String("v")))),
            "Error: A dictionary key is missing");

  struct Special : PlxOIDIntPair {};
  const List<Ref<PlxOIDIntPair>> mixed{New<PlxOIDIntPair>(), nullptr, New<Special>()};
  EXPECT_TRUE(FailureOf([&] { Encode(mixed); }).starts_with("Error: Collections must be homogenous. Element is "));
}

TEST(Wire, DoesNotTrustCountsOrDepth) {
  const Bytes huge = Encode(INT32_MAX);
  EXPECT_EQ(FailureOfReading<String>(huge), "Buffer underflow");
  EXPECT_EQ(FailureOfReading<std::optional<Bytes>>(huge), "Buffer underflow");
  EXPECT_EQ(FailureOfReading<std::optional<std::vector<int32_t>>>(huge), "Buffer underflow");

  Bytes manyAbsentRecords = Encode(BitInput::kMaxElements + 1);
  manyAbsentRecords.resize(BitInput::kMaxElements, 0xFF);
  EXPECT_EQ(FailureOfReading<List<Ref<Everything>>>(manyAbsentRecords),
            "Error: More than 2000000 elements in one message");

  struct Link : PlxTransportObject {
    Ref<Link> next;
    void Fields(Wire& wire) override { wire(next); }
  };
  EXPECT_EQ(FailureOfReading<Ref<Link>>(Bytes(100'000)), "Error: Records nested deeper than 100");
}

TEST(Wire, EveryFormSurvivesInBothDirections) {
  const auto original = New<Everything>();
  SampleWire().Record(*original);
  ASSERT_EQ(original->child->pairs.Count(), 2);

  for (const auto [from, to] : {std::pair(WireSide::Client, WireSide::Server), {WireSide::Server, WireSide::Client}}) {
    BitOutput output(from);
    output.Write(original);
    Bytes bytes;
    output.CommitTo(bytes);
    const auto copy = BitInput(bytes, to).Read<Ref<Everything>>();
    EXPECT_EQ(Hex::EncodeLower(Encode(copy)), Hex::EncodeLower(Encode(original)));
    EXPECT_EQ(copy->date, original->date);
    EXPECT_EQ(copy->plainList, original->plainList);
    EXPECT_EQ(copy->child->listMap, original->child->listMap);
    EXPECT_TRUE(copy->pairs[1]->Equals(*original->pairs[1]));
  }
}

}  // namespace
}  // namespace pelluna
