#pragma once

#include "client/shell/widgets/CursorOver.h"
#include "core/collections/List.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class AudioSource;
class PlacedItemController;
class PlxPlayerItem;

/// The base of behaviours whose look follows an item's state on the server. The owner's click asks for another state,
/// and the look changes, for owner and visitors alike, when the answer comes.
class PlacedItemStateController : public CursorOver, public PointerUpHandler {
 public:
  /// The state that was applied last.
  int CurrentState() const { return currentState; }
  /// False while the state that the item had at the start is applied.
  bool IsInitialzied() const { return initialized; }

  void Start() override;
  void OnDestroy() override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;

 protected:
  using Sounds = List<Weak<AudioSource>>;

  /// CurrentState is still the previous one.
  virtual void PlacedItemStateController_OnStateChanged(int state) = 0;
  /// The owner has clicked.
  virtual void OnPointerUp() = 0;
  void SetState(int state);
  /// Plays nothing at the start.
  void PlayAudioList(const Sounds& sounds) const;
  static void StopAudioList(const Sounds& sounds);

 private:
  bool MayChange() const;
  void PlayerItem_OnStatusChanged(int oldStatus, int newStatus);

  Ref<PlxPlayerItem> playerItem;
  Weak<PlacedItemController> controller;
  int currentState = 0;
  bool initialized = false;
};

}  // namespace pelluna
