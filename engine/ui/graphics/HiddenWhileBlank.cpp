#include "engine/ui/graphics/HiddenWhileBlank.h"

#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(HiddenWhileBlank);

void HiddenWhileBlank::Describe(Type<HiddenWhileBlank>&) {}

bool HiddenWhileBlank::HasText() const {
  for (const Ref<SceneObject>& child : Object()->ChildList()) {
    const Weak<Label> label = child->GetComponent<Label>();
    if (label && !label->Text().IsEmpty()) return true;
  }
  return false;
}

// A label's new text lays out the object that arranges it, which is this one.
void HiddenWhileBlank::FitSelf() {
  if (const Weak<Graphic> face = Object()->GetComponent<Graphic>()) face->SetEnabled(HasText());
}

}  // namespace pelluna
