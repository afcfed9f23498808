/*
 * Fills terrain data with heights and layer weights, then checks them as stored samples, as the
 * mesh and heights that a Terrain gives in the world, and as pixels seen by the camera. A terrain
 * keeps using the data it was created with, so later changes to the data show in its mesh and its
 * picture.
 */
#include "engine/render/Picture.h"
#include "engine/render/terrain/Terrain.h"
#include "tests/engine/render/Stage.h"

namespace pelluna {
namespace {

using TerrainTest = Stage;

Ref<TerrainData> SmallData() {
  // 9 samples make 8 intervals, so columns lie 1 unit apart along x and rows 2 units apart along
  // z; a sample of 1 is 10 units high.
  const Ref<TerrainData> data = New<TerrainData>();
  data->SetHeightmapResolution(9);
  data->SetSize({8, 10, 16});
  return data;
}

Color Seen(float x, float y) {
  return Color(Graphics::CaptureScreen().At(Math::FloorToInt(20 + x * 10), Math::FloorToInt(20 + y * 10)));
}

Ref<Texture> Solid(Color32 color) {
  return New<Texture>(Picture(2, 2, color), TextureOptions{.mipmaps = false, .wrap = TextureWrap::Repeat});
}

TEST_F(TerrainTest, HeightsGoByColumnAlongXAndRowAlongZ) {
  const Ref<TerrainData> data = SmallData();
  EXPECT_EQ(New<TerrainData>()->HeightmapResolution(), 129);
  // Row 5 from column 2: three samples, one of them out of range and one not a number.
  data->SetHeights(2, 5, {{0.25f, 0.5f, 2}, {NAN}});
  // 0.5 of 10 units. The 2 at column 4 is held to 1, which gives 10, and the NAN at column 2 of
  // row 6 becomes 0.
  EXPECT_EQ(data->GetHeight(3, 5), 5);
  EXPECT_EQ(data->GetHeight(4, 5), 10);
  EXPECT_EQ(data->GetHeight(5, 3), 0);
  EXPECT_EQ(data->GetHeight(2, 6), 0);
  EXPECT_EQ(data->GetHeights(2, 5, 2, 1), (std::vector<std::vector<float>>{{0.25f, 0.5f}}));
  // Columns 7, 8 and 9, of which 9 is past the last one, so its sample is dropped.
  data->SetHeights(7, 8, {{1, 1, 1}});
  EXPECT_EQ(data->GetHeight(8, 8), 10);
  EXPECT_EQ(data->GetBounds(), Bounds::FromMinMax({0, 0, 0}, {8, 10, 16}));

  const Weak<Terrain> terrain = Terrain::CreateTerrainObject(data);
  terrain->Object()->SetPosition({100, 1, 0});
  const MeshData& surface = terrain->SurfaceMesh()->Data();
  ASSERT_EQ(surface.positions.size(), 81u);
  // Vertices go row by row: row 5, column 3 is index 48, at x 3 and z 5 * 2 = 10 in the terrain's
  // own space, without the object's position.
  EXPECT_EQ(surface.positions[5 * 9 + 3], Vector3(3, 5, 10));
  EXPECT_EQ(terrain->SampleHeight({103, 0, 10}), 6);
  // Halfway between the samples of 2.5 and 5 world units.
  EXPECT_FLOAT_EQ(terrain->SampleHeight({102.5f, 0, 10}), 1 + 3.75f);
  // z 11 lies midway between row 5 at height 5 and row 6 at 0; the 1 is the object's y.
  EXPECT_FLOAT_EQ(terrain->SampleHeight({103, 0, 11}), 1 + 2.5f);
  EXPECT_EQ(terrain->SampleHeight({-50, 0, -50}), 1);
  // A slope that rises along x leans the normal back along x.
  EXPECT_LT(surface.normals[5 * 9 + 3].x, 0);
  EXPECT_EQ(surface.normals[0], Vector3::Up());

  const Ref<Mesh> before = terrain->SurfaceMesh();
  const unsigned revision = before->Revision();
  // Asking again without a change must not rebuild the mesh.
  EXPECT_EQ(terrain->SurfaceMesh()->Revision(), revision);
  data->SetHeights(0, 0, {{1}});
  EXPECT_EQ(terrain->SurfaceMesh()->Data().positions[0].y, 10);
}

TEST_F(TerrainTest, SplatMapStartsOnTheFirstLayerAndPaintsByWeight) {
  const Ref<TerrainData> data = SmallData();
  data->SetLayers({{.diffuseTexture = Solid({255, 255, 255, 255})}, {.diffuseTexture = Solid({255, 0, 0, 255})}});
  EXPECT_EQ(data->AlphamapResolution(), TerrainData::kDefaultAlphamapResolution);
  EXPECT_EQ(data->GetAlphamaps(3, 4, 1, 1), (std::vector<std::vector<std::vector<float>>>{{{1, 0}}}));

  data->SetAlphamapResolution(16);
  std::vector<std::vector<std::vector<float>>> weights(16, std::vector<std::vector<float>>(16));
  for (int y = 0; y < 16; ++y) {
    // The left half gets three weights for two layers; the third has no layer and reads back as 0.
    for (int x = 0; x < 16; ++x) weights[y][x] = x < 8 ? std::vector<float>{1, 0, 1} : std::vector<float>{0, 1};
  }
  data->SetAlphamaps(0, 0, weights);
  EXPECT_EQ(data->AlphamapWeight(12, 3, 1), 1);
  EXPECT_EQ(data->AlphamapWeight(2, 3, 2), 0);

  // Seen from above, x to the right and z upwards.
  const Weak<Terrain> terrain = Terrain::CreateTerrainObject(data);
  terrain->Object()->SetRotation(Quaternion::Euler(-90, 0, 0));
  terrain->Object()->SetPosition({-2, -2, 0});
  data->SetSize({4, 0, 4});
  EXPECT_EQ(terrain->SplatTexture()->Size(), Vector2(16, 16));
  // World x -1 is 1 of 4 units in, which is column 4 of the splat map and the white layer; x 1 is
  // column 12, the red one.
  const Color left = Seen(-1, 0), right = Seen(1, 0);
  EXPECT_GT(left.g, 0.5f) << ColorAt(-1, 0);
  EXPECT_NEAR(left.r, left.g, 0.05f);
  EXPECT_GT(right.r, 0.5f) << ColorAt(1, 0);
  EXPECT_LT(right.g, 0.1f);
}

}  // namespace
}  // namespace pelluna
