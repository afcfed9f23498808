#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/homes/PlxPlayerMaze.h"

namespace pelluna {

template <class T>
class ICollectionManager;

/// The summary of one player's home: its owner and its properties.
class PlxPlayerHome : public PlxTransportObject {
 public:
  PlxOID defaultPlayerMazeID;
  String playerName;
  bool acceptVisitors = false;
  bool tradingAllowed = false;
  PlxOID playerID;
  List<Ref<PlxPlayerMaze>> playerMazes;
  int playerAvatarCount = 0;

  /// The properties as received, until InitializeMazes has been called.
  List<Ref<PlxPlayerMaze>> Properties() const;
  /// The property being shown.
  const Ref<PlxPlayerMaze>& CurrrentPlayerMaze() const { return currentPlayerMaze; }
  /// Lets go of the pets of the property that was shown before.
  void SetCurrrentPlayerMaze(Ref<PlxPlayerMaze> property);

  void InitializeMazes();
  void AddProperty(Ref<PlxPlayerMaze> newProperty);
  /// Rejects an id that is not one of the properties.
  Promise<Ref<PlxPlayerMaze>> UpdatePropertyName(PlxOID playerMazeId, String newName);
  void Cleanup();

  void Fields(Wire& wire) override;

 private:
  Ref<PlxPlayerMaze> currentPlayerMaze;
  Ref<ICollectionManager<PlxPlayerMaze>> propertyCollection;
};

}  // namespace pelluna
