/*
 * Covers the data formats and file helpers of the core library: JSON, XML, gzip, whole-file reads
 * and writes, and file locks. Most tests make a round trip and then feed damaged or extreme input,
 * which has to end in FormatError or IoError. The file tests work in temporary folders and list
 * what is left afterwards, so stray files are noticed.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/data/GZip.h"
#include "core/data/JsonFields.h"
#include "core/data/Xml.h"
#include "core/diagnostics/Error.h"
#include "core/math/Color.h"
#include "core/math/Vector3.h"
#include "core/system/FileLock.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "core/text/Text.h"

namespace pelluna {
namespace {

PELLUNA_ENUM(Goal, Points, Dirt = 4);

// Fields serves both reading and writing, so its order is the order of the output. A field that is
// absent from the input keeps the initial value given below.
struct Level : Counted {
  void Fields(JsonFields& json) {
    json("name", name)("moves", moves)("id", id)("speed", speed)("goals", goals)("at", at)("tint", tint);
    json("prizes", prizes)("opens", opens)("next", next);
  }

  String name;
  uint8_t moves = 20;
  int64_t id = 0;
  float speed = 0.1f;
  List<Goal> goals;
  Vector3 at;
  std::optional<Color> tint;
  Map<int, List<bool>> prizes;
  std::optional<DateTime> opens;
  Ref<Level> next;
};

TEST(Json, ReadsAndWritesRecordsByOneList) {
  // Field names are case-sensitive, so "Moves" is ignored like "unknown" and moves stays 20, while
  // the enum name "dirt" matches Dirt. The id is 2^53 + 1, which a double cannot hold. Numbers may
  // also come as text, as in "2.5".
  const auto level = FromJson<Ref<Level>>(R"({"unknown": [1], "Moves": 3, "name": "", "id": 9007199254740993,
      "goals": ["dirt", 0], "at": {"y": "2.5"}, "prizes": {"7": [true], "2": []}, "opens": "2024-03-09T01:02:03.5",
      "next": {"moves": 5.0, "speed": null}})");
  EXPECT_EQ(level->next->moves, 5);
  // Null for a plain number leaves the initial value in place.
  EXPECT_EQ(level->next->speed, 0.1f);
  EXPECT_TRUE(level->next->goals.IsNone());
  level->next = nullptr;
  // Enums are written as numbers, and speed as 0.1 rather than with the digits a float gains when
  // widened to double.
  EXPECT_EQ(ToJson(level), R"({"name":"","moves":20,"id":9007199254740993,"speed":0.1,"goals":[4,0],)"
                           R"("at":{"x":0.0,"y":2.5,"z":0.0},"tint":null,"prizes":{"7":[true],"2":[]},)"
                           R"("opens":"2024-03-09T01:02:03.5","next":null})");
}

TEST(Json, SaysWhatIsWrong) {
  // moves is a uint8_t and ends at 255. The message names the path down to the field.
  EXPECT_THAT([] { FromJson<Ref<Level>>(R"({"next": {"moves": 256}})"); },
              testing::ThrowsMessage<FormatError>("next: moves: 256 is out of range"));
  for (const char* bad : {"", "{", "[]", "{} x", R"({"goals": 1})", R"({"id": 1e30})", R"({"goals": ["Sand"]})"}) {
    EXPECT_THROW(FromJson<Ref<Level>>(bad), FormatError) << bad;
  }
  // Nesting this deep could exhaust the call stack of a recursive parser, so it has to be refused
  // rather than followed.
  EXPECT_THROW(Json::Parse(Text::Repeat("[", 100'000) + Text::Repeat("]", 100'000)), FormatError);
}

TEST(Json, LookupsChainThroughWhatIsMissing) {
  // Starts with a byte order mark. The first number is the largest uint64_t, and it has to survive
  // next to a negative one.
  Json json = Json::Parse("\xEF\xBB\xBF{\"a\": {\"b\": [18446744073709551615, -1]}}");
  EXPECT_EQ(json["x"][3]["y"].AsInt(7), 7);
  // Assigns a value from inside json to json itself, so the child must outlive the parent it is
  // taken from.
  json = json["a"];
  EXPECT_EQ(json.Set("c", "d").ToString(), R"({"b":[18446744073709551615,-1],"c":"d"})");
}

TEST(Xml, KeepsTextAndAttributesThroughARoundTrip) {
  XmlElement root("Pets");
  // A parser turns a raw line break in an attribute into a space and \r\n in text into \n, so both
  // must be written as character references.
  root.SetAttribute("xsi:type", "a\"<\n");
  root.Add("Pet", "Tom & <é>\r\n");
  // Text that is only a space must not be mistaken for indentation.
  root.Add("Pet", " ");
  root.Add("Home").Add("Room");
  EXPECT_EQ(XmlElement::Parse(root.ToString({.byteOrderMark = true})), root);
  EXPECT_EQ(root.RequiredChild("Home").ToString({.declaration = "", .indent = ""}), "<Home><Room/></Home>");
  // An element without text gives an empty string, a missing element none.
  EXPECT_EQ(root.ChildText("Home"), "");
  EXPECT_TRUE(root.ChildText("Yard").IsNone());
}

TEST(Xml, RefusesHostileDocuments) {
  for (const char* bad : {"", "<a>", "<a></b>"}) EXPECT_THROW(XmlElement::Parse(bad), FormatError) << bad;
  EXPECT_THROW(XmlElement::Parse(Text::Repeat("<a>", 50'000) + Text::Repeat("</a>", 50'000)), FormatError);
  // The external entity is not loaded; the reference stays in the text as written.
  EXPECT_EQ(XmlElement::Parse(R"(<!DOCTYPE a [<!ENTITY e SYSTEM "secret">]><a>&e;</a>)").text, "&e;");
}

TEST(GZip, RoundTripsAndRefusesDamage) {
  const Bytes plain = ToBytes(Text::Repeat("pets ", 20'000));
  Bytes packed = GZip::Compress(plain);
  EXPECT_EQ(AsText(packed).substr(0, 2), "\x1F\x8B");
  EXPECT_EQ(GZip::Decompress(packed), plain);
  EXPECT_EQ(GZip::Decompress(GZip::Compress({})), Bytes());
  // The second argument limits the unpacked size, here to one byte less than the 100,000 needed.
  EXPECT_THROW(GZip::Decompress(packed, plain.size() - 1), FormatError);
  // The last byte belongs to the trailer with checksum and length, so the damage shows only after
  // all data has been unpacked.
  packed.pop_back();
  EXPECT_THROW(GZip::Decompress(packed), FormatError);
}

TEST(Files, AWriteReplacesTheFileOrLeavesNothingBehind) {
  const TemporaryFolder folder;
  const std::string path = folder.PathOf("a/b.txt");
  EXPECT_FALSE(Files::TryReadText(path));
  Files::WriteText(path, "a longer text");
  // The shorter text must not leave the tail of the longer one, and reading drops the byte order
  // mark.
  Files::WriteText(path, "\xEF\xBB\xBFnew");
  Files::AppendText(path, "er");
  EXPECT_EQ(Files::ReadText(path), "newer");
  EXPECT_THROW(Files::WriteText(folder.PathOf("a"), "over a folder"), IoError);
  EXPECT_THROW(Files::ReadBytes(folder.Path()), IoError);
  // The failed write over a folder must not leave a temporary file either.
  EXPECT_EQ(Files::FilesBelow(folder.Path()), std::vector{path});
  for (const char* name : {"", "..", "a/b", "a\\b"}) EXPECT_FALSE(Files::IsPlainName(name)) << name;
}

TEST(Files, AWriteOfANewFileNeverReplacesOne) {
  const TemporaryFolder folder;
  const std::string path = folder.PathOf("a/b.txt");
  EXPECT_TRUE(Files::WriteBytesIfNew(path, AsBytes("first")));
  EXPECT_FALSE(Files::WriteBytesIfNew(path, AsBytes("second")));
  EXPECT_EQ(Files::ReadText(path), "first");
  // False is kept for a file that already exists; any other obstacle throws.
  EXPECT_THROW(Files::WriteBytesIfNew(folder.PathOf("a/b.txt/c"), AsBytes("under a file")), IoError);
  EXPECT_EQ(Files::FilesBelow(folder.Path()), std::vector{path});
}

TEST(FileLock, IsHeldByOneAtATime) {
  const TemporaryFolder folder;
  const std::string path = folder.PathOf("locks/the.lock");
  std::atomic<bool> held = false;
  std::atomic<int> overlaps = 0;
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&] {
      for (int round = 0; round < 50; ++round) {
        // Each round opens its own lock on the same path, so it has to exclude threads of one
        // process too. The folder "locks" does not exist beforehand.
        const FileLock lock(path);
        // exchange returns true if another thread is still inside. The flag is cleared before the
        // lock is released at the end of the round.
        if (held.exchange(true)) ++overlaps;
        std::this_thread::yield();
        held = false;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(overlaps, 0);
}

}  // namespace
}  // namespace pelluna
