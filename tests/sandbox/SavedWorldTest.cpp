/*
 * Commits, rolls back and reopens a world to see which states last, then changes states through
 * references kept after a commit to see how such changes are noticed. Of looks a state up by its
 * type and an id from NewId, and Commit writes what was changed. Unsaved and ChangedBetweenCalls
 * report a state as text made from the type's kName and the id, so the expected strings are put
 * together the same way.
 */
#include "sandbox/store/SavedWorld.h"

#include <gtest/gtest.h>

#include "core/diagnostics/Error.h"
#include "core/system/TemporaryFolder.h"
#include "protocol/codec/Wire.h"
#include "sandbox/store/Records.h"

namespace pelluna::sandbox {
namespace {

struct Scores : PlxTransportObject {
  static constexpr const char* kName = "scores";
  List<int> points;

  void Fields(Wire& wire) override { wire(points); }
};

TEST(SavedWorld, KeepsExactlyWhatWasCommitted) {
  const TemporaryFolder folder;
  const std::string path = folder.PathOf("world");
  // Declared outside the block so that the ids outlive the first world and can be looked up in the
  // second.
  PlxOID ada, ben;
  {
    SavedWorld world(path);
    ada = world.NewId(1);
    ben = world.NewId(1);
    world.Of<Scores>(ada).points.Add(1);
    world.Of<Scores>(ben).points.Add(1);
    world.Commit();
    // The 2 is dropped by RollBack, the 3 is committed and the 4 is still uncommitted when the
    // block ends, so the reopened list reads {1, 3}.
    world.Of<Scores>(ada).points.Add(2);
    world.RollBack();
    world.Of<Scores>(ada).points.Add(3);
    world.Forget(ben);
    world.Commit();
    world.Of<Scores>(ada).points.Add(4);
    // The path is still in use by the open world, which is why the block has to end before the
    // world below can open it.
    EXPECT_THROW(SavedWorld{path}, IoError);
  }
  SavedWorld world(path);
  EXPECT_EQ(world.Of<Scores>(ada).points, (List<int>{1, 3}));
  EXPECT_TRUE(world.Of<Scores>(ben).points.IsEmpty());
  // ben is the last id handed out and has been forgotten, yet numbering must go on above it after
  // reopening, so that an id is not given twice.
  EXPECT_GT(world.NewId(1), ben);
}

struct Entry : PlxTransportObject {
  PlxOID item;
  String note;
  // Starts as positive zero; a case below sets -0.0f, which compares equal but has other bits, so
  // comparing by value would miss the change.
  float weight = 0;

  void Fields(Wire& wire) override { wire(item, note, weight); }
};

struct Shelf : PlxTransportObject {
  static constexpr const char* kName = "shelf";
  String label;
  std::optional<DateTime> since;
  List<Ref<Entry>> entries = List<Ref<Entry>>::Create();
  Map<String, int> counts = Map<String, int>::Create();

  void Fields(Wire& wire) override { wire(label, since, entries, counts); }
};

// What keeps a reference past the end of its call and changes it later is found, whatever it changed, and a change that
// the saved form cannot hold is not.
TEST(SavedWorld, UnsavedNamesTheStatesChangedBetweenCalls) {
  const struct {
    const char* change;
    void (*apply)(Shelf&);
    bool found;
  } cases[] = {
      {"a text", [](Shelf& shelf) { shelf.label = "Books"; }, true},
      {"a text to none", [](Shelf& shelf) { shelf.label = String(); }, true},
      {"a date by a second", [](Shelf& shelf) { shelf.since = *shelf.since + TimeSpan::FromSeconds(1); }, true},
      {"a date to none", [](Shelf& shelf) { shelf.since.reset(); }, true},
      {"a date within its second", [](Shelf& shelf) { shelf.since = *shelf.since + TimeSpan::FromTicks(1); }, false},
      {"an id in an element", [](Shelf& shelf) { shelf.entries[0]->item = PlxOID(4, 7, 1, 1001); }, true},
      {"a number's bits", [](Shelf& shelf) { shelf.entries[1]->weight = -0.0f; }, true},
      {"a text in an element", [](Shelf& shelf) { shelf.entries[1]->note = "b"; }, true},
      {"the order of elements", [](Shelf& shelf) { shelf.entries.Reverse(); }, true},
      {"an element added", [](Shelf& shelf) { shelf.entries.Add(New<Entry>()); }, true},
      {"a count", [](Shelf& shelf) { shelf.counts["cups"] = 3; }, true},
      {"an entry under an empty key, which is not kept", [](Shelf& shelf) { shelf.counts[String("")] = 1; }, false},
      {"nothing", [](Shelf&) {}, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.change);
    SavedWorld world("");
    const PlxOID ada = world.NewId(1);
    Shelf& shelf = world.Of<Shelf>(ada);
    shelf.label = "Cups";
    // The count ends in fifteen zeros and so falls on a whole second: one more tick stays within
    // that second, while a full second more does not.
    shelf.since = DateTime::FromTicks(638'000'000'000'000'000);
    for (const char* note : {"a", "c"}) {
      const auto entry = New<Entry>();
      entry->item = PlxOID(4, 7, 1, 1000);
      entry->note = note;
      shelf.entries.Add(entry);
    }
    shelf.counts["cups"] = 2;
    world.Commit();
    EXPECT_TRUE(world.Unsaved().empty());
    // Checks the table against itself: found must agree with whether the encoded bytes differ,
    // apart from what Unsaved says.
    const Bytes before = Encode(shelf);

    each.apply(shelf);
    EXPECT_EQ(Encode(shelf) != before, each.found) << "the encoding and the case disagree";
    EXPECT_EQ(world.Unsaved(), each.found ? std::vector<std::string>{fmt::format("shelf of {}", ada.ToLong())}
                                          : std::vector<std::string>{});
    // Within a call the change is written, and then nothing is left unsaved.
    world.Of<Shelf>(ada);
    world.Commit();
    EXPECT_TRUE(world.Unsaved().empty());
  }
}

// A state kept past the end of a call and changed before the next: the next call finds it before it writes the state
// again, which would leave nothing unsaved to see afterwards.
TEST(SavedWorld, AWatchedWorldFindsAChangeThatTheNextCallWouldWrite) {
  SavedWorld world("");
  world.WatchBetweenCalls();
  PlxOID ada;
  for (int call = 0; call < 2; ++call) {
    world.BeginCall();
    // An unset id tests as false, so the id is drawn in the first round and the second round
    // changes the same state.
    if (!ada) ada = world.NewId(1);
    world.Of<Scores>(ada).points.Add(call);
    world.Commit();
  }
  EXPECT_TRUE(world.ChangedBetweenCalls().empty());

  Scores& kept = world.Of<Scores>(ada);
  world.Commit();
  // Falls after one Commit and before the next BeginCall, which is what makes it a change between
  // calls, unlike the Adds in the loop.
  kept.points.Add(7);
  world.BeginCall();
  world.Of<Scores>(ada);
  world.Commit();
  EXPECT_TRUE(world.Unsaved().empty());
  EXPECT_EQ(world.ChangedBetweenCalls(), std::vector<std::string>{fmt::format("scores of {}", ada.ToLong())});
}

}  // namespace
}  // namespace pelluna::sandbox
