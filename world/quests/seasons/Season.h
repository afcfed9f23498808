/*
 * Declares a tile that is at once a quest view, filled through Initialize, and a destination that
 * guidance can find and open. Both roles rest on the one season controller it holds.
 */
#pragma once

#include "client/account/guidance/IDestination.h"
#include "client/services/collection/CollectionServiceBase.h"
#include "client/shell/nodes/IQuestView.h"
#include "protocol/components/BaseController.h"
#include "world/quests/seasons/SeasonQuestController.h"

namespace pelluna {

class Button;
class Label;
class RawPicture;

/// A season's tile in the season list: its picture, the player's points, a marker while something can be claimed,
/// and the button that opens the season.
class Season : public BaseController, public IQuestView, public IDestination {
 public:
  static constexpr const char* kDialog = "UI/Controls/Seasons/SeasonsUI";
  static constexpr float kFlyDelay = 0.3f;
  // The height gained points fly from; only the x comes from the award object's own position.
  static constexpr float kFlyHeight = 250;

  static void Describe(Type<Season>& type);

  // A controller of another kind leaves the tile unbound, and clicks then do nothing. The isNew
  // flag is not used.
  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { return questController; }
  void OnClick();
  bool DestinationFound(const Ref<Destination>& destination) override;
  Routine Execute(List<Ref<Destination>> path, Ref<Destination> destination) override;
  Routine Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent> pointerData) override;

  void OnDestroy() override;

 private:
  void OnLevelsAvailable(SeasonQuestController::Levels levels);
  void OnDataUpdated();
  void OnCompleted(Ref<PlxPlayerQuest> playerQuest);
  void OnClosed(AwardList awards, Ref<PlxPlayerQuest> playerQuest);
  void RefreshClaimMarker();
  int ShownPoints() const;

  Weak<RawPicture> image;
  Weak<SceneObject> claim;
  Weak<Label> level;
  Weak<Button> button;
  Weak<SceneObject> seasonOver;
  // Carries the HEHAwardController that animates gained points; without it only the label changes.
  Weak<SceneObject> pointsAward;
  // Empty until Initialize binds a season. The event handlers rely on it being set, since they are
  // subscribed only after that.
  Weak<SeasonQuestController> questController;
};

}  // namespace pelluna
