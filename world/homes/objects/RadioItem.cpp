/*
 * Turns the item's state into a song, a glow and an animator trigger. States 1 to 4 play, and any
 * other value switches everything off. The base calls in at the start and on each change.
 */
#include "world/homes/objects/RadioItem.h"
#include "engine/audio/AudioSource.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace pelluna {
namespace {

constexpr int kMostSongs = 4;

}  // namespace

PELLUNA_COMPONENT(RadioItem);

void RadioItem::Describe(Type<RadioItem>& type) {
  using Self = RadioItem;
  type.Field("songList", &Self::songList).Field("buttonEmissionList", &Self::buttonEmissionList);
  type.Field("animator", &Self::animator).Field("emittingObject", &Self::emittingObject);
}

void RadioItem::OnDestroy() {
  // Unsubscribes first, so that no state change can start a song after the sounds are stopped.
  PlacedItemStateController::OnDestroy();
  StopSounds();
}

void RadioItem::PlacedItemStateController_OnStateChanged(int state) {
  if (state < 1 || state > kMostSongs) {
    SetEmissionMap(nullptr);
    if (animator) animator->SetTrigger("OffTrigger");
    return StopSounds();
  }
  // State 3 uses index 2 in both lists but fires "Song3Trigger". If the glow list is too short,
  // the previous glow stays.
  if (buttonEmissionList.HasIndex(state - 1)) SetEmissionMap(buttonEmissionList[state - 1]);
  PlaySongListItem(state - 1);
  if (animator) animator->SetTrigger(fmt::format("Song{}Trigger", state));
}

void RadioItem::SetEmissionMap(const Ref<Texture>& texture) const {
  for (const auto& object : emittingObject) {
    const auto material = object->GetComponent<Renderer>()->GetMaterial();
    material->SetFloat("_EmissionAmount", texture ? 1 : 0);
    if (texture) material->SetTexture("_EmissionMap", texture);
  }
}

void RadioItem::PlaySongListItem(int songIndex) const {
  StopSounds();
  if (songList.HasIndex(songIndex) && songList[songIndex]) songList[songIndex]->Play();
}

}  // namespace pelluna
