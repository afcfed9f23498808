/*
 * Translates between layer numbers and names by scanning one table, so an entry added there works
 * in both directions.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace pelluna {
namespace {

constexpr std::pair<int, std::string_view> kNames[] = {
    {Layer::kDefault, "Default"},
    {Layer::kIgnoreRays, "IgnoreRays"},
    {Layer::kWater, "Water"},
    {Layer::kUI, "UI"},
    {Layer::kItems, "Items"},
    {Layer::kGround, "Ground"},
    {Layer::kPets, "Pets"},
    {Layer::kDebris, "Debris"},
    {Layer::kWalls, "Walls"},
    {Layer::kLargeItems, "LargeItems"},
    {Layer::kDropTargets, "DropTargets"},
    {Layer::kPlayer, "Player"},
    {Layer::kNpc, "NPC"},
    {Layer::kBabies, "Babies"},
    {Layer::kMap, "Map"},
    {Layer::kCameraCollider, "CameraCollider"},
    {Layer::kInWorldUI, "InWorldUI"},
};

}  // namespace

int Layer::FromName(std::string_view name) {
  // `std::tolower` is undefined for negative values other than EOF, which a plain char could pass.
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const auto& [layer, known] : kNames) {
    // Both ends are given, so lengths must agree: "ui" finds kUI, but "Item" does not find
    // "Items".
    if (std::equal(name.begin(), name.end(), known.begin(), known.end(), sameLetter)) return layer;
  }
  return -1;
}

std::string_view Layer::Name(int layer) {
  for (const auto& [known, name] : kNames) {
    // The view is of a string literal and stays valid for the whole run.
    if (known == layer) return name;
  }
  return {};
}

}  // namespace pelluna
