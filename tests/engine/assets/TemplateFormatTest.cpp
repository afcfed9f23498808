/*
 * Writes templates as YAML, instantiates them and compares the resulting objects with the text.
 * The fixture adds a palette, a paint and a Button template, which the tests embed, override or
 * refer to. Good content is checked through the components of Gadgets.h. Faulty content goes
 * through ErrorOf, which turns the exception into text to search. Tests that need further files
 * add them to content before the template that names them is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "tests/engine/assets/Gadgets.h"
#include "tools/content/TestContent.h"

namespace pelluna::gadgets {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TemplateFormatTest : public testing::Test {
 protected:
  TemplateFormatTest() {
    content.Add("palette.yaml", "berry: ff0000");
    content.Add("resources/Kit/Red.paint.yaml", "color: berry");
    // Machine refers to Face and Red by names local to this file, so the tests can see whether
    // these still hold once Button is embedded elsewhere. The values under params are defaults for
    // whoever embeds it.
    content.Add("resources/Kit/Button.yaml", R"(
      params: {text: OK, onTap: ~}
      Machine: {sign: Face, paint: ./Red}
      /Face: {Sign: {text: $text, color: berry, onTap: $onTap}}
      /Shadow: {}
    )");
  }

  static std::vector<std::string> ChildNames(const Weak<SceneObject>& object) {
    std::vector<std::string> names;
    for (const auto& child : object->Children()) names.emplace_back(child->Name().View());
    return names;
  }

  // Catches content errors alone, so another kind of exception fails the test. Accepted YAML gives
  // "no error", which then fails the search for the expected message.
  std::string ErrorOf(const std::string& yaml) {
    try {
      content.MakeTemplate(yaml);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "no error";
  }

  TestContent content{""};
};

TEST_F(TemplateFormatTest, ReadsEverySortOfValue) {
  auto root = content.Instantiate(R"(
    position: [1, 2]
    scale: [2, 3]
    layer: UI
    Machine:
      mood: happy
      limit: 2.5
      curve: [[0, 0], [2, 1]]
      prizes: [{name: Hat, count: 2}, [Ball, 3], Kite]
      parts: [/, Deep, "Leg#2"]
      sign: Leg/Deep
      paint: {color: 00ff00 50%, under: kit/RED}
    /Leg: {/Deep: {Sign: Hello, active: false}}
    /Leg#2: {}
  )");
  auto machine = root->GetComponent<Machine>();
  // Axes left out keep their neutral value: 0 for a position and 1 for a scale.
  EXPECT_EQ(root->LocalPosition(), Vector3(1, 2, 0));
  EXPECT_EQ(root->LocalScale(), Vector3(2, 3, 1));
  EXPECT_EQ(machine->mood, Mood::Happy);
  EXPECT_EQ(machine->limit, 2.5f);
  // The curve runs straight from (0, 0) to (2, 1), so 0.5 gives 0.25.
  EXPECT_FLOAT_EQ(machine->curve.Evaluate(0.5f), 0.25f);
  ASSERT_EQ(machine->prizes.size(), 3u);
  // A prize may be a map, a list in field order or just its name: 2 + 3 + the default 1 = 6.
  EXPECT_EQ(machine->prizes[0].count + machine->prizes[1].count + machine->prizes[2].count, 6);
  EXPECT_EQ(machine->prizes[2].name, "Kite");

  auto deep = root->FindChild("Leg/Deep");
  // "/" is the root, "Deep" is found by name at any depth, and "Leg#2" is the second child called
  // Leg.
  EXPECT_TRUE((machine->parts == std::vector{root, deep, root->Child(1)}));
  EXPECT_EQ(machine->sign->text, "Hello");
  EXPECT_FALSE(deep->IsActiveSelf());
  // The layer was given on the root and reaches down to the grandchild.
  EXPECT_EQ(deep->GetLayer(), Layer::kUI);
  EXPECT_EQ(machine->paint->color, Color(0, 1, 0, 0.5f));
  // Paths ignore case, and the inline paint shares the loaded Red instead of holding a copy.
  EXPECT_TRUE(machine->paint->under == Resources::Load<Paint>("Kit/Red"));
}

TEST_F(TemplateFormatTest, EmbeddedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
  content.Add("resources/Kit/Wide.yaml", "{from: ./Button, text: Wide, remove: /Shadow, scale: 2}");
  auto root = content.Instantiate(R"(
    Machine: {sign: No/Face}
    /Yes: {from: Kit/Button, Machine: {paint: none}}
    /No: {from: Kit/Wide, text: Never, position: 1, index: 0}
    /No/Face: {Sign: {color: white}, /Extra: {}}
  )");
  // No is written second but asks for index 0.
  EXPECT_THAT(ChildNames(root), ElementsAre("No", "Yes"));
  auto no = root->Child(0)->GetComponent<Machine>();
  auto yes = root->Child(1)->GetComponent<Machine>();
  EXPECT_EQ(yes->sign->text, "OK");
  EXPECT_FALSE(yes->paint);
  // The outermost text wins: Never replaces Wide, which had replaced OK.
  EXPECT_EQ(no->sign->text, "Never");
  EXPECT_EQ(no->sign->color, Color(1, 1, 1, 1));
  EXPECT_EQ(no->paint->Name(), "Red");
  // A single number fills the three axes: scale 2 from Wide plus position 1 from here gives 3.
  EXPECT_EQ(no->Object()->LocalScale() + no->Object()->LocalPosition(), Vector3(3, 3, 3));
  // Shadow was removed by Wide, and Extra went under Face, not beside it.
  EXPECT_THAT(ChildNames(no->Object()), ElementsAre("Face"));
  EXPECT_TRUE(root->GetComponent<Machine>()->sign == no->sign);
}

TEST_F(TemplateFormatTest, ALowerCaseKeyIsAComponentOnlyWhenItNamesAClassExactly) {
  // A "#2" suffix allows a second component of one class, since the same key may not be given
  // twice. An empty value still adds the component.
  auto root = content.Instantiate("{blinker: {speed: 2}, blinker#2: {speed: 3}, /Face: {blinker: }}");
  const auto blinkers = root->GetComponents<blinker>();
  ASSERT_EQ(blinkers.size(), 2u);
  EXPECT_EQ(blinkers[0]->speed, 2);
  EXPECT_EQ(blinkers[1]->speed, 3);
  EXPECT_TRUE(root->Child(0)->GetComponent<blinker>());
  // Otherwise it stays a property: neither another case nor a part of the name makes a component.
  EXPECT_THAT(ErrorOf("blinkeR: {speed: 2}"), HasSubstr("\"blinkeR\" is no property or parameter"));
  EXPECT_THAT(ErrorOf("blink: {speed: 2}"), HasSubstr("\"blink\" is no property or parameter"));
}

TEST_F(TemplateFormatTest, BindingsPassedAsParametersAreResolvedWhereTheyWereWritten) {
  auto root = content.Instantiate(R"(
    Machine:
    /Lamp: {}
    /Key$n:
      each: [7, 8]
      from: Kit/Button
      text: "Key ${it}, $it"
      onTap: [/.Pick($it), /:Machine.Pick, Lamp.SetActive(false), Pick(1)]
  )");
  auto key = root->FindChild("Key2")->GetComponent<Machine>();
  // Within a longer text only the form with braces is replaced, so the plain $it stays as written.
  EXPECT_EQ(key->sign->text, "Key 8, $it");
  // The second copy has 8 as its value. The root's machine first gets that 8 and then the raised
  // 5, as the second binding names no argument. Lamp is found although Button has no such object,
  // and the bare Pick(1) goes to the key's own machine.
  key->sign->onTap.Raise(5);
  EXPECT_THAT(root->GetComponent<Machine>()->picks, ElementsAre(8, 5));
  EXPECT_THAT(key->picks, ElementsAre(1));
  EXPECT_FALSE(root->FindChild("Lamp")->IsActiveSelf());
}

TEST_F(TemplateFormatTest, TemplatesMayReferToEachOtherAndAreFreedAllTheSame) {
  content.Add("resources/Hen.yaml", "{Machine: {spawn: Egg}, Sign: Cluck}");
  content.Add("resources/Egg.yaml", "Machine: {spawn: Hen, sign: Hen}");
  // Held weakly, so that the test itself does not keep the pair alive.
  Weak<Template> hen = Resources::Load<Template>("Hen");
  auto egg = hen->GetComponent<Machine>()->spawn->GetComponent<Machine>();
  EXPECT_TRUE(hen == egg->spawn);
  // Egg still reaches into Hen after this, so neither may be dropped while the other can be used.
  Resources::ReleaseUnused();
  EXPECT_EQ(egg->sign->text, "Cluck");
  Resources::Mount(nullptr);
  // Hen and Egg hold each other by Ref. The check that they are gone comes after the resources are
  // unmounted and a step has run.
  World::Step();
  EXPECT_FALSE(hen);
}

TEST_F(TemplateFormatTest, ResourcePathsReachOnlyTheIndexOfResources) {
  content.Add("scenes/town/Park.yaml", "/Bench: {from: Kit/Button}");
  // Scenes cannot be reached by climbing or by a full path, and Kit/Red exists but is a paint, not
  // a template.
  for (const char* path : {"../scenes/town/Park", "/scenes/town/Park", "Kit/Red", "Kit/Red.paint", ""}) {
    EXPECT_FALSE(Resources::Load<Template>(path)) << path;
  }
  EXPECT_THAT(Resources::PathsIn("kit", typeid(Paint)), ElementsAre("Kit/Red"));
  // The same scene does load by its bare name through Scenes, and there its reference to Button
  // works.
  Scenes::LoadNow("Park");
  EXPECT_TRUE(SceneObject::Find("/Bench/Face"));
}

TEST_F(TemplateFormatTest, FaultsAreReportedWithFileAndLine) {
  // A template and a paint may share the name Loop, as the kind asked for decides which is meant.
  // Both contain themselves, and each must end in an error, not in endless loading.
  content.Add("resources/Loop.yaml", "/Again: {from: Loop}");
  content.Add("resources/Loop.paint.yaml", "{color: white, under: Loop}");
  // Expected texts are fragments, and those with a line number check that the fault is placed
  // where it was written. With each: 2 there are two objects called Face, so the bare name is
  // ambiguous. The last case would make 999 * 999 * 999 objects, nearly a billion, and has to be
  // refused.
  const std::pair<const char*, const char*> cases[] = {
      {"\nSing:", "Root.yaml:2: there is no component class \"Sing\""},
      {"Sign:\n  txet: a", "Root.yaml:2: gadgets::Sign has no field \"txet\""},
      {"Sign: a\nSign: b", "Root.yaml:2: \"Sign\" is given twice"},
      {"Sign: [a\n", "Root.yaml:2: "},
      {"Machine: {size: 300}", "300 is out of range"},
      {"Machine: {size: 1.5}", "size: expected a whole number, found \"1.5\""},
      {"Machine: {mood: Sad}", "\"Sad\" is no gadgets::Mood"},
      {"Machine: {sign: Nowhere}", "there is no object \"Nowhere\""},
      {"Machine: {sign: .}", "\".\" has no gadgets::Sign"},
      {"Machine: {paint: Kit/Button}", "there is no paint \"Kit/Button\""},
      {"Machine: {paint: {colour: white}}", "unknown key \"colour\""},
      {"Machine: {paint: Loop}", "an asset contains itself"},
      {"Sign: {color: mauve}", "expected a palette name"},
      {"Sign: {onTap: Explode}", "nothing can be called as Explode"},
      {"{Machine: , Sign: {onTap: Pick(many)}}", "nothing can be called as Pick(many)"},
      {"Sign: $title", "there is no parameter $title"},
      {"from: Kit/Button\ntitle: a", "Root.yaml:2: \"title\" is no property or parameter"},
      {"from: Kit/Button\n/Fcae/Dot: {}", "Root.yaml:2: /Fcae/Dot: there is no child \"Fcae\""},
      {"{Machine: {sign: Face}, /B: {each: 2, from: Kit/Button}}", "\"Face\" could be"},
      {"from: Loop", "resources/Loop.yaml:1: a template is made from itself"},
      {"/A: {each: 999, /B: {each: 999, /C: {each: 999}}}", "the template is too large"},
  };
  for (const auto& [yaml, error] : cases) EXPECT_THAT(ErrorOf(yaml), HasSubstr(error)) << yaml;
}

}  // namespace
}  // namespace pelluna::gadgets
