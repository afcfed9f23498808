#include "sandbox/store/SavedWorld.h"

#include <gtest/gtest.h>

#include "core/diagnostics/Error.h"
#include "core/system/TemporaryFolder.h"
#include "protocol/codec/Wire.h"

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
  PlxOID ada, ben;
  {
    SavedWorld world(path);
    ada = world.NewId(1);
    ben = world.NewId(1);
    world.Of<Scores>(ada).points.Add(1);
    world.Of<Scores>(ben).points.Add(1);
    world.Commit();
    world.Of<Scores>(ada).points.Add(2);
    world.RollBack();
    world.Of<Scores>(ada).points.Add(3);
    world.Forget(ben);
    world.Commit();
    world.Of<Scores>(ada).points.Add(4);
    EXPECT_THROW(SavedWorld{path}, IoError);
  }
  SavedWorld world(path);
  EXPECT_EQ(world.Of<Scores>(ada).points, (List<int>{1, 3}));
  EXPECT_TRUE(world.Of<Scores>(ben).points.IsEmpty());
  EXPECT_GT(world.NewId(1), ben);
}

}  // namespace
}  // namespace pelluna::sandbox
