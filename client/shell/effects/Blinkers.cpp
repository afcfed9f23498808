/*
 * Steps signs through their pictures: the base counts, and the subclasses show what belongs to the
 * count. Step hands the present index to Show and only then moves on, so the first step shows the
 * index that bid starts with.
 */
#include "client/shell/effects/Blinkers.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace pelluna {

PELLUNA_COMPONENT(Blinker);
PELLUNA_COMPONENT(demoLetterCycle);
PELLUNA_COMPONENT(demoSpriteBlink);
PELLUNA_COMPONENT(demoTargetBlink);

void Blinker::Describe(Type<Blinker>& type) {
  type.Field("blinkspeed", &Blinker::blinkspeed).Field("max_cycle", &Blinker::max_cycle).Field("bid", &Blinker::bid);
}

void Blinker::Step() {
  Show(bid);
  // With a max_cycle of 4, the indices run 0, 1, 2, 3, 0; one of 2.5 gives 0, 1, 2, 0.
  if (static_cast<float>(++bid) >= CycleLength()) bid = 0;
}

void demoLetterCycle::Describe(Type<demoLetterCycle>& type) {
  using Self = demoLetterCycle;
  type.Field("sprite_mesh", &Self::sprite_mesh)
      .Field("text_sprite", &Self::text_sprite)
      .Field("text_sprite_highlight", &Self::text_sprite_highlight);
}

void demoLetterCycle::Show(int index) {
  // Every letter is set again at each step, which puts out the one lit before. The other two lists
  // need an entry for each in text_sprite.
  for (int i = 0; i < text_sprite.Count(); ++i)
    sprite_mesh[i]->sprite = i == index ? text_sprite_highlight[i] : text_sprite[i];
}

void demoSpriteBlink::Describe(Type<demoSpriteBlink>& type) {
  type.Field("sprite_mesh", &demoSpriteBlink::sprite_mesh).Field("text_sprite", &demoSpriteBlink::text_sprite);
}

void demoSpriteBlink::Show(int index) { sprite_mesh->sprite = text_sprite[index]; }

void demoTargetBlink::Describe(Type<demoTargetBlink>& type) {
  type.Field("target_mesh", &demoTargetBlink::target_mesh)
      .Field("target_mesh_states", &demoTargetBlink::target_mesh_states);
}

void demoTargetBlink::Show(int index) { target_mesh->SetMesh(target_mesh_states[index]); }

}  // namespace pelluna
