/*
 * Builds the key layouts as plain data, which ChatKeyboardKey::Setup turns into visible keys one
 * by one. Each option takes the four rows from CommonRows at its own key width and adds a fifth
 * row with Shift, the space bar and Emoji between spacers. Character, Icon and Spacer make the
 * single keys and decide their type.
 */
#include "world/social/keyboard/ChatKeyboardKeysData.h"

namespace pelluna {
namespace {

// Colours are passed to Color in this order of components and tint the key's background, not its
// label or icon.
constexpr std::array<float, 4> kCharacterColor{0.223f, 0.211f, 0.196f, 1};
constexpr std::array<float, 4> kIconColor{0.133f, 0.125f, 0.129f, 1};

struct Texts {
  const char* normal;
  const char* shifted;
  const char* symbol;
};

/// Rows 1 to 4, which all layouts share; the Backspace key ends the first.
ChatKeyboardKeysData CommonRows(float keyWidth, float backspaceWidth) {
  // Each entry gives the normal, shifted and symbol text in that order. Every text is one
  // character long, which VirtualKeyboard::InputKey relies on when it moves the caret.
  static const std::vector<std::vector<Texts>> rows = {
      {{"!", "!", "!"},
       {"'", "'", "'"},
       {"\"", "\"", "\""},
       {"&", "&", "$"},
       {":", ":", "%"},
       {";", ";", "^"},
       {"-", "-", "&"},
       {"(", "(", "*"},
       {")", ")", "("},
       {"`", "`", ")"}},
      {{"q", "Q", "!"},
       {"w", "W", "@"},
       {"e", "E", "#"},
       {"r", "R", "$"},
       {"t", "T", "%"},
       {"y", "Y", "^"},
       {"u", "U", "&"},
       {"i", "I", "*"},
       {"o", "O", "("},
       {"p", "P", ")"}},
      {{"a", "A", "+"},
       {"s", "S", "*"},
       {"d", "D", "/"},
       {"f", "F", "="},
       {"g", "G", "\\"},
       {"h", "H", "_"},
       {"j", "J", "'"},
       {"k", "K", "\""},
       {"l", "L", "`"}},
      {{"z", "Z", "-"},
       {"x", "X", "'"},
       {"c", "C", "\""},
       {"v", "V", ":"},
       {"b", "B", ";"},
       {"n", "N", ","},
       {"m", "M", "|"},
       {",", ",", "<"},
       {".", ".", ">"},
       {"?", "?", ")"}},
  };
  ChatKeyboardKeysData layout;
  for (const auto& row : rows) {
    ChatKeyboardRowData keys;
    for (const Texts& texts : row) {
      keys.keys.push_back(
          ChatKeyboardKeyData::Character(texts.normal, texts.shifted, texts.symbol, keyWidth, kCharacterColor));
    }
    layout.rows.push_back(std::move(keys));
  }
  // Added after the loop, since rows[0] does not exist before it.
  layout.rows[0].keys.push_back(ChatKeyboardKeyData::Icon("backspace", backspaceWidth, kIconColor));
  return layout;
}

// The same text in all three states, so the space bar types a space whatever the keyboard shows.
ChatKeyboardKeyData Space(float width) { return ChatKeyboardKeyData::Character(" ", " ", " ", width, kCharacterColor); }

}  // namespace

ChatKeyboardKeyData ChatKeyboardKeyData::Character(String normal, String shifted, String symbol, float width,
                                                   std::array<float, 4> color) {
  ChatKeyboardKeyData key;
  key.type = ChatKeyboardKeyType::String;
  key.normalString = std::move(normal);
  key.shiftedString = std::move(shifted);
  key.symbolString = std::move(symbol);
  key.width = width;
  key.color = color;
  return key;
}

ChatKeyboardKeyData ChatKeyboardKeyData::Icon(String spriteName, float width, std::array<float, 4> color) {
  ChatKeyboardKeyData key;
  // The type has to be read from the name before the name is moved away below. A name other than
  // the first three gives an Emoji key.
  key.type = spriteName == "shift"       ? ChatKeyboardKeyType::Shift
             : spriteName == "backspace" ? ChatKeyboardKeyType::Backspace
             : spriteName == "symbols"   ? ChatKeyboardKeyType::Symbols
                                         : ChatKeyboardKeyType::Emoji;
  key.spriteName = std::move(spriteName);
  key.width = width;
  key.color = color;
  return key;
}

ChatKeyboardKeyData ChatKeyboardKeyData::Spacer(float width) {
  // Type and colour keep their defaults, so the key is Blank and each colour component is 0; only
  // its width counts.
  ChatKeyboardKeyData key;
  key.width = width;
  return key;
}

ChatKeyboardKeysData ChatKeyboardKeysData::Option1() {
  // Shift and Backspace are 1.05 keys wide and the space bar 8.4: with 72 that gives 75.6 and
  // 604.8.
  ChatKeyboardKeysData layout = CommonRows(72, 75.6f);
  layout.rows.push_back(
      {{ChatKeyboardKeyData::Icon("shift", 75.6f, kIconColor), ChatKeyboardKeyData::Spacer(43.8f), Space(604.8f),
        ChatKeyboardKeyData::Spacer(47.4f), ChatKeyboardKeyData::Icon("emoji", 72, kIconColor)}});
  return layout;
}

ChatKeyboardKeysData ChatKeyboardKeysData::Option2() {
  // The same proportions at a width of 70 give 73.5 and 588, but here a spacer comes before Shift.
  ChatKeyboardKeysData layout = CommonRows(70, 73.5f);
  layout.rows.push_back(
      {{ChatKeyboardKeyData::Spacer(48.75f), ChatKeyboardKeyData::Icon("shift", 73.5f, kIconColor), Space(588),
        ChatKeyboardKeyData::Spacer(52.25f), ChatKeyboardKeyData::Icon("emoji", 70, kIconColor)}});
  return layout;
}

ChatKeyboardKeysData ChatKeyboardKeysData::Option3() {
  ChatKeyboardKeysData layout = CommonRows(70, 73.5f);
  // Differs from Option2 only in its spacers, which are 70 and 73.5 wide and so match the Emoji
  // and Shift keys.
  layout.rows.push_back(
      {{ChatKeyboardKeyData::Spacer(70), ChatKeyboardKeyData::Icon("shift", 73.5f, kIconColor), Space(588),
        ChatKeyboardKeyData::Spacer(73.5f), ChatKeyboardKeyData::Icon("emoji", 70, kIconColor)}});
  return layout;
}

}  // namespace pelluna
