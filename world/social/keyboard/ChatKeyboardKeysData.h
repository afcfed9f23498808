#pragma once

#include <array>
#include <vector>

#include "core/text/String.h"
#include "world/social/keyboard/ChatKeyboardKeyType.h"

namespace pelluna {

/// One key of a keyboard layout: what it types in each state, or the icon that it shows.
struct ChatKeyboardKeyData {
  /// A key that types.
  static ChatKeyboardKeyData Character(String normal, String shifted, String symbol, float width,
                                       std::array<float, 4> color);
  /// "shift", "backspace", "symbols" or "emoji".
  static ChatKeyboardKeyData Icon(String spriteName, float width, std::array<float, 4> color);
  static ChatKeyboardKeyData Spacer(float width);

  ChatKeyboardKeyType type = ChatKeyboardKeyType::Blank;
  String normalString;
  String shiftedString;
  String symbolString;
  String spriteName;
  float width = 0;
  std::array<float, 4> color{};
};

struct ChatKeyboardRowData {
  std::vector<ChatKeyboardKeyData> keys;
};

/// The built-in layouts of the chat keyboard: five rows, the top one first.
struct ChatKeyboardKeysData {
  static ChatKeyboardKeysData Option1();
  static ChatKeyboardKeysData Option2();
  static ChatKeyboardKeysData Option3();

  std::vector<ChatKeyboardRowData> rows;
};

}  // namespace pelluna
