/*
 * Draws an endless background from a few tile pictures. Parallax looks up the camera in OnCreate,
 * sets up its elements in Start and hands them the camera's x in LateUpdate. An element holds each
 * picture once for each of three neighbouring slots, and its ParallaxLayer picks the picture for
 * each slot and the x of their common parent. Tiles are switched only when the layer's index
 * changes; otherwise only the parent moves.
 */
#include "minigames/adventure/Parallax.h"

#include <cmath>

#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace pelluna::PinselAdventure {

PELLUNA_COMPONENT(ParallaxTile);
PELLUNA_COMPONENT(ParallaxElement);
PELLUNA_COMPONENT(Parallax);

void ParallaxTile::Describe(Type<ParallaxTile>& type) {
  type.Field("customBoundsWidh", &ParallaxTile::m_customBoundsWidh);
}

Bounds ParallaxTile::GetBounds() const {
  std::optional<Bounds> box;
  for (const Weak<Renderer>& renderer : Object()->FindAllInChildren<Renderer>(Inactive::Skip)) {
    if (!renderer || !renderer->IsEnabled() || !renderer->Object()->IsActive()) continue;
    const Bounds own = renderer->WorldBounds();
    if (box)
      box->Encapsulate(own);
    else
      box = own;
  }
  Bounds bounds = box.value_or(Bounds{});
  // Extents are half sizes: a custom width of 20 gives 10, which Initialize doubles again. Zero or
  // less, like the default of -1, keeps the measured width.
  if (m_customBoundsWidh > 0) bounds.extents.x = m_customBoundsWidh / 2;
  return bounds;
}

void ParallaxElement::Describe(Type<ParallaxElement>& type) {
  type.Field("parallaxMultiplier", &ParallaxElement::m_parallaxMultiplier);
  type.Field("tilesTemplate", &ParallaxElement::m_tilesTemplate);
}

void ParallaxElement::Initialize(Parallax& parallax) {
  // Without a first tile the element stays uninitialized, and UpdatePosition then does nothing.
  if (m_tilesTemplate.empty() || !m_tilesTemplate[0]) return;
  const Weak<ParallaxTile> reference = m_tilesTemplate[0];
  m_transform = SceneObject::Create(reference->Object()->Name(), parallax.Object());
  m_transform->SetPosition(reference->Object()->Position());
  // Measured before the loop below hides the tiles, because GetBounds counts only active
  // renderers. The first tile's width spaces them all, so pictures of another width would overlap
  // or leave gaps.
  m_length = 2 * reference->GetBounds().extents.x;
  m_curPosition = m_transform->Position();
  const int n = static_cast<int>(m_tilesTemplate.size());
  std::string salt;
  if (n >= 2) {
    // The same stretch looks the same for the whole run, and another run draws its own. The game's clock, not the
    // machine's, so that a run on a simulated clock draws the same hills every time.
    salt = std::to_string(Clock::UtcNow().Ticks());
  }
  for (const Weak<ParallaxTile>& tile : m_tilesTemplate) {
    std::array<Weak<SceneObject>, 3> slots;
    // Read before SetParent below, after which Parent() would give m_transform instead.
    const Weak<SceneObject> holder = tile->Object()->Parent();
    for (int s = 0; s < 2; ++s) {
      slots[s] = Instantiate(tile->Object(), m_transform);
      slots[s]->SetName(tile->Object()->Name());
    }
    // The template tile itself fills the third slot, so two copies are enough.
    slots[2] = tile->Object();
    for (const Weak<SceneObject>& each : slots) {
      each->SetActive(false);
      each->SetParent(m_transform);
    }
    m_tilesPool.push_back(slots);
    if (holder && Text::ToLower(Text::Trim(holder->Name().View())).find("template") != std::string::npos)
      Destroy(holder);
  }
  layer = std::make_unique<ParallaxLayer>(m_parallaxMultiplier, m_length, m_curPosition.x, n,
                                          m_transform->Name().Str() + salt);
  // Shows the first tiles at once, since UpdatePosition calls this only when the index changes. It
  // needs the layer made just above.
  UpdateTiles();
  m_initialized = true;
}

void ParallaxElement::UpdatePosition(float cameraPosX) {
  if (!m_transform || !m_initialized) return;
  const int before = layer->Index();
  const float x = layer->UpdatePosition(cameraPosX);
  if (layer->Index() != before) UpdateTiles();
  const Vector3 at = m_transform->Position();
  m_transform->SetPosition({x, at.y, at.z});
}

void ParallaxElement::UpdateTiles() {
  if (!layer) return;
  const auto& chosen = layer->Slots();
  for (int s = 0; s < 3; ++s) {
    for (int v = 0; v < static_cast<int>(m_tilesPool.size()); ++v) {
      const Weak<SceneObject>& tile = m_tilesPool[v][s];
      if (!tile) continue;
      const bool shown = v == chosen[s];
      if (tile->IsActiveSelf() != shown) tile->SetActive(shown);
      // Slots lie side by side around the parent: with a length of 20 they sit at -20, 0 and 20.
      if (shown) tile->SetLocalPosition({m_length * static_cast<float>(s - 1), 0, 0});
    }
  }
}

// Works before Initialize too: without a layer it gives the stored position and index 0.
std::string ParallaxElement::ToString() const {
  const std::string name = m_transform ? m_transform->Name().Str() : std::string();
  const float origin = layer ? layer->OriginX() : m_curPosition.x;
  const int index = layer ? layer->Index() : 0;
  return fmt::format("{0} ({1}[{3}], {2}, {4}):\n   curPosX[{3}]:{1}\n   parallax:{4}\n   posIndex:{3}", name, origin,
                     m_length, index, m_parallaxMultiplier);
}

void Parallax::Describe(Type<Parallax>& type) { type.Field("parallaxElements", &Parallax::m_parallaxElements); }

void Parallax::OnCreate() {
  if (const Weak<Camera> camera = Camera::Main()) m_camT = camera->Object();
}

void Parallax::Start() {
  for (const Weak<ParallaxElement>& element : m_parallaxElements)
    if (element) element->Initialize(*this);
}

void Parallax::LateUpdate() {
  if (!m_camT) return;
  // Read once, so that all layers follow the same camera position in a frame.
  const float x = m_camT->Position().x;
  for (const Weak<ParallaxElement>& element : m_parallaxElements)
    if (element) element->UpdatePosition(x);
}

}  // namespace pelluna::PinselAdventure
