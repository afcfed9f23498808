/*
 * Checks what comes out of asset sources: models described in YAML, SVG sprites, PNG pictures and
 * glTF files. Good sources are measured by size, volume, colours and normals, and faulty ones must
 * end in a ContentError or FormatError. Many of the damaged inputs are made by changing a few
 * bytes or words of a good one, so that a single fault is at work. The allocation test exists only
 * in builds with the address sanitizer, whose hooks report the size of each allocation.
 */
#include <gmock/gmock.h>

#include <atomic>

#if defined(__has_include)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#endif
#endif

#include "core/data/Encoding.h"
#include "engine/assets/ContentError.h"
#include "engine/render/Sprite.h"
#include "engine/render/assets/Gltf.h"
#include "tests/engine/render/Stage.h"

namespace pelluna {
namespace {

using Assets = Stage;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Right only for a closed surface whose faces all look outwards.
float VolumeOf(const MeshData& mesh) {
  const std::vector<uint32_t> indices = mesh.Triangles();
  float volume = 0;
  for (size_t i = 0; i < indices.size(); i += 3) {
    // Off centre, so that a missing face shows.
    const auto corner = [&](size_t n) { return mesh.positions[indices[i + n]] + Vector3(3, 5, 7); };
    // The signed volume of the tetrahedron between the origin and one triangle. Over a closed
    // surface the parts outside cancel out, wherever the origin lies; a face turned inwards counts
    // with the wrong sign.
    volume += Vector3::Dot(corner(0), Vector3::Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(Assets, PrimitivesAreClosedFaceOutwardsAndHaveTheirSize) {
  // The volumes are those of the ideal shapes. The capsule of width 1 and height 3 is a cylinder
  // of height 2 and a ball of radius 0.5: 1.57 + 0.52 = 2.09. Rounding a box of side 2 by 5 stops
  // at half its side and gives a ball of radius 1, hence 4.19.
  const struct {
    const char* part;
    Vector3 size;
    float volume;
  } cases[] = {
      {"box: [1, 2, 3]", {1, 2, 3}, 6},
      {"box: 2, round: 5", {2, 2, 2}, 4.19f},
      {"sphere: [2, 4, 2]", {2, 4, 2}, 8.38f},
      {"dome: [2, 1], round: 0", {2, 1, 2}, 2.09f},
      {"capsule: [1, 3]", {1, 3, 1}, 2.09f},
      {"cylinder: [2, 1]", {2, 1, 2}, 3.14f},
      {"cone: [2, 3], round: 0", {2, 3, 2}, 3.14f},
      {"cone: [2, 3], sides: 4, round: 0", {2, 3, 2}, 4},
      {"torus: [3, 1]", {3, 1, 3}, 4.93f},
      {"prism: [2, 1, 3], peak: 1, round: 0", {2, 1, 3}, 3},
      {"lathe: [[1, 2], [1, 0]]", {2, 2, 2}, 6.28f},
      {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1", {2, 2, 1}, 3},
      {"tube: [[0, 0, 0], [2, 0, 0]], thickness: 1", {3, 1, 1}, 2.09f},
      {"box: 1, at: [1, 0, 1], mirror: xz", {3, 1, 3}, 4},
      {"box: 1, repeat: [{count: 3, step: [2, 0, 0]}, {count: 2, step: [0, 2, 0]}]", {5, 3, 1}, 6},
      {"use: box, at: [2, 0, 0], ring: 4", {5, 1, 5}, 4},
  };
  for (const auto& [part, size, volume] : cases) {
    const Ref<Mesh> mesh = content.MakeAsset<Mesh>(fmt::format("{{{}}}", part));
    const MeshData& data = mesh->Data();
    EXPECT_LT(Vector3::Distance(mesh->GetBounds().Size(), size), 0.02) << part;
    // Flat facets cut a little off a curved shape, so 4 percent of the volume is allowed.
    EXPECT_NEAR(VolumeOf(data), volume, volume * 0.04) << part;
    // The normals are worked out again from the winding and compared with the stored ones. The
    // slight minus lets a stored normal stand at a right angle to the recomputed one, but not
    // against it.
    MeshData faceted = data;
    faceted.ComputeNormals();
    // Only corners that a triangle uses are compared.
    const std::vector<uint32_t> used = data.Triangles();
    EXPECT_TRUE(std::all_of(used.begin(), used.end(), [&](uint32_t i) {
      return Vector3::Dot(data.normals[i], faceted.normals[i]) > -0.05f;
    })) << part;
  }
}

TEST_F(Assets, PartsMergeByMaterialWithTheUnnamedOneFirst) {
  const Ref<Mesh> mesh = content.MakeAsset<Mesh>(R"(
- {sphere: 1, material: unlit}
- {box: 1, on: [0, 2, 0], color: ff0000}
- {parts: [{box: 1}, {box: 1, color: ffffff 50%}], material: unlit})");
  // Four shapes make three materials: the plain box in the group takes the group's unlit and joins
  // the sphere. The red box names no material and so gets slot 0, although it is listed second.
  ASSERT_EQ(mesh->materials.size(), 3u);
  EXPECT_EQ(mesh->materials[0], nullptr);
  EXPECT_EQ(mesh->materials[1]->GetShader()->Name(), "Unlit");
  EXPECT_EQ(mesh->materials[2]->Queue(), RenderQueue::kTransparent);
  EXPECT_EQ(Hex(mesh->Data().colors[mesh->Data().submeshes[0][0]]), "FF0000");
  // "on" gives the place the box stands on, so a box of height 1 on y = 2 reaches up to 3.
  EXPECT_FLOAT_EQ(mesh->GetBounds().Max().y, 3);
}

TEST_F(Assets, TheMiddleOfAPartsTextureRegionIsAtItsFront) {
  const MeshData ball = content.MakeAsset<Mesh>("{sphere: 2, uv: [0.5, 0, 0.5, 0.5]}")->Data();
  const auto front =
      std::max_element(ball.positions.begin(), ball.positions.end(), [](Vector3 a, Vector3 b) { return a.z < b.z; });
  // The region starts at (0.5, 0) and is 0.5 wide and high, so its middle is (0.5 + 0.25, 0 +
  // 0.25).
  EXPECT_EQ(ball.uvs[front - ball.positions.begin()], Vector2(0.75f, 0.25f));
}

TEST_F(Assets, FaultyModelsAndMaterialsSayWhatAndWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"{boks: 1}", "needs a shape"},
      {"{box: 1, arc: 90}", "\"arc\" does not go with \"box\""},
      {"{sphere: [1, 0, 1]}", "a size must lie"},
      {"{box: 1, bone: Tail}", "no bone \"Tail\""},
      {"{extrude: [[0, 0], [1, 1]], depth: 1}", "enclose nothing"},
      {"{box: 1, material: {colour: ff0000}}", "no property colour"},
      {"{box: 1, material: {blend: soft}}", "\"soft\" is no Blending"},
      {"{box: 1, ring: 500, repeat: {count: 500}}", "vertices"},
  };
  for (const auto& [part, problem] : cases) {
    EXPECT_THAT([&] { content.MakeAsset<Mesh>(fmt::format("- {{box: 1}}\n- {}", part)); },
                ThrowsMessage<ContentError>(HasSubstr(problem)))
        << part;
  }
  // The model uses itself. Loading must end in an error that names the second line, where the use
  // stands, and not go round for ever.
  content.Add("resources/Loop.model.yaml", "- {box: 1}\n- {use: Loop}");
  EXPECT_THAT([&] { content.MakeAsset<Mesh>("Loop"); }, ThrowsMessage<ContentError>(HasSubstr("Loop.model.yaml:2")));
}

TEST_F(Assets, AnSvgBecomesASpriteWithItsBorders) {
  content.Add(
      "resources/Tab.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" data-slice="1 2 3 4"><rect width="10" height="5" fill="#f80"/></svg>)");
  const Ref<Sprite> sprite = content.MakeAsset<Sprite>("Tab");
  EXPECT_EQ(sprite->Size(), Vector2(10, 20));
  EXPECT_EQ(sprite->border, Vector4(1, 2, 3, 4));
  // The texture has two pixels for each unit of the SVG, with row 0 at the bottom. The rectangle
  // fills the top 5 of 20 units, which are rows 30 to 39, and row 29 is the first clear one.
  const Picture picture = sprite->texture->ReadPixels();
  EXPECT_EQ(Color(picture.At(19, 39)).ToHex(true), "FF8800FF");
  EXPECT_EQ(Color(picture.At(19, 29)).ToHex(true), "FF880000") << "clear pixels carry the colour beside them";

  content.Add("resources/Torn.svg", "<svg");
  EXPECT_THAT([&] { content.MakeAsset<Sprite>("Torn"); }, ThrowsMessage<ContentError>(HasSubstr("Torn.svg")));
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLUNA_WATCHES_ALLOCATIONS 1
#endif
#endif

#ifdef PELLUNA_WATCHES_ALLOCATIONS
// Atomic, as the hooks run on whichever thread allocates.
std::atomic<bool> watching = false;
std::atomic<size_t> largestAllocation = 0;

void NoteAllocation(const volatile void*, size_t size) {
  if (watching && size > largestAllocation) largestAllocation = size;
}
void NoteRelease(const volatile void*) {}

// A file of a few hundred bytes whose data chunk announces a gigabyte must not make the decoder reserve it.
TEST(Pictures, AChunkLongerThanTheFileIsRefusedBeforeAnythingIsReserved) {
  // Static, so that repeating the test in one process does not install the hooks again.
  static const bool hooked = __sanitizer_install_malloc_and_free_hooks(NoteAllocation, NoteRelease) != 0;
  ASSERT_TRUE(hooked);
  Bytes png = Picture(9, 9, {1, 2, 3, 4}).EncodePng();
  const size_t data = AsText(png).find("IDAT");
  ASSERT_NE(data, std::string_view::npos);
  // A PNG chunk has its length in the four bytes before its name, highest byte first. These make
  // 0x40008000, which is 1,073,774,592.
  png[data - 4] = 0x40, png[data - 3] = 0x00, png[data - 2] = 0x80, png[data - 1] = 0x00;
  // Watched only while decoding, so that what the test itself allocates does not count.
  watching = true;
  EXPECT_THROW(Picture::Decode(png), FormatError);
  watching = false;
  EXPECT_LT(largestAllocation, size_t{1} << 20);
}
#endif

TEST(Pictures, DamagedFilesAreRefused) {
  const Bytes png = Picture(9, 9, {1, 2, 3, 4}).EncodePng();
  // The closing IEND chunk takes 12 bytes. Each length tried here ends before it is reached.
  for (size_t length = 0; length < png.size() - 12; ++length)
    EXPECT_THROW(Picture::Decode(ByteView(png).first(length)), FormatError) << length;
  Bytes huge = png;
  // The width lies in bytes 16 to 19, after the signature and the chunk's length and name. Byte 17
  // turns 9 into 0x7F0009, over eight million pixels.
  huge[17] = 0x7F;
  EXPECT_THROW(Picture::Decode(huge), FormatError);
}

TEST(Pictures, AKeptPictureIsACopyOfItsOwnOfThatVeryFile) {
  Picture::KeepDecoded(size_t{1} << 20);
  const Bytes png = Picture(3, 2, {10, 20, 30, 255}).EncodePng();
  // Differs from the first picture by one step of blue, so a kept picture must not be taken for it
  // on size or likeness.
  Bytes other = Picture(3, 2, {10, 20, 31, 255}).EncodePng();
  const Picture::DecodeCounts before = Picture::CountDecodes();
  Picture first = Picture::Decode(png);
  // Writing to the first result must not reach the kept pixels, which the second decoding copies.
  first.At(0, 0) = {0, 0, 0, 0};
  const Picture again = Picture::Decode(png);
  EXPECT_EQ(Picture::CountDecodes().copied, before.copied + 1);
  EXPECT_EQ(again.At(0, 0), (Color32{10, 20, 30, 255}));
  EXPECT_EQ(Picture::Decode(other).At(2, 1), (Color32{10, 20, 31, 255}));
  // A damaged file is refused every time, also when it begins as a kept one does.
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(Picture::Decode(ByteView(png).first(40)), FormatError);

  // With nothing to be kept, the same file is decoded afresh and the count of copies stands still.
  Picture::KeepDecoded(0);
  Picture::Decode(png);
  EXPECT_EQ(Picture::CountDecodes().copied, before.copied + 1);
}

// A side of 8192 is the most that a picture has, so a header that says more is refused before any pixel is decoded.
TEST(Pictures, ASideOverTheLongestIsRefused) {
  const auto wide = [](int width) {
    Bytes png = Picture(1, 1, {1, 2, 3, 4}).EncodePng();
    // Only the low two bytes of the width are written: 8193 is 0x2001, so 0x20 and 0x01.
    png[18] = static_cast<uint8_t>(width >> 8), png[19] = static_cast<uint8_t>(width);
    return png;
  };
  EXPECT_THAT([&] { Picture::Decode(wide(8193)); }, ThrowsMessage<FormatError>(HasSubstr("too large")));
  // A width of 8192 is refused as well, since the file holds data for one pixel, but not for being
  // too large.
  EXPECT_THAT([&] { Picture::Decode(wide(8192)); }, ThrowsMessage<FormatError>(testing::Not(HasSubstr("too large"))));
}

/// One triangle that faces +z, hung from a joint, with one replacement made in its text.
Ref<Mesh> Triangle(std::string_view from = "", std::string_view to = "") {
  const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  // Nine floats of four bytes make the 36 bytes. The blend shape reads the same numbers as the
  // positions, so it moves corner 1 by (1, 0, 0).
  std::string text = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "skins": [{"joints": [0]}],
    "nodes": [{"name": "Arm", "translation": [2, 0, 0], "children": [1]}, {"mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "targets": [{"POSITION": 0}], "material": 0}], "extras": {"targetNames": ["Grow"]}}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}],
    "buffers": [{"byteLength": 36, "uri": "data:application/octet-stream;base64,)" +
                     Base64::Encode({reinterpret_cast<const uint8_t*>(numbers), sizeof numbers}) + "\"}]}";
  // Only the first match is replaced, and two empty texts change nothing. A text that is not found
  // makes replace throw std::out_of_range, which shows a mistyped case.
  return ReadGltf(AsBytes(text.replace(text.find(from), from.size(), to)));
}

TEST(Gltf, ComesOutLeftHandedWithItsSkeleton) {
  const Ref<Mesh> mesh = Triangle();
  MeshData data = mesh->Data();
  // glTF is right-handed, so x changes its sign: corner 1 at 1, moved by the joint's 2, is at 3
  // and comes out at -3.
  EXPECT_EQ(data.positions[1], Vector3(-3, 0, 0));
  EXPECT_EQ(data.normals[0], Vector3::Forward());
  data.ComputeNormals();
  EXPECT_EQ(data.normals[0], Vector3::Forward()) << "the winding agrees";
  ASSERT_EQ(data.BoneIndex("Arm"), 0);
  EXPECT_EQ(data.bones[0].position, Vector3(-2, 0, 0));
  // The bind pose takes away the joint's own place, so the corner that lies on the joint goes to
  // zero.
  EXPECT_EQ(data.bones[0].bindPose.MultiplyPoint(data.positions[0]), Vector3::Zero());
  EXPECT_EQ(data.blendShapes.at(data.BlendShapeIndex("Grow")).offsets[1].position, Vector3::Left());
  EXPECT_EQ(mesh->materials[0]->GetColor(), Color::Red());
}

TEST(Gltf, DamagedFilesAreRefused) {
  // Six corners would need 72 of the 36 bytes, two make no triangle, and four billion times 12
  // bytes does not fit into 32 bits. Others run past the buffer, make a node its own child, name a
  // mesh or indices that do not exist, or point to a file outside.
  const std::pair<const char*, const char*> faults[] = {
      {"\"count\": 3", "\"count\": 6"},
      {"\"count\": 3", "\"count\": 2"},
      {"\"count\": 3", "\"count\": 4000000000"},
      {"\"buffer\": 0", "\"buffer\": 0, \"byteOffset\": 8"},
      {"\"children\": [1]", "\"children\": [0]"},
      {"\"mesh\": 0", "\"mesh\": 4"},
      {"\"mesh\": 0", "\"mesh\": 0, \"skin\": 0"},
      {"\"material\": 0", "\"material\": 0, \"indices\": 9"},
      {"\"uri\": \"", "\"uri\": \"packages.txt\", \"name\": \""},
      {"{\"asset\"", "glTF"},
  };
  for (const auto& [from, to] : faults) EXPECT_THROW(Triangle(from, to), FormatError) << to;
}

}  // namespace
}  // namespace pelluna
