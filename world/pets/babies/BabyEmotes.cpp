/*
 * Shows a panel of emotes for a baby pet and passes its input on to that pet. ShowFor finds or
 * creates the one panel and binds it to a controller, which PlayAnimation and OnDrag then use.
 */
#include "world/pets/babies/BabyEmotes.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"

namespace pelluna {

PELLUNA_COMPONENT(BabyEmotes);

void BabyEmotes::Describe(Type<BabyEmotes>& type) {
  type.Field("babyEmotesPanel", &Self::babyEmotesPanel);
  type.Operation("PlayAnimation", &Self::PlayAnimation);
}

void BabyEmotes::ShowFor(const Weak<PlayerAvatarController>& baby) {
  // A missing baby leaves a panel that is already open bound to its previous pet.
  if (!baby) return;
  // The panel is reused when one by this name exists, so repeated calls rebind it rather than
  // stack copies.
  Weak<SceneObject> panel = SceneObject::Find(kPanelName);
  if (!panel) panel = Instantiate(Resources::Load<Template>(kTemplate), SceneObject::Find("Canvas"));
  if (!panel) return;
  // Beneath the rest of the interface, which it must not cover.
  panel->SetAsFirstSibling();
  if (const auto emotes = panel->GetComponent<BabyEmotes>()) emotes->SetController(baby);
}

void BabyEmotes::SetController(const Weak<PlayerAvatarController>& value) {
  m_controller = value;
  // The emotes show only while the avatar's playedByID is empty; a null controller or avatar hides
  // them.
  const bool free = value && value->PlayerAvatar && !value->PlayerAvatar->playedByID;
  if (babyEmotesPanel) babyEmotesPanel->SetActive(free);
}

void BabyEmotes::PlayAnimation(String animationName) {
  // The text must name an AnimationState value; anything else changes nothing on the pet.
  const std::optional<AnimationState> state = ParseEnum<AnimationState>(animationName.View());
  if (!state || !m_controller) return Log::Warning("No animation state is called '{}'", animationName);
  m_controller->SyncAnimation(*state);
  if (const auto pet = m_controller->GetPetController()) pet->SetAnimationState(*state);
}

void BabyEmotes::OnDrag(const Ref<PointerEvent>& event) {
  if (const auto pet = m_controller ? m_controller->GetPetController() : nullptr) {
    // Passes the movement since the last event, not the pointer's position: a delta of (5, 2)
    // moves the look-at point by (5, 2, 0).
    pet->MoveLookAtPoint({event->delta.x, event->delta.y, 0});
  }
}

}  // namespace pelluna
