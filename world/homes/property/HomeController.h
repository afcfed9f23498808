#pragma once

#include <functional>
#include <optional>

#include "client/shell/places/SceneController.h"
#include "core/math/Bounds.h"
#include "core/object/Event.h"
#include "world/homes/editing/MapMode.h"

namespace pelluna {

class FloorController;
class HomeTheme;
struct PlxOIDIntPair;
class PlxPlayerAvatar;
class PlxPlayerHome;
class PlxPlayerItem;
class PlxPlayerMaze;

/// The scene controller of a home. It builds the property that the player lands in and answers for it.
class HomeController : public SceneController {
 public:
  using Pets = List<Ref<PlxPlayerAvatar>>;

  /// What stands between a property and its next room.
  struct AvatarNeeds {
    /// The pets that the home needs for a larger yard.
    int requiredAvatars = 0;
    /// Whether the yard has space for another room.
    bool roomToGrow = false;
    /// Whether the property is as large as any can be.
    bool cannotGrow = false;
  };

  static void Describe(Type<HomeController>& type);
  /// Numbers the properties by age, and along the street with the oldest in the middle.
  static void AssignOrdinals(List<Ref<PlxPlayerMaze>> properties);
  static AvatarNeeds NeedsOf(int pets, int acquisitionOrdinal, int rooms);

  void Start() override;
  void OnDestroy() override;

  const Ref<PlxPlayerHome>& PlayerHome() const { return playerHome; }
  void SetPlayerHome(Ref<PlxPlayerHome> home);
  Ref<PlxPlayerMaze> CurrentPlayerMaze() const;

  /// Resolves when the landing has been handed on. Set the home and the landing first.
  Promise<> BuildHome();
  /// Makes the tile at that position the current one.
  Promise<Weak<HomeTheme>> SetActiveHomeTheme(Ref<PlxPlayerMaze> property, Vector3 position,
                                              Ref<PlxPlayerAvatar> switchTo);
  /// Goes to where another of the player's pets stands.
  Promise<> SwitchActiveHomeTheme(Ref<PlxPlayerAvatar> newPlayerAvatar, bool saveAvatarPosition);

  /// None for a property that is not built.
  Weak<HomeTheme> GetHomeTheme(PlxOID playerMazeId) const;
  Weak<HomeTheme> CurrentHomeTheme() const;

  // Of the current property.
  bool GetLoadingStatus() const;
  Weak<FloorController> CurrentFloor() const;
  Vector3 GetCurrentTileCenter() const;
  std::optional<Bounds> FindEmptySpace(int length, int width) const;
  Vector3 GetMapAnchorPosition() const;
  void SetActiveUI(bool active, bool mapMode, MapMode::Mode state, const Weak<BabyAtHomeRecipient>& recipient);
  /// The placed items that no pet occupies, `excludeAvatar` apart.
  List<Ref<PlxPlayerItem>> GetEmptyItems(const std::function<bool(const Ref<PlxPlayerItem>&)>& filter,
                                         const Ref<PlxPlayerAvatar>& excludeAvatar) const;

  void NotifyLoadingStatus(bool status, PlxOID yardId);
  AvatarNeeds GetAvatarNeeds(const Ref<PlxPlayerMaze>& yard) const;
  /// The pets that belong in a property. Those that stand off its plot are moved onto it.
  Promise<Pets> SelectMazeAvatars(Pets playerAvatars, Ref<PlxPlayerMaze> playerMaze, Weak<HomeTheme> parent);
  void OnLowMemory();

  Vector3 landingPosition;
  Quaternion landingRotation;
  /// None means the default property.
  PlxOID landingPlayerMaze;
  /// The item that the pet lands on, and the seat.
  Ref<PlxOIDIntPair> landingParent;
  /// A placed item whose position takes the place of `landingPosition`.
  PlxOID landingObjectId;

  /// True while the current property's tiles load.
  Event<bool> OnLoadingStatusChanged;

 protected:
  void OnStart() override {}

 private:
  Ref<PlxPlayerMaze> FindLandingYard(PlxOID id) const;
  Promise<> BuildYard(Ref<PlxPlayerMaze> property);
  void FinalizeBuild(const Ref<PlxPlayerMaze>& property);
  void MoveToSpawnPoint(const Ref<PlxPlayerAvatar>& pet, const Weak<HomeTheme>& property);
  void OnPlayerInstantiated(Weak<SceneObject> pet);
  void DisplayUnplacedBabies(Pets pets);
  void OnAddObjectNotify(Ref<PlxClientNotify> notify);

  Ref<PlxPlayerHome> playerHome;
};

}  // namespace pelluna
