#pragma once

#include <optional>

#include "core/text/String.h"

namespace pelluna {
class Random;
}

namespace pelluna::ButtonSmash {

/// What a press tells the other players in the room.
struct ButtonSmashMessageClass {
  int clicks = 0;
  int score = 0;

  bool operator==(const ButtonSmashMessageClass&) const = default;
};

/// The room text, `{ "clicks":"N"}` with N drawn from 0, 1 and 2.
String WriteRoomText(Random& random);
/// None when the text is not a JSON object whose members, where present, are whole numbers or texts of them.
std::optional<ButtonSmashMessageClass> ReadRoomText(const String& text);

}  // namespace pelluna::ButtonSmash
