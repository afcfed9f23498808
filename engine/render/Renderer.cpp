/*
 * Settles for each renderer which materials it uses, whether a camera sees it and where it belongs
 * among canvas graphics, then leaves the drawing to the subclass's `Submit`. Objects in the world
 * or on a canvas that a camera draws come through `Collect`, those on overlay canvases through
 * `CollectOverlay`, so none is submitted by both for the same place.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/StepSmoothing.h"

namespace pelluna {

PELLUNA_COMPONENT(Renderer);

namespace {

// While this is null, every renderer counts as lying in the world.
Renderer::CanvasPlaceOf canvasPlaceOf = nullptr;

}  // namespace

void Renderer::SetCanvasPlaceOf(CanvasPlaceOf find) { canvasPlaceOf = find; }

Renderer::CanvasPlace Renderer::PlaceOnCanvas() const {
  return canvasPlaceOf ? canvasPlaceOf(*Object()) : CanvasPlace();
}

void Renderer::Describe(Type<Renderer>& type) {
  type.Field("materials", &Renderer::materials)
      .Property("material", &Renderer::FirstGiven, &Renderer::SetSharedMaterial);
  type.Field("sortingOrder", &Renderer::sortingOrder);
}

std::vector<Ref<Material>> Renderer::GetMaterials() {
  for (size_t slot = 0; slot < MaterialCount(); ++slot) Own(slot);
  return SharedMaterials();
}

// Noting the material as owned keeps `Own` from cloning it later. Null empties the first slot,
// which then shows its default.
void Renderer::SetMaterial(Ref<Material> value) {
  std::erase(owned, nullptr);
  if (value) owned.emplace_back(value);
  SetSharedMaterial(std::move(value));
}

// Null adds no slot to an empty list.
void Renderer::SetSharedMaterial(Ref<Material> value) {
  if (!materials.empty()) {
    materials.front() = std::move(value);
  } else if (value) {
    materials.push_back(std::move(value));
  }
}

std::vector<Ref<Material>> Renderer::SharedMaterials() const {
  std::vector<Ref<Material>> all;
  for (size_t slot = 0; slot < MaterialCount(); ++slot) all.push_back(MaterialAt(slot));
  return all;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> value) { materials = std::move(value); }

bool Renderer::IsVisible() const {
  const std::vector<Weak<Camera>> cameras = Camera::All();
  return IsActiveAndEnabled() && std::any_of(cameras.begin(), cameras.end(), [this](const Weak<Camera>& camera) {
           return IsSeenBy(DrawQueue(camera->GetView()));
         });
}

void Renderer::Collect(DrawQueue& queue) {
  // What is drawn away from where it is, between two physics steps, is culled where it is drawn.
  if (const std::optional<Matrix4> shift = StepSmoothing::DrawnShift(*Object())) {
    // The box is moved by the same shift as the drawing, or an object near the edge of the view
    // could vanish early.
    if (!queue.Sees(Object()->GetLayer()) || !queue.Sees(WorldBounds().Transformed(*shift))) return;
  } else if (!IsSeenBy(queue)) {
    return;
  }
  const CanvasPlace place = PlaceOnCanvas();
  if (!place.overlay) SubmitAt(queue, place);
}

void Renderer::CollectOverlay(DrawQueue& queue) {
  const CanvasPlace place = PlaceOnCanvas();
  if (place.overlay && place.drawn && queue.Sees(WorldBounds())) SubmitAt(queue, place);
}

void Renderer::SubmitAt(DrawQueue& queue, const CanvasPlace& place) {
  if (place.onCanvas) queue.SetCanvasOrder(place.sortingOrder);
  Submit(queue);
  // The order is cleared so that it does not carry over to the next renderer in this queue.
  queue.SetCanvasOrder(std::nullopt);
}

size_t Renderer::MaterialCount() const { return std::max(materials.size(), DefaultMaterialCount()); }

const Ref<Material>& Renderer::MaterialAt(size_t slot) const {
  return slot < materials.size() && materials[slot] ? materials[slot] : DefaultMaterial(slot);
}

bool Renderer::IsSeenBy(const DrawQueue& queue) const {
  if (!queue.Sees(Object()->GetLayer())) return false;
  const std::optional<Bounds> inner = InnerWorldBounds();
  // The cheap box is tried first; a miss there proves nothing, so the full one decides.
  return (inner && queue.Sees(*inner)) || queue.Sees(WorldBounds());
}

// A slot is cloned once, and again only after it was given a material that is not owned. Defaults
// are cloned too, so changing the result leaves other renderers alone.
Ref<Material> Renderer::Own(size_t slot) {
  if (std::find(owned.begin(), owned.end(), MaterialAt(slot)) == owned.end()) {
    // The slot may lie beyond the list: with no materials given, owning slot 1 leaves slot 0 null,
    // which still means its default.
    materials.resize(std::max(materials.size(), slot + 1));
    materials[slot] = MaterialAt(slot)->Clone();
    std::erase(owned, nullptr);
    owned.emplace_back(materials[slot]);
  }
  return MaterialAt(slot);
}

}  // namespace pelluna
