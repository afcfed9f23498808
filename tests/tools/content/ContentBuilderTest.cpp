/*
 * Builds small content folders in a temporary place and checks what comes out: the manifest, the
 * delivered files, the errors and the count of what was checked. The fixture writes a chair that
 * takes its size from a built-in base and its paint from a shared part, and a scene that places
 * the chair, so a change to one source can be followed through the others. Tests edit these
 * sources, build, and find a delivered file by the id in its manifest entry.
 */
#include "tools/content/ContentBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/Json.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/assets/Gadgets.h"
#include "tools/content/TestContent.h"

namespace pelluna::gadgets {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

/// A scene link that content must set.
struct Lamp : Component {
  Weak<SceneObject> bulb;
  int watts = 0;

  // Only the bulb is required: a lamp that leaves out its watts gets no error for it.
  static void Describe(Type<Lamp>& type) { type.Field("bulb", &Lamp::bulb).Required().Field("watts", &Lamp::watts); }
};

PELLUNA_COMPONENT(Lamp);

class ContentBuilderTest : public testing::Test {
 protected:
  ContentBuilderTest() {
    Write("palette.yaml", "berry: ff0000");
    Write("resources/Kit/Base.yaml", "Machine: {size: 4}");
    Write("delivered/_parts/Red.paint.yaml", "color: berry");
    Write("delivered/items/Red Chair.yaml", "{from: Kit/Base, Machine: {paint: ../_parts/Red}}");
    Write("delivered/items/Facts.json", R"({"price": 3})");
    Write("delivered/scenes/Town.yaml", "/Chair: {from: ../items/Red Chair}");
  }

  void Write(const std::string& path, std::string_view text) { Files::WriteText(folder.PathOf("in/" + path), text); }
  // Builds go to one output folder, so a second build in a test finds what the first one left
  // there.
  BuildReport Build() { return BuildContent(folder.PathOf("in"), folder.PathOf("out")); }

  Json Entry(std::string_view path) {
    return Json::Parse(Files::ReadText(folder.PathOf("out/delivered/manifest.json")))[path];
  }
  Bytes Download(std::string_view path) {
    return Files::ReadBytes(folder.PathOf("out/delivered/" + Entry(path)["id"].AsString().Str()));
  }

  TemporaryFolder folder;
};

TEST_F(ContentBuilderTest, DeliveredAssetsLoadFromTheirBytesAndTheBuiltInResources) {
  BuildReport report = Build();
  ASSERT_THAT(report.errors, IsEmpty());
  EXPECT_THAT(report.unusedClasses, Contains("gadgets::Sign"));
  EXPECT_THAT(report.unusedClasses, Not(Contains("gadgets::Machine")));
  // The chair's bundle needs Kit/Base, which is built in, so the resources are mounted before it
  // is loaded.
  Resources::MountBuilt(folder.PathOf("out"));

  Json entry = Entry("items/Red Chair.yaml");
  Bytes bytes = Download("items/Red Chair.yaml");
  EXPECT_THAT(entry["id"].AsString().Str(), testing::MatchesRegex("Red_Chair-[0-9a-f]{16}.bundle"));
  EXPECT_EQ(entry["size"].AsUInt64(), bytes.size());
  Ref<Template> chair = Bundle::Open(bytes)->Load<Template>(entry["name"].AsString().View());
  EXPECT_EQ(chair->GetComponent<Machine>()->size, 4);
  EXPECT_EQ(chair->GetComponent<Machine>()->paint->color, Color(1, 0, 0, 1));

  EXPECT_EQ(ToText(Download("items/Facts.json")), R"({"price": 3})");
  // The paint has no entry of its own, yet the chair above came with it.
  EXPECT_TRUE(Entry("_parts/Red.paint.yaml").IsNull());

  EXPECT_EQ(Entry("scenes/Town.yaml")["kind"].AsString(), "scene");
  Ref<Bundle> town = Bundle::Open(Download("scenes/Town.yaml"));
  Scenes::LoadNow("Town");
  // Unloading takes the scene from those that can be loaded, but what is already loaded keeps its
  // paint.
  town->Unload();
  EXPECT_TRUE(FindInScene<Machine>()->paint);
  EXPECT_ANY_THROW(Scenes::LoadNow("Town"));
}

TEST_F(ContentBuilderTest, ADrawingIsDeliveredInABundleOrAsAPlainPicture) {
  const char* drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><circle r="4"/></svg>)";
  Write("delivered/Icon.svg", drawing);
  // The double ending asks for a plain png named Poster, while Icon.svg becomes a bundle.
  Write("delivered/Poster.png.svg", drawing);
  ASSERT_THAT(Build().errors, IsEmpty());
  EXPECT_TRUE(Bundle::Open(Download("Icon.svg"))->Load<Texture>("Icon"));
  EXPECT_EQ(Entry("Poster.png.svg")["name"].AsString(), "Poster");
  EXPECT_EQ(Entry("Poster.png.svg")["kind"].AsString(), "png");
  EXPECT_GT(Texture::Decode(Download("Poster.png.svg"))->Width(), 0);
}

