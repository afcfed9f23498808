#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "client/shell/utilities/UIHelperMethods.h"
#include "engine/scene/SceneObject.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

using RoomItems = ServiceFixture;

// A store shows an item fitted to everything that it draws, so whatever an item keeps out of sight in a home, such
// as a sky that only its own camera sees, must lie within its body, or the preview shrinks the item to a speck.
TEST_F(RoomItems, DrawNothingFarFromWhereTheyStand) {
  constexpr float kLargest = 3.2f;  // a little over the widest item, three tiles across
  TestContent content;
  int measured = 0;
  for (const char* folder : {"furniture", "garden"}) {
    for (const auto& entry : std::filesystem::directory_iterator(fmt::format("content/delivered/{}", folder))) {
      if (entry.path().extension() != ".yaml") continue;
      const std::string path = fmt::format("/delivered/{}/{}", folder, entry.path().stem().string());
      SCOPED_TRACE(path);
      const auto item = content.Instantiate(fmt::format("{{from: {}}}", path));
      const Bounds bounds = UIHelperMethods::Get3dObjectBounds(item);
      EXPECT_GE(bounds.Min().y, -0.2f);
      const Vector3 size = bounds.Size();
      EXPECT_LE(std::max({size.x, size.y, size.z}), kLargest);
      DestroyNow(item);
      ++measured;
    }
  }
  EXPECT_GT(measured, 40);
}

}  // namespace
}  // namespace pelluna
