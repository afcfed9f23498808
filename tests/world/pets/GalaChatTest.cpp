#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Layouts.h"
#include "tests/client/support/ServiceFixture.h"
#include "tools/content/TestContent.h"
#include "world/pets/party/KindleGalaChat.h"

namespace pelluna {
namespace {

class GalaChat : public ServiceFixture {};

// Another player's line is no longer than the chat field lets one be typed, unless their client was altered: such a
// line is cut to a few lines, so that one bubble never fills the party's chat box and pushes every other line out.
TEST_F(GalaChat, ALineLongerThanTheFieldTakesIsCutToAFewLines) {
  TestContent content;
  const Weak<SceneObject> screen = content.Instantiate("{from: Kit/Screen}");
  const Weak<KindleGalaChat> chat =
      content.Instantiate("{from: UI/Controls/AdoptionCenter/KindleGalaChat}", screen)->GetComponent<KindleGalaChat>();
  std::string words;
  for (int word = 0; word < 300; ++word) words += "hello ";
  const std::string breaks = "a" + std::string(30, '\n') + "b";
  for (const auto& [line, cut] : std::vector<std::pair<std::string, bool>>{
           {"What a lovely baby, I hope that it grows up to be as kind as you are! Hooray!", false},
           {std::string(30, 'W'), false},
           {words, true},
           {std::string(600, 'x'), true},
           {breaks, true}}) {
    chat->CreateChatBubble("Ben says:", String(line), false);
    Layouts::Flush();
    const Weak<SceneObject> bubble = chat->Object()->FindDescendant("Content")->Children().back();
    const Weak<Label> words = bubble->FindDescendant("Words")->GetComponent<Label>();
    EXPECT_EQ(words->Text(), String(line)) << line.size();
    EXPECT_LE(UiRect::Of(bubble)->Size().y, 140) << line.size();
    EXPECT_EQ(words->Arranged().truncated, cut) << line.size();
  }
}

}  // namespace
}  // namespace pelluna
