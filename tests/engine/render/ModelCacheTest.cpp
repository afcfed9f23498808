/*
 * Loads one description of a stool again and again, from content mounted anew each time, and tells
 * by the cache's count of copies whether a mesh was copied or built. The cache is static and
 * outlives the content, so the fixture empties it and sets its budget before and after each test.
 * The tests cover copies that stay independent, rebuilding after a change in what the model uses,
 * eviction beyond the budget, a budget of zero and failed builds.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentError.h"
#include "engine/render/Mesh.h"
#include "engine/render/modelling/ModelCache.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

using modelling::ModelCache;

// Seat is a model file of its own, so loading the stool brings two models into the cache. That is
// why the eviction test counts two copies, not one.
constexpr const char* kStool = R"(
- {cylinder: [0.7, 0.18], on: [0, 0.45, 0], round: 0.09, color: berry, material: Wood}
- {cylinder: [0.1, 0.5], on: [0.22, 0, 0], ring: 3, color: berry, material: Wood}
- {use: Seat, at: [0, 0.7, 0]}
- {sphere: 0.2, at: [0, 1, 0], color: ffffff 50%})";

/// Every load of the stool mounts content of its own, as each run of the game does.
class ModelCacheTest : public testing::Test {
 protected:
  // The stool's own text is the same in every mount; only the seat model or the palette can
  // differ, which changes what the stool is made of without touching its description.
  struct Mounted {
    explicit Mounted(const std::string& seat = "{box: [1, 0.1, 1], color: berry}",
                     const std::string& berry = "aa3355") {
      content.Add("palette.yaml", "berry: " + berry);
      content.Add("resources/Wood.material.yaml", "{color: 886644}");
      content.Add("resources/Seat.model.yaml", "- " + seat);
      content.Add("resources/Stool.model.yaml", kStool);
    }

    Ref<Mesh> Stool() { return content.MakeAsset<Mesh>("Stool"); }

    TestContent content{""};
  };

  void SetUp() override {
    ModelCache::Clear();
    ModelCache::SetBudget(size_t{16} << 20);
  }
  // A budget of 0 and an empty cache are left behind, so tests outside this fixture do not meet
  // its meshes.
  void TearDown() override {
    ModelCache::SetBudget(0);
    ModelCache::Clear();
  }

  static size_t Copied() { return ModelCache::Count().copied; }
};

void ExpectSameData(const Mesh& built, const Mesh& copy) {
  EXPECT_EQ(copy.Data().positions, built.Data().positions);
  EXPECT_EQ(copy.Data().colors.size(), built.Data().colors.size());
  EXPECT_EQ(copy.Data().submeshes, built.Data().submeshes);
  EXPECT_EQ(copy.GetBounds().Size(), built.GetBounds().Size());
}

TEST_F(ModelCacheTest, ALoadAgainIsACopyOfItsOwnWithTheMaterialsOfItsContent) {
  Ref<Mesh> built;
  {
    Mounted first;
    built = first.Stool();
  }
  const size_t copiedBefore = Copied();
  Mounted second;
  const Ref<Mesh> copy = second.Stool();
  EXPECT_GT(Copied(), copiedBefore);
  // Fatal, since emptying the copy further down would empty the built mesh too if they were one
  // object.
  ASSERT_NE(copy, built);
  ExpectSameData(*built, *copy);

  ASSERT_EQ(copy->materials.size(), built->materials.size());
  const Ref<Material> wood = second.content.MakeAsset<Material>("Wood");
  for (size_t i = 0; i < copy->materials.size(); ++i) {
    EXPECT_EQ(copy->materials[i] == nullptr, built->materials[i] == nullptr) << i;
    if (copy->materials[i]) EXPECT_NE(copy->materials[i], built->materials[i]) << "material " << i << " is shared";
  }
  // The two parts of wood and the wooden seat share one submesh, as they did when built.
  EXPECT_EQ(std::count(copy->materials.begin(), copy->materials.end(), wood), 1);

  // Changing one copy changes neither the first nor a later one.
  copy->SetData({});
  copy->materials.clear();
  Mounted third;
  const Ref<Mesh> later = third.Stool();
  ExpectSameData(*built, *later);
  EXPECT_EQ(later->materials.size(), built->materials.size());
}

TEST_F(ModelCacheTest, ADescriptionIsBuiltAgainWhenWhatItUsesOrItsColoursChange) {
  Ref<Mesh> built;
  {
    Mounted first;
    built = first.Stool();
  }
  const struct {
    const char* change;
    std::string seat, berry;
  } cases[] = {
      {"the model that it uses", "{box: [1, 0.2, 1], color: berry}", "aa3355"},
      {"the palette", "{box: [1, 0.1, 1], color: berry}", "33aa55"},
  };
  for (const auto& [change, seat, berry] : cases) {
    Mounted changed(seat, berry);
    const size_t copiedBefore = Copied();
    const Ref<Mesh> again = changed.Stool();
    EXPECT_EQ(Copied(), copiedBefore) << change;
    // A taller seat changes positions, while another palette changes colours only, so a difference
    // in either one is enough.
    EXPECT_FALSE(again->Data().positions == built->Data().positions && again->Data().colors == built->Data().colors)
        << change;
  }
  // Each change is an entry of its own, and the first is still there.
  Mounted same;
  const size_t copiedBefore = Copied();
  ExpectSameData(*built, *same.Stool());
  EXPECT_GT(Copied(), copiedBefore);
}

TEST_F(ModelCacheTest, TheLeastRecentlyUsedGoBeyondTheBudget) {
  {
    Mounted first;
    first.Stool();
  }
  // Room for the stool and its seat only.
  ModelCache::SetBudget(ModelCache::Bytes());
  const auto copiedIn = [](const std::string& model) {
    Mounted mounted;
    const size_t before = Copied();
    mounted.content.MakeAsset<Mesh>(model);
    return Copied() - before;
  };
  EXPECT_EQ(copiedIn("Stool"), 2u);
  // The box is new, so it is built, and its bytes take the total over a budget that the stool and
  // seat filled exactly.
  EXPECT_EQ(copiedIn("{box: 5}"), 0u);
  // The seat, used before the stool, made room for the box.
  EXPECT_EQ(copiedIn("Stool"), 1u);
}

TEST_F(ModelCacheTest, WithoutABudgetNothingIsKept) {
  ModelCache::SetBudget(0);
  // The second load would be a copy if the first had been kept.
  for (int load = 0; load < 2; ++load) {
    const size_t before = Copied();
    Mounted mounted;
    mounted.Stool();
    EXPECT_EQ(Copied(), before) << load;
  }
  EXPECT_EQ(ModelCache::Bytes(), 0u);
}

TEST_F(ModelCacheTest, AFaultyDescriptionFailsEveryTime) {
  const size_t copiedBefore = Copied();
  Mounted mounted;
  mounted.content.Add("resources/Broken.model.yaml", "- {box: 1}\n- {use: Missing}");
  // The second attempt must not find a result of the first, and once Missing exists the same text
  // builds, so a failure is not remembered either.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(mounted.content.MakeAsset<Mesh>("Broken"), ContentError) << attempt;
  }
  mounted.content.Add("resources/Missing.model.yaml", "- {box: 2}");
  // The box of 2 encloses the box of 1, hence 2 along each axis.
  EXPECT_EQ(mounted.content.MakeAsset<Mesh>("Broken")->GetBounds().Size(), Vector3(2, 2, 2));
  EXPECT_EQ(Copied(), copiedBefore);
}

}  // namespace
}  // namespace pelluna
