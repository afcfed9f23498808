#include "client/shell/utilities/UIHelperMethods.h"

#include <algorithm>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/UiRect.h"
#include "protocol/model/templates/PlxAvatar.h"

namespace pelluna {

void UIHelperMethods::SetLayerOnAllRecursive(const Weak<SceneObject>& object, int layer) {
  if (object) object->SetLayerWithChildren(layer);
}

Bounds UIHelperMethods::Get3dObjectBounds(const Weak<SceneObject>& object) {
  const auto own = object->GetComponent<Renderer>();
  std::optional<Bounds> bounds;
  if (own) bounds = own->WorldBounds();
  // Models are measured before they are shown, so the parts of an inactive one count too.
  for (const Weak<Renderer>& renderer : object->FindAllInChildren<Renderer>(Inactive::Include)) {
    if (renderer.As<ParticleSystem>()) continue;
    // A model whose root draws nothing is measured by its parts alone: an empty box at the origin would stretch to
    // wherever the model stands, and a model far from the origin would be shrunk out of sight.
    if (bounds) {
      bounds->Encapsulate(renderer->WorldBounds());
    } else {
      bounds = renderer->WorldBounds();
    }
  }
  return bounds.value_or(Bounds());
}

float UIHelperMethods::GetScalingFactor(const Weak<UiRect>& uiPanel, const Bounds& itemBounds) {
  const Vector3 size = itemBounds.Size();
  return std::min({uiPanel->Width() / size.x, uiPanel->Height() / size.y, uiPanel->Height() / size.z});
}

float UIHelperMethods::GetScalingFactor(const Weak<UiRect>& uiPanel, int petState) {
  if (petState == PlxAvatar::STATE_ADULT) return GetScalingFactor(uiPanel, adult_size);
  return GetScalingFactor(uiPanel, petState == PlxAvatar::STATE_KID ? child_size : baby_size);
}

float UIHelperMethods::GetScalingFactorByRectTransforms(const Weak<UiRect>& uiPanel, const Weak<UiRect>& item) {
  return std::min(uiPanel->Width() / item->Width(), uiPanel->Height() / item->Height());
}

}  // namespace pelluna
