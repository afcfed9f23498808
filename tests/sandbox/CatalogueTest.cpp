/*
 * Loads small YAML files into catalogues and checks references, ids, reuse of parsed files and
 * error messages. The tests define a section of toys of their own, and Load writes two files
 * afresh and builds a catalogue over the folder. What is parsed is shared between catalogues,
 * while the records made from it belong to each one.
 */
#include "protocol/model/templates/PlxAssetContainer.h"
#include "sandbox/catalogue/Catalogue.h"
#include "sandbox/catalogue/ParsedFiles.h"

#include <gmock/gmock.h>

#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "protocol/model/templates/PlxAsset.h"
#include "tests/protocol/Samples.h"

namespace pelluna::sandbox {
namespace {

struct Toy : PlxAssetContainer {
  int size = 0;
  Ref<Toy> box;
};

extern const Section<Toy> kToys;
// 250 is the section's type number and turns up in the toys' ids, as in PlxOID(4, 250, 0, 77).
const Section<Toy> kToys("toys", 250, [](const Entry& entry, Toy& toy) {
  // An entry without a size gets 1.
  toy.size = entry["size"].Int(1);
  toy.box = Resolve(kToys, entry["box"]);
});

struct CatalogueTest : testing::Test {
  // Both files are written each time, so leaving out the second empties it.
  std::unique_ptr<Catalogue> Load(std::string_view first, std::string_view second = "") {
    Files::WriteText(folder.PathOf("a.yaml"), first);
    Files::WriteText(folder.PathOf("more/b.yaml"), second);
    return std::make_unique<Catalogue>(
        std::vector{folder.Path()},
        std::make_shared<const Json>(Json::Parse(R"({"ball.png": {"id": "ball-1.png", "kind": "png"}})")));
  }

  TemporaryFolder folder;
};

TEST_F(CatalogueTest, EntriesReferToOneAnotherAcrossFilesAndKeepTheirIds) {
  // The box is given in the other file, and the picture in both forms: a bare name and a map with
  // a group.
  const auto catalogue = Load("toys: {Ball: {box: Chest, assets: [ball.png, {file: ball.png, group: Icon}]}}",
                              "toys: {Chest: {id: 77, size: 9}}");
  const Ref<Toy> ball = catalogue->Named(kToys, "Ball");
  EXPECT_EQ(ball->box->size, 9);
  EXPECT_EQ(ball->box->oid, PlxOID(4, 250, 0, 77));
  EXPECT_EQ(ball->assetMap["Image_PNG"].Last()->groupName, "Icon");
  // Without an id of its own, Ball keeps the same one although Kite now stands before it.
  EXPECT_EQ(Load("toys: {Kite: {}, Ball: {}}")->IdOf(kToys, "Ball"), ball->oid);
}

TEST_F(CatalogueTest, AnotherCatalogueOfTheSameFilesParsesOnlyWhatChangedAndHasRecordsOfItsOwn) {
  const auto first = Load("toys: {Ball: {size: 2}}", "toys: {Chest: {size: 9}}");
  // The count runs for the whole process, so only differences mean anything.
  const int parses = ParsedFiles::Parses();
  const auto second = Load("toys: {Ball: {size: 2}}", "toys: {Chest: {size: 9}}");
  EXPECT_EQ(ParsedFiles::Parses(), parses);
  // Changing one catalogue's record must not reach the other through the shared parse.
  first->Named(kToys, "Ball")->size = 5;
  EXPECT_EQ(second->Named(kToys, "Ball")->size, 2);

  const auto third = Load("toys: {Ball: {size: 2}}", "toys: {Chest: {size: 3}}");
  // Only the second file has new content, so one parse is added.
  EXPECT_EQ(ParsedFiles::Parses(), parses + 1);
  EXPECT_EQ(third->Named(kToys, "Chest")->size, 3);
  EXPECT_EQ(second->Named(kToys, "Chest")->size, 9);
}

TEST_F(CatalogueTest, MistakesNameTheirFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"tos: {Ball: {}}", "a.yaml: unknown section 'tos'"},
      {"toys: {Ball: {sise: 2}}", "a.yaml: Ball: unknown key 'sise'"},
      {"toys: {Ball: {assets: [{file: ball.png, grup: Icon}]}}", "unknown key 'grup'"},
      {"toys: {Ball: {box: Bag}}", "there is no 'Bag' among the toys"},
      {"toys: {Ball: {assets: bal.png}}", "there is no delivered file 'bal.png'"},
      {"toys: {Ball: {id: 1}, Kite: {id: 1}}", "'Kite' has the name or id of 'Ball'"},
      {"toys: {Ball: {}, Ball: {}}", "line 1: 'Ball' is given twice"}};
  for (const auto& [file, message] : cases) {
    // Only part of the message is compared, so it may say more around it.
    EXPECT_THAT(samples::FailureOf([&] { Load(file); }), testing::HasSubstr(message));
  }
}

}  // namespace
}  // namespace pelluna::sandbox
