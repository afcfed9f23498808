// The emoji row of a two-player game sends emoji items, whose pictures it shows, and never a phrase id.

#include <gtest/gtest.h>

#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "minigames/common/EmojiPanelPVPController.h"
#include "protocol/model/PlxOID.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

// The world's catalogue gives an entry without an id of its own the number that its section and name make.
int64_t EmojiItemNumber(std::string_view name) {
  return 100'000'000 + static_cast<uint32_t>(Text::StableHash("items/" + std::string(name))) % 2'000'000'000;
}

TEST(EmojiPanelPVPTest, EachButtonSendsAnEmojiItemOfTheWorld) {
  TestContent content;
  const auto panel = content.Instantiate("{from: UI/Controls/Emojis/EmojiPanelPVP}");
  ASSERT_TRUE(panel->GetComponent<EmojiPanelPVPController>());
  const auto row = panel->FindChild("Inventory");
  ASSERT_TRUE(row);
  EXPECT_FALSE(row->IsActiveSelf());
  int buttons = 0;
  for (int index = 0; index < row->ChildCount(); ++index) {
    const auto emoji = row->Child(index);
    const auto button = emoji->GetComponent<Button>();
    ASSERT_TRUE(emoji->GetComponent<Image>() && button) << emoji->Name().View();
    ASSERT_EQ(button->onClick.Bindings().size(), 1u) << emoji->Name().View();
    const std::optional<int64_t> sent = Parse::TryInt64(button->onClick.Bindings()[0].constant);
    ASSERT_TRUE(sent) << emoji->Name().View();
    const PlxOID item(*sent);
    EXPECT_EQ(item.ObjectType(), 6) << emoji->Name().View();
    EXPECT_EQ(item.ObjectNumber(), EmojiItemNumber(emoji->Name().View())) << emoji->Name().View();
    ++buttons;
  }
  EXPECT_EQ(buttons, 4);
}

}  // namespace
}  // namespace pelluna
