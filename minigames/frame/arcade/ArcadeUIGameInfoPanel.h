/*
 * Joins a dialog, a guidance target and the launch of a game. SetData starts the loading of the
 * game's quests, OnGameDataLoaded receives the result, and the play buttons inside the panel find
 * it among their parents to call OnPlay or OnTokenPlay.
 */
#pragma once

#include "client/account/guidance/IDestination.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "minigames/frame/arcade/ArcadeBuildingGameListController.h"

namespace pelluna {

class ArcadeListItem;
class GameStartUpData;
class Label;
class RawPicture;
class ScrollView;

/// Tells about one game, and starts it.
class ArcadeUIGameInfoPanel : public OkCancelUIScript, public IDestination {
 public:
  static void Describe(Type<ArcadeUIGameInfoPanel>& type);

  // Meant for one call per panel: each call adds another list component, while only the first
  // report is used.
  void SetData(const ArcadeListItem& arcadeItem);
  /// Rejected when the game cannot be started.
  Promise<> OnPlay(Weak<GameQuestController> controller, bool isTokenPlay);
  Promise<> OnTokenPlay(Weak<GameQuestController> controller);
  void OnCancel() override;

  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> current) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> press) override;

 private:
  using Controllers = ArcadeBuildingGameListController::Controllers;

  void ShowPicture(const Ref<PlxAsset>& asset, const Weak<RawPicture>& place);
  void OnGameDataLoaded(QuestController::QuestItems gameData, Controllers loaded);
  static Ref<GameStartUpData> StartUpFor(const Weak<GameQuestController>& controller);

  Weak<RawPicture> logo;
  Weak<RawPicture> instructionsImage;
  Weak<Label> description;
  Weak<Label> instructionsDetails;
  Weak<Label> playsLeft;
  /// Holds the play buttons in its content.
  Weak<ScrollView> buttons;
  Weak<SceneObject> gameOfTheDay;
  Weak<Label> gotdAmount;

  // Empty until the statistics arrive; OnCancel destroys what is in it.
  Controllers controllers;
  // With no plays left, disables the buttons instead of offering tokens.
  bool tokenBlocked = false;
  // Set by the first report of statistics.
  bool initialized = false;
};

}  // namespace pelluna
