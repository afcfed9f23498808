/*
 * Converts recorded deals and solutions between text and cards, and describes cards for the log.
 * The star-and-colon lines go through SplitAt, Fields and Number, which throw FormatError on a
 * malformed entry, so a parse gives the whole list or nothing. Winning deals use JSON instead, and
 * keep neither the open flag nor the mode.
 */
#include "minigames/solitaire/model/DealFiles.h"

#include <charconv>

#include <fmt/core.h>

#include "core/data/Json.h"
#include "core/diagnostics/Error.h"

namespace pelluna::Solitaire {
namespace {

// Empty pieces are kept: "1::2" gives "1", "" and "2", and an empty text gives one empty piece,
// which the parsers then refuse for its missing fields.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces{{}};
  for (const char c : text) {
    if (c == separator)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

int Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12a", " 12" and "+12" fail, as does a number too large for
  // an int; "-1" is accepted.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw FormatError("'{}' is not a whole number", text);
  return value;
}

std::vector<std::string> Fields(const std::string& piece, size_t count) {
  std::vector<std::string> fields = SplitAt(piece, ':');
  // Only too few fields fail; further ones are ignored by the callers.
  if (fields.size() < count) throw FormatError("'{}' has fewer than {} fields", piece, count);
  return fields;
}

}  // namespace

std::vector<Card> CalendarParser::DeckParse(const std::string& text) {
  std::vector<Card> cards;
  for (const std::string& piece : SplitAt(text, '*')) {
    const auto fields = Fields(piece, 4);
    cards.push_back(Card{Number(fields[0]), Number(fields[1]), Number(fields[2]), fields[3] == "1"});
  }
  return cards;
}

std::vector<ContractCommand> CalendarParser::SolutionCommandsParse(const std::string& text) {
  std::vector<ContractCommand> commands;
  for (const std::string& piece : SplitAt(text, '*')) {
    const auto fields = Fields(piece, 3);
    commands.push_back(
        ContractCommand{static_cast<ContractCommand::State>(Number(fields[0])), Number(fields[1]), Number(fields[2])});
  }
  return commands;
}

std::string CalendarParser::ConvertDeckToString(const std::vector<Card>& cards) {
  std::string text;
  for (const Card& card : cards)
    text += "*" + std::to_string(card.id) + ":" + std::to_string(card.rank) + ":" + std::to_string(card.suit) + ":" +
            (card.opened ? "1" : "0");
  // Each entry was written with a leading "*", which is cut off here; `substr(1)` on an empty
  // string would throw.
  return text.empty() ? text : text.substr(1);
}

std::string CalendarParser::ConvertSolutionToString(const std::vector<ContractCommand>& commands) {
  std::string text;
  for (const ContractCommand& command : commands)
    text += "*" + std::to_string(static_cast<int>(command.action)) + ":" + std::to_string(command.idFrom) + ":" +
            std::to_string(command.idTo);
  return text.empty() ? text : text.substr(1);
}

// The cards come out face down. They are added after those already held, so loading twice into one
// object gives both deals.
void DataWinningMode::LoadData(const std::string& text) {
  const Json json = Json::Parse(text);
  if (!json.IsObject() || !json.Has("private_ad") || !json["private_ad"].IsArray())
    throw FormatError("A winning deal is an object with the list \"private_ad\"");
  for (const Json& item : json["private_ad"].Items())
    cards.push_back(Card{item["id"].AsInt(), item["rank"].AsInt(), item["suit"].AsInt(), false});
}

std::string DataWinningMode::SaveData() const {
  Json list = Json::Array();
  for (const Card& card : cards) {
    Json item = Json::Object();
    item.Set("id", card.id);
    item.Set("rank", card.rank);
    item.Set("suit", card.suit);
    list.Add(std::move(item));
  }
  Json wrapper = Json::Object();
  wrapper.Set("private_ad", std::move(list));
  return wrapper.ToString();
}

std::string IDebugCardInfo::ToString() const {
  // The first name is blank because ranks count from 1. A value outside a table is printed as its
  // number instead of being read past the end.
  static const char* const ranks[] = {"",      "Ace",   "Two",  "Three", "Four", "Five", "Six",
                                      "Seven", "Eight", "Nine", "Ten",   "Jack", "Quen", "King"};
  static const char* const suits[] = {"Diamonds", "Heart", "Clubs", "Spades"};
  static const char* const zones[] = {"Deck", "Foundation", "Tableu"};
  const auto name = [](const char* const* names, int count, int value) {
    return value >= 0 && value < count ? std::string(names[value]) : std::to_string(value);
  };
  return fmt::format("Card Id: {} Open: {} Rank: {} Suit: {} Zone: {} ZoneIndex: {} InStackIndex: {}", id,
                     isOpen ? "True" : "False", name(ranks, 14, static_cast<int>(rank)),
                     name(suits, 4, static_cast<int>(suit)), name(zones, 3, static_cast<int>(zone)), zoneIndex,
                     cardIndexInStack);
}

std::vector<IDebugCardInfo> IDebugCardInfo::OfDeck(const std::vector<Card>& cards) {
  std::vector<IDebugCardInfo> infos;
  int pile = 0, inPile = 0, inDeck = 0;
  for (const Card& card : cards) {
    IDebugCardInfo info{card.id, card.opened, static_cast<Rank>(card.rank), static_cast<Suit>(card.suit)};
    if (pile < 7) {
      info.zone = Zone::Tableu;
      info.zoneIndex = pile;
      info.cardIndexInStack = inPile;
      // Pile p takes p + 1 cards: card 0 goes to pile 0, cards 1 and 2 to pile 1, cards 3 to 5 to
      // pile 2. After 28 cards the rest keep the default deck zone and are numbered from 0.
      if (++inPile > pile) {
        ++pile;
        inPile = 0;
      }
    } else {
      info.cardIndexInStack = inDeck++;
    }
    infos.push_back(info);
  }
  return infos;
}

// "3_Data_12" gives 3; a name without "_" is read whole and must be a number.
int DataWinningMode::LayoutOfName(const std::string& name) { return Number(name.substr(0, name.find('_'))); }

}  // namespace pelluna::Solitaire
