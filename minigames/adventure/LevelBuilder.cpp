/*
 * Turns a level's list of entries into scene elements and places the character on the first
 * platform. The level data must be set before Build, and Clear has to run before the next Build,
 * since Build forgets the earlier elements without destroying them. Reset keeps the elements and
 * returns them, the weather and the character to the start of a try.
 */
#include "minigames/adventure/LevelBuilder.h"

#include <map>

#include "core/diagnostics/Error.h"
#include "core/text/Text.h"
#include "engine/physics/RigidBody.h"
#include "minigames/adventure/GameController.h"
#include "minigames/adventure/Obstacles.h"
#include "minigames/adventure/PinselController.h"
#include "minigames/adventure/Platforms.h"
#include "minigames/adventure/Weather.h"

namespace pelluna::PinselAdventure {

PELLUNA_COMPONENT(LevelBuilder);

void LevelBuilder::Describe(Type<LevelBuilder>& type) {
  using Self = LevelBuilder;
  type.Field("elementsContainer", &Self::m_elementsContainer).Field("rain", &Self::m_rain);
  type.Field("water", &Self::m_water).Field("wind", &Self::m_wind).Field("bee", &Self::m_bee);
  type.Field("prefabs", &Self::m_prefabs);
  type.Required("elementsContainer", "rain", "water", "wind", "bee");
}

void LevelBuilder::Initialize(GameController& game) {
  AbsGameListener::Initialize(game);
  m_water->Initialize(game);
  m_wind->Initialize(game);
  m_rain->Initialize(game);
  m_bee->Initialize(game);
}

void LevelBuilder::ResetWeather() {
  m_rain->Reset();
  m_water->Reset();
  m_wind->Reset();
  m_bee->Reset();
}

void LevelBuilder::Build(GameController& controller, PinselController& player) {
  if (!m_data) throw Error("Null level data");
  std::map<std::string, Weak<SceneObject>> templates;
  for (const Weak<SceneObject>& prefab : m_prefabs)
    if (prefab) templates.try_emplace(Text::ToLower(Text::Trim(prefab->Name().View())), prefab);
  m_gameElements.clear();
  built = true;
  bool first = true;
  for (const PlatformData& entry : m_data->platforms) {
    const auto found = templates.find(Text::ToLower(Text::Trim(entry.prefabName)));
    // An entry whose name matches no template is skipped, and the rest of the level is still
    // built.
    if (found == templates.end()) continue;
    const Vector3 at{entry.positionX, 0.5f, 0};
    const Weak<SceneObject> made = Instantiate(found->second, m_elementsContainer);
    made->SetName(found->second->Name());
    made->SetPosition(at);
    made->SetActive(true);
    const Weak<AbsGameColliders> element = made->GetComponent<AbsGameColliders>();
    if (!element) continue;
    // The element gets the game before it is listed, so Reset and Clear meet only elements that
    // know it.
    element->Initialize(controller);
    m_gameElements.push_back(element);
    if (const Weak<AbsPlatform> platform = element.As<AbsPlatform>()) {
      // Only the first platform actually made is the starting place; obstacles and skipped entries
      // before it do not count.
      if (std::exchange(first, false)) {
        m_lastPlatform = platform;
        player.Object()->SetPosition(at);
        // The body is moved along with the object, so that physics and scene agree on the place.
        if (player.rigidbody()) player.rigidbody()->MovePosition(at);
      }
      // Zero means that the entry gives no value, and the template's own setting stays.
      if (entry.extraFloatParameter != 0)
        if (const Weak<LogPlatform> log = platform.As<LogPlatform>()) log->SetMove(entry.extraFloatParameter);
    } else if (const Weak<ScoreObstacle> score = element.As<ScoreObstacle>()) {
      // The fraction is dropped, so 7.9 scores 7.
      if (entry.extraFloatParameter != 0) score->SetScore(static_cast<int>(entry.extraFloatParameter));
    }
  }
  ResetWeather();
  // The character is reset last, when it is in position and the weather is back at its start.
  player.Reset();
}

void LevelBuilder::Reset() {
  for (const Weak<AbsGameColliders>& element : m_gameElements)
    if (element) element->Reset();
  ResetWeather();
  if (m_game && m_game->player()) {
    PinselController& player = *m_game->player();
    if (m_lastPlatform) {
      // The elements have been reset by now, so the top is read from the platform after its reset.
      const Vector3 top = m_lastPlatform->colliderTopPosition();
      const Vector3 at{top.x, top.y, 0};
      player.Object()->SetPosition(at);
      if (player.rigidbody()) player.rigidbody()->MovePosition(at);
    }
    player.Reset();
  }
}

void LevelBuilder::Clear() {
  // Lets the game view clear before the first level, and again at the end, without harm.
  if (!built) return;
  for (const Weak<AbsGameColliders>& element : m_gameElements) {
    if (!element) continue;
    // Switching the element off takes it out of play at once, whenever its destruction takes
    // effect.
    element->Object()->SetActive(false);
    Destroy(element->Object());
  }
  m_gameElements.clear();
  built = false;
}

}  // namespace pelluna::PinselAdventure
