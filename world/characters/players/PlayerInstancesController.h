#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "core/object/Event.h"
#include "world/social/chat/EarlyChatLines.h"

namespace pelluna {

class IPetBehaviour;
class OtherPlayerServices;
class PlayerAvatarController;
class PlayerController;
struct PlxAddPlayerNotifyRequest;
class PlxPlayerAvatar;
struct PlxRemovePlayerNotifyRequest;

/// Keeps one object for each player who is present in the location, and is the way to every pet in the world.
class PlayerInstancesController : public NodeController {
 public:
  using Pets = List<Ref<PlxPlayerAvatar>>;

  /// The profiles of the others. Made when the parent controller is set.
  Ref<OtherPlayerServices> otherPlayerServices;
  /// A player has come into the location or left it, by their id: windows that show who is here follow it.
  Event<PlxOID> OnPresenceChanged;

  // These give none when there is no location, no session or no such player.
  static Weak<PlayerInstancesController> Instance();
  static Weak<PlayerController> GetPlayerController(PlxOID playerId);
  /// The signed-in player's active pet.
  static Weak<PlayerAvatarController> CurrentPlayerAvatar();
  static Weak<PlayerAvatarController> GetOtherPlayerCurrentAvatar(PlxOID playerId);

  /// Walks the player's current pet a pet's width aside when `placed`, its behaviour, has been put inside another
  /// player's pet: where it lands, where it is put at once, where it gets off a seat, or where a walk ends. The place
  /// is chosen without regard to who stands there, so the others could not tap it; those who stood there first stay
  /// put.
  static void StepOffOthers(const Weak<IPetBehaviour>& placed);
  /// Another player's pet, by its owner.
  struct StandingPet {
    PlxOID owner;
    Vector3 position;
  };
  /// Where a pet that stands at `from` can go for a step towards `to`: `to`, the walkable spot nearest to it, or none.
  using StepTo = std::function<std::optional<Vector3>(Vector3 from, Vector3 to)>;
  /// Where the pet of `self` that stands at `here` walks to so as to stand clear of `others`: none when it stands
  /// clear already, or when no spot near enough is that `walkable` gives. Of those on one spot, each owner's id gives
  /// the side that its pet tries first, so that those put down there together part.
  static std::optional<Vector3> StepAsideFrom(PlxOID self, Vector3 here, const std::vector<StandingPet>& others,
                                              const StepTo& walkable);
  /// On the navigation mesh, by a way not much longer than the step.
  static std::optional<Vector3> WalkableStep(Vector3 from, Vector3 to);

  /// Stores where the active pet stands, if the player is at home. Otherwise yields none.
  static Promise<Ref<PlxPlayerAvatar>> SaveCurrentAvatarPosition(bool save);

  /// Also begins to follow the comings and goings.
  void SetParentController(const Weak<BaseController>& value) override;

  Promise<> AddPlayer(Ref<PlxAddPlayerNotifyRequest> arrival, bool fromInterestList);
  /// Is rejected when the player's profile cannot be had, or the player has left before it arrives.
  Promise<Weak<PlayerController>> CreatePlayer(PlxOID playerId, int64_t version);
  void RemovePlayer(const Ref<PlxRemovePlayerNotifyRequest>& departure);

  /// Shows pets at their stored places.
  Promise<> AddInactiveAvatars(PlxOID playerId, Pets pets, bool includingCurrent);
  void RemoveInactiveAvatars(PlxOID playerId, PlxOID currentPetId, const Pets& pets);
  /// What the player said in public while the current pet was still being built, for that pet to say now.
  List<String> TakeEarlyChatLines(PlxOID playerId);
  /// Where another player sent a pet, and the seats that it took or left, while the pet was still being built, in
  /// the order that they came, for the pet to follow now; none are held for it afterwards.
  std::vector<Ref<PlxClientNotify>> TakeEarlyMoves(PlxOID petId);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Weak<PlayerController> ControllerOf(PlxOID playerId);
  void OnAddPlayer(Ref<PlxClientNotify> push);
  void OnRemovePlayer(Ref<PlxClientNotify> push);
  void OnInterestList(Ref<PlxClientNotify> push);
  void OnChat(Ref<PlxClientNotify> push);
  void OnMove(Ref<PlxClientNotify> push);
  void OnSeat(Ref<PlxClientNotify> push);
  void HoldEarly(PlxOID owner, PlxOID petId, const Ref<PlxClientNotify>& push);
  void ForgetEarlyMoves(PlxOID playerId);
  void RemoveIfHere(const Ref<PlxRemovePlayerNotifyRequest>& departure);
  void OtherPlayer_OnCurrentAvatarChanged(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet);

  EarlyChatLines earlyChatLines;
  struct EarlyMoves {
    PlxOID owner;
    std::vector<Ref<PlxClientNotify>> pushes;
  };
  /// By pet: each is sent once, so those that came before the pet stood are what it has still to do.
  std::map<PlxOID, EarlyMoves> earlyMoves;
  /// Where the player's pet last stepped aside to, and how many steps it has taken in a row, each from where the one
  /// before ended, inside another pet again.
  std::optional<Vector3> lastStepAside;
  int stepsAsideInARow = 0;
};

}  // namespace pelluna
