/*
 * Writes and reads the small JSON text that goes with a press in a room. Reading gives either a
 * whole message or none: a member that is absent or null stays 0, and one bad value rejects the
 * text.
 */
#include "minigames/buttonsmash/rules/RoomText.h"

#include "core/data/Json.h"
#include "core/diagnostics/Error.h"
#include "core/math/Random.h"
#include "core/text/Parse.h"

namespace pelluna::ButtonSmash {
namespace {

/// A whole number, or a text that is only one.
std::optional<int> WholeNumber(const Json& value) {
  if (value.GetKind() == Json::Kind::Integer) return value.AsInt();
  // A quoted number counts too, as WriteRoomText puts its number in quotes: "2" reads as 2.
  if (value.IsText()) return Parse::TryInt(value.AsString().View());
  return std::nullopt;
}

}  // namespace

String WriteRoomText(Random& random) {
  return String("{ \"clicks\":\"") + String(std::to_string(random.Range(0, 3))) + "\"}";
}

std::optional<ButtonSmashMessageClass> ReadRoomText(const String& text) {
  Json json;
  try {
    json = Json::Parse(text.View());
  } catch (const FormatError&) {
    return std::nullopt;
  }
  if (!json.IsObject()) return std::nullopt;
  ButtonSmashMessageClass message;
  for (const auto& [key, target] : {std::pair{"clicks", &message.clicks}, std::pair{"score", &message.score}}) {
    const Json* member = json.Find(key);
    if (!member || member->IsNull()) continue;
    const auto number = WholeNumber(*member);
    if (!number) return std::nullopt;
    *target = *number;
  }
  return message;
}

}  // namespace pelluna::ButtonSmash
