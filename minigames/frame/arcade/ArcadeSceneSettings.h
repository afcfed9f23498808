#pragma once

#include "client/session/settings/SceneSettings.h"

namespace pelluna {

/// The settings of a game's building.
struct ArcadeSceneSettings : SceneSettings {
  String description;
  String instructions;
  /// "puzzle", "action" or "casual"; any other keeps the game out of the rows.
  String category;
  int players = 0;
  /// 1 when the game takes no tokens.
  int tokenBlocked = 0;

  void Fields(JsonFields& json) override {
    SceneSettings::Fields(json);
    json("description", description)("instructions", instructions)("category", category)("players", players)(
        "tokenBlocked", tokenBlocked);
  }
};

}  // namespace pelluna
