/*
 * Covers the small helpers of the content server: logging, application settings, binary-to-text
 * encodings, Latin-1 conversion, random strings and JPEG headers. The log tests run on a manual
 * clock, so file names and timestamps can be compared exactly. Settings are static and shared by
 * the whole process, so a test that sets them also has to clear them. The JPEG tests build their
 * images from segments in memory.
 */
#include <sstream>

#include "content_server/data/util/Config.h"
#include "content_server/data/util/JPEGInfo.h"
#include "content_server/data/util/Latin1Encoding.h"
#include "content_server/data/util/Log.h"
#include "content_server/data/util/Radix.h"
#include "content_server/data/util/RandString.h"
#include "core/system/Files.h"
#include "core/time/Clock.h"
#include "tests/content_server/ContentTest.h"

namespace pelluna::cms {
namespace {

using namespace std::string_literals;
using testing::EndsWith;

class LogTest : public testing::Test {
 protected:
  ~LogTest() override { util::Config::Clear(); }

  // The log is never handed this clock, yet its timestamps and file names follow it.
  ManualClock clock{DateTime(2024, 5, 1, 12)};
  Log log;
};

TEST_F(LogTest, SettingsChooseTheFileAndItsTypes) {
  // Config returns the destinations it could set up; without settings that is none, hence 0.
  EXPECT_EQ(log.Config(Log::kFile), 0);
  const TemporaryFolder folder;
  util::Config::Set("log.path", folder.Path() + "\\");
  util::Config::Set("log.name", "server");
  util::Config::Set("log.file", "Info, error");
  EXPECT_EQ(log.Config(Log::kFile), Log::kFile);

  log.Write(Log::kError, "boom");
  // Warning is missing from log.file, so this line must not appear in the file read below.
  log.Write(Log::kWarning, "left out");
  // The file name carries the date, so the next write goes to server20240502.log. The log ID set
  // next shows up after the type letter, as in "I:7".
  clock.Advance(TimeSpan::FromDays(1));
  log.SetLogID([] { return "7"; });
  log.Write(Log::kInfo, "{1} {0}", "day", "next");
  EXPECT_EQ(Files::ReadText(folder.PathOf("server20240501.log")), "2024-05-01 12:00:00.000 E: boom\n");
  EXPECT_EQ(Files::ReadText(folder.PathOf("server20240502.log")), "2024-05-02 12:00:00.000 I:7 next day\n");

  // A path in a missing folder is accepted here; the failure comes with the first write.
  log.SetFile(folder.PathOf("missing/sole"), Log::kSole);
  EXPECT_THROW(log.Write(Log::kError, "nowhere"), IoError);
  EXPECT_FAILS(log.SetFile("x", 3), "Bad value");
  EXPECT_FAILS(log.SetTypes("file", "info, loud"), "Invalid type:  loud");
  EXPECT_FAILS(log.SetTypes("printer", "info"), "Invalid destination: printer");
}

TEST_F(LogTest, MemoryAndSinksGetALineAtATime) {
  std::vector<std::string> sunk;
  log.Config(Log::kMemory);
  const int sink = log.AddSink([&](int, const std::string& line) { sunk.push_back(line); });
  // 64 is no known type. The sink still gets the line, marked "?", but it is absent from the
  // entries kept in memory.
  log.Write(64, "odd");
  log.RemoveSink(sink);
  // The leading line break gives one empty entry, while the run of breaks between a and b gives
  // none, so three entries are expected.
  log.Lines(Log::kAudit, "\na\r\n\r\nb");
  // The clone writes into the same memory as the log it came from. A nested exception takes one
  // entry per level, the outer one first.
  log.Clone()->Write(ContentError("outer", std::make_exception_ptr(FormatError("inner"))));

  EXPECT_THAT(sunk, ElementsAre(EndsWith("?: odd")));
  EXPECT_THAT(log.Entries(),
              ElementsAre(EndsWith("A: "), EndsWith("A: a"), EndsWith("A: b"),
                          EndsWith("E: pelluna::cms::ContentError: outer"), EndsWith("FormatError: inner")));
}

TEST(AppSettings, UnusableValuesGiveTheFallback) {
  util::Config::Set("big", "3000000000");
  util::Config::Set("flag", "TRUE");
  util::Config::Set("empty", "");
  // 3,000,000,000 is above the 32-bit limit of 2,147,483,647, so GetInt falls back while GetLong
  // can hold it.
  EXPECT_EQ(util::Config::GetInt("big", 1), 1);
  EXPECT_EQ(util::Config::GetLong("big", 1), 3'000'000'000);
  EXPECT_EQ(util::Config::GetDouble("flag", 0.5), 0.5);
  EXPECT_TRUE(util::Config::GetBool("flag", false));
  EXPECT_EQ(util::Config::GetString("empty", "fallback"), "fallback");
  util::Config::Clear();
}

TEST(RadixTest, EncodesWithoutPaddingAndDecodesStrictly) {
  EXPECT_EQ(Radix::BinToBase64(Bytes{'a', 'b'}), "YWI");
  // 0xFB 0xFF splits into the 6-bit groups 62, 63 and 60 (the last filled up with zeros), which
  // gives "-", "_" and "8".
  EXPECT_EQ(Radix::BinToOskl64(Bytes{0xFB, 0xFF}), "-_8");
  EXPECT_EQ(Radix::BinToHex(Bytes{0x0F, 0xA0}), "0FA0");
  EXPECT_EQ(Radix::BinToChar(Bytes{0xFF}), "52");
  EXPECT_EQ(Radix::CharToBin("A6"), Bytes{8});
  // Lower-case digits are refused. The message gives the index, the character code and the
  // character: [1] 102 f.
  EXPECT_FAILS(Radix::HexToBin("0fa0"), "Invalid character, [1] 102 f");
  EXPECT_FAILS(Radix::Base64ToBin("YWI="), "[3] 61 =");

  // Runs for lengths 0 to 11, which covers each possible remainder of a group of three bytes. The
  // values fall from 255 in steps of 37 and wrap after 33 to 252.
  for (Bytes bytes; bytes.size() < 12; bytes.push_back(static_cast<uint8_t>(255 - 37 * bytes.size()))) {
    EXPECT_EQ(Radix::Base64ToBin(Radix::BinToBase64(bytes)), bytes);
    EXPECT_EQ(Radix::CharToBin(Radix::BinToChar(bytes)), bytes);
  }
}

TEST(Latin1Test, ReplacesWhatItCannotMap) {
  Bytes bytes(3);
  // The s suffix keeps the embedded NUL, which a plain literal would end at. NUL is replaced just
  // like the euro sign.
  Latin1Encoding().GetBytes(U"é\0€"s, bytes);
  EXPECT_THAT(bytes, ElementsAre(0xE9, '?', '?'));
  std::u32string text(2, U' ');
  Latin1Encoding(U'#').GetChars(Bytes{0xE9, 0}, text);
  EXPECT_EQ(text, U"é#");
  EXPECT_FAILS(Latin1Encoding(U'€'), "Illegal");
}

TEST(RandStringTest, KeepsToItsLengthAndAlphabet) {
  std::string all;
  for (int i = 0; i < 300; ++i) {
    EXPECT_THAT(RandString::GeneratePronounceableString(4, 6, false), testing::MatchesRegex("[a-v]{4,6}"));
    const std::string text = RandString::GeneratePronounceableString(8, 8, true);
    EXPECT_THAT(text, testing::MatchesRegex("[a-v]{3}[a-v0-9]{5}"));
    all += text;
  }
  // Joining the strings cannot create a longer run of digits, because each one starts with three
  // letters.
  EXPECT_THAT(all,
              testing::AllOf(testing::ContainsRegex("[0-9]{2}"), testing::Not(testing::ContainsRegex("[0-9]{3}"))));
}

// Builds one JPEG segment: 0xFF, the marker, a big-endian length and the data. The length counts
// its own two bytes but not the marker, so empty data gives 00 02.
std::string Segment(int marker, const std::string& data) {
  const size_t length = data.size() + 2;
  return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length)} +
         data;
}

TEST(JPEGInfoTest, ReadsTheFrameAndLeavesTheStreamWhereItWas) {
  // The frame data reads as 8 bits per sample, height 0x01E0 = 480, width 0x9C40 = 40,000 and 3
  // components. The width is above 32,767, so it must be read as unsigned.
  const std::string start = "\xFF\xD8", frame = Segment(0xC2, "\x08\x01\xE0\x9C\x40\x03"s), scan = Segment(0xDA, "");
  std::istringstream stream;
  const auto read = [&](const std::string& image) {
    // The image starts at offset 1, so a reader that went back to the start of the stream instead
    // of to where it began would be noticed.
    stream.str("x" + image);
    stream.seekg(1);
    return JPEGInfo::GetInfo(stream);
  };

  // The large segment ahead of the frame has to be skipped by its length, and extra 0xFF bytes
  // before a marker are allowed as filling.
  const JPEGInfo info = read(start + Segment(0xE1, std::string(40'000, 'e')) + "\xFF\xFF" + frame + scan).value();
  EXPECT_EQ(info.encoding, JPEGInfo::Enc::Progressive);
  EXPECT_THAT((std::vector{info.width, info.height, info.bpp, info.colourComponents}), ElementsAre(40'000, 480, 8, 3));
  // 0xC4 lies among the frame markers but introduces Huffman tables, so it must not be taken for a
  // frame.
  EXPECT_EQ(read(start + Segment(0xC4, "table") + scan).value().encoding, JPEGInfo::Enc::Unknown);
  EXPECT_FALSE(read("\x89PNG"));
  EXPECT_FALSE(read(start + frame));
  EXPECT_EQ(stream.tellg(), 1);
  // Precision, height, width and component count need 1 + 2 + 2 + 1 = 6 bytes, and "short" has
  // five.
  EXPECT_THROW(read(start + Segment(0xC0, "short") + scan), FormatError);
  EXPECT_FAILS(read(start + frame + frame + scan), "Multiple SOF tags found");
  EXPECT_EQ(stream.tellg(), 1);

  std::istream unusable(nullptr);
  EXPECT_THROW(JPEGInfo::GetInfo(unusable), ArgumentError);
}

}  // namespace
}  // namespace pelluna::cms
