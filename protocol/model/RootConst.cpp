/*
 * Looks up the name and colour of an item quality index and the name of a store. Both rarity
 * lookups go through RarityOf, so a name and its colour come from the same row and share one range
 * check.
 */
#include "protocol/model/RootConst.h"

#include <iterator>

namespace pelluna {
namespace {

struct Rarity {
  const char* name;
  uint32_t rgb;
};

Rarity RarityOf(int index) {
  static constexpr Rarity kRarities[] = {
      {"Premium Item High", 0xFFCCFF},  {"Premium Item Medium", 0xA035B3},  {"Premium Item Low", 0x4A35B2},
      {"Prize Item High", 0xFFF2B3},    {"Prize Item Medium", 0xF7A501},    {"Prize Item Low", 0xF75232},
      {"PibbCash Item High", 0xB2FF0A}, {"PibbCash Item Medium", 0x55B300}, {"PibbCash Item Low", 0x006C82},
      {"Regular Food Item", 0x633915},  {"Prize Food Item", 0xC49F7A},      {"Basic Prize", 0xB70808},
  };
  // Indexes start at 1: 1 reads row 0 and 12 reads row 11, while 0 or 13 gets the fallback. Its
  // name is "" and not null because the caller builds a std::string from it.
  return index >= 1 && index <= std::ssize(kRarities) ? kRarities[index - 1] : Rarity{"", 0};
}

}  // namespace

std::string RootConst::GetItemQualityIndexRarity(int index) { return RarityOf(index).name; }

Color RootConst::GetItemQualityIndexRarityColor(int index) {
  // Picks one byte of 0xRRGGBB and scales it to 0..1. Index 2 is 0xA035B3, so red is 160 / 255,
  // about 0.63, green 53 / 255, about 0.21, and blue 179 / 255, about 0.70.
  const auto channel = [rgb = RarityOf(index).rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
  // Alpha is fixed at 1, so an index out of range gives opaque black, not a transparent colour.
  return {channel(16), channel(8), channel(0), 1};
}

std::string RootConst::GetStoreName(int64_t objectNumber) {
  switch (objectNumber) {
    case 9220596: return "ZMart";
    case 9294348: return "JoltysPrizeBooth";
    case 9294532: return "MrPuddlesPrizeBooth";
    case 9307114: return "MsCrumblesPetStore";
    case 9530405: return "ShowroomStore";
    case 9596267: return "CribStore";
    default: return std::to_string(objectNumber);
  }
}

}  // namespace pelluna