TEST_F(ContentBuilderTest, ACutOrCorruptBundleIsRefused) {
  Build();
  const Bytes whole = Download("items/Red Chair.yaml");
  // Every byte gets one flipped bit in turn, and every shorter length is tried, from no bytes at
  // all to one byte missing.
  for (size_t i = 0; i < whole.size(); ++i) {
    Bytes flipped = whole;
    flipped[i] ^= 0x10;
    EXPECT_THROW(Bundle::Open(flipped), FormatError) << i;
    EXPECT_THROW(Bundle::Open(ByteView(whole).first(i)), FormatError) << i;
  }
}

TEST_F(ContentBuilderTest, OnlyWhatAChangeTouchesIsCheckedAgain) {
  Build();
  Json chair = Entry("items/Red Chair.yaml");
  EXPECT_EQ(Build().checkedCount, 0);
  EXPECT_EQ(Entry("items/Red Chair.yaml"), chair);

  Write("delivered/_parts/Red.paint.yaml", "color: white");
  EXPECT_EQ(Build().checkedCount, 2);
  // The chair's own source is unchanged, but its id follows the paint too, and the file under the
  // old id is removed.
  EXPECT_NE(Entry("items/Red Chair.yaml")["id"], chair["id"]);
  EXPECT_FALSE(Files::Exists(folder.PathOf("out/delivered/" + chair["id"].AsString().Str())));

  Files::Delete(folder.PathOf("in/resources/Kit/Base.yaml"));
  // The town needs the chair and the chair needs the base, yet the loss is reported once. The
  // second build follows no change and must still report it.
  EXPECT_EQ(Build().errors.size(), 1u);
  EXPECT_EQ(Build().errors.size(), 1u);
  EXPECT_TRUE(Entry("scenes/Town.yaml").IsNull());
}

TEST_F(ContentBuilderTest, OneRunReportsEveryErrorOnce) {
  Write("resources/Kit/Base.yaml", "Machine:\n  sise: 4\n  mood: Sad\n/A: {Sing: }");
  Write("resources/Broken.yaml", "a: [");
  Write("resources/Photo.bmp", "");
  Write("resources/Thief.yaml", "Machine: {paint: /delivered/_parts/Red}");
  Write("delivered/items/Facts.json", "{");
  Write("scenes/Town.yaml", "");
  EXPECT_THAT(Build().errors,
              UnorderedElementsAre(StartsWith("resources/Kit/Base.yaml:2: "), StartsWith("resources/Kit/Base.yaml:3: "),
                                   StartsWith("resources/Kit/Base.yaml:4: "), StartsWith("resources/Broken.yaml:1: "),
                                   StartsWith("resources/Photo.bmp: "), StartsWith("resources/Thief.yaml: "),
                                   StartsWith("delivered/items/Facts.json: "), StartsWith("scenes/Town.yaml: ")));
}

TEST_F(ContentBuilderTest, AReferenceThatMustBeSetAndIsNotIsAnErrorWhereItsComponentIsWritten) {
  Write("resources/Kit/Lamp.yaml", "Lamp: {watts: 4}");
  Write("delivered/scenes/Hall.yaml", "/Lamp: {from: Kit/Lamp, Lamp: {bulb: ./Bulb}, /Bulb: }");
  Write("delivered/scenes/Porch.yaml", "/Lamp:\n  from: Kit/Lamp\n  Lamp: {bulb: ~}");
  Write("delivered/scenes/Shed.yaml", "/Lamp:\n  Lamp: {bulb: none}");
  EXPECT_THAT(Build().errors,
              UnorderedElementsAre(StartsWith("resources/Kit/Lamp.yaml:1: gadgets::Lamp needs \"bulb\""),
                                   StartsWith("delivered/scenes/Porch.yaml:3: "),
                                   StartsWith("delivered/scenes/Shed.yaml:2: ")));
}

// Content read straight from its sources is compiled once a process, so each test must still see a source as it is.
TEST(TestContentSources, AreReadAgainOnceTheyHaveChanged) {
  const TemporaryFolder folder;
  // The repeated 3 covers a source written again with the same text, and the 5 one whose text
  // changed.
  for (const int size : {3, 3, 5}) {
    Files::WriteText(folder.PathOf("resources/Box.yaml"), fmt::format("Machine: {{size: {}}}", size));
    const TestContent content(folder.Path());
    EXPECT_EQ(Resources::Load<Template>("Box")->GetComponent<Machine>()->size, size);
  }
}

}  // namespace
}  // namespace pelluna::gadgets
