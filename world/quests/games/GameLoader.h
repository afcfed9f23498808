#pragma once

#include "client/shell/loaders/BuildingInteriorLoader.h"

namespace pelluna {

class GameStartUpData;

/// Loads a mini-game's building and starts the game in it.
class GameLoader final : public BuildingInteriorLoader {
 public:
  void LoadGame(const Ref<GameStartUpData>& startUpData);

 private:
  Promise<> AfterLoad(List<String> postLoadComponents) override;

  Ref<GameStartUpData> arcadeGameStartUpObj;
};

}  // namespace pelluna
