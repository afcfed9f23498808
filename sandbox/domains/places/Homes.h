#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxMazePiece.h"
#include "sandbox/server/Handler.h"

namespace pelluna {

class PlxPlayerItem;

}  // namespace pelluna

namespace pelluna::sandbox {

/// The look of a property, with what a new one comes with.
struct HomeTheme : PlxHomeTheme {
  List<Ref<PlxMazePiece>> pieces;
  /// Rooms, doors and furniture: each with its template, ordinal and position.
  List<Ref<PlxPlayerItem>> furnishings;
};

extern const Section<HomeTheme> kHomeThemes;

/// A player's properties. The first is the one that visitors land in.
struct Home : PlxTransportObject {
  static constexpr const char* kName = "home";
  List<Ref<PlxPlayerMaze>> properties;

  /// Refuses the call when the player has no such property.
  Ref<PlxPlayerMaze> Property(PlxOID id) const { return Require(WithId(properties, id), PlxUserAC::MAZE_INVALID); }

  void Fields(Wire& wire) override { wire(properties); }
};

Ref<PlxPlayerMaze> GiveProperty(Sandbox& sandbox, PlxOID player, const HomeTheme& theme);
/// What a client needs to enter a player's home, as the viewer is to see it.
Ref<PlxPlayerHome> DescribeHome(Sandbox& sandbox, PlxOID owner, PlxOID viewer);

/// Entries of `item`, `ordinal`, `at`, `turn` or `rotation`, `state`, and more of them under `carries`.
List<Ref<PlxPlayerItem>> ReadFurnishings(const Entry& list);
/// Gives the player these items, placed in a property or on an item.
void Furnish(Sandbox& sandbox, PlxOID player, PlxOID holder, const List<Ref<PlxPlayerItem>>& furnishings);

}  // namespace pelluna::sandbox
