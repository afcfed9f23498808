#pragma once

#include "core/collections/List.h"
#include "world/homes/objects/PlacedItemStateController.h"

namespace pelluna {

class Animator;
class Texture;

/// Plays the song that its state names; 0 is off. A click goes on to the next.
class RadioItem : public PlacedItemStateController {
 public:
  static void Describe(Type<RadioItem>& type);

  void OnDestroy() override;

 protected:
  void PlacedItemStateController_OnStateChanged(int state) override;
  using PlacedItemStateController::OnPointerUp;
  void OnPointerUp() override { SetState(CurrentState() < songList.Count() ? CurrentState() + 1 : 0); }

 private:
  /// None puts the glow out.
  void SetEmissionMap(const Ref<Texture>& texture) const;
  void PlaySongListItem(int songIndex) const;
  void StopSounds() const { StopAudioList(songList); }

  Sounds songList;
  /// The glow that goes with each song.
  List<Ref<Texture>> buttonEmissionList;
  Weak<Animator> animator;
  List<Weak<SceneObject>> emittingObject;
};

}  // namespace pelluna
