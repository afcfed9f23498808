/*
 * Switches captions by walking its object's direct children, so at most those with the requested
 * name stay visible.
 */
#include "world/characters/npcs/CaptionList.h"

#include "engine/scene/SceneObject.h"

namespace pelluna {

PELLUNA_COMPONENT(CaptionList);

void CaptionList::Toggle(const String& name, bool isOn) {
  // With isOn false every caption is hidden, whatever the name.
  for (const auto& caption : Object()->Children()) caption->SetActive(isOn && caption->Name() == name);
}

void CaptionList::AllOff() {
  for (const auto& caption : Object()->Children()) caption->SetActive(false);
}

}  // namespace pelluna
