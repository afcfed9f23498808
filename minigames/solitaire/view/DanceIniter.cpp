/*
 * Plays a dance of 52 cards along figures read from a JSON asset. OnCreate reads the figures and
 * builds the hidden cards, Show starts the manager on the next figure set, PhysicsStep advances
 * it, and Update copies its positions to the cards until it stops animating, then switches the
 * object off.
 */
#include "minigames/solitaire/view/DanceIniter.h"

#include "core/data/Json.h"
#include "core/diagnostics/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "minigames/solitaire/view/StageManager.h"

namespace pelluna::Solitaire {

PELLUNA_COMPONENT(DanceIniter);

void DanceIniter::Describe(Type<DanceIniter>& type) {
  using Self = DanceIniter;
  type.Field("figures", &Self::figures).Field("card", &Self::card).Field("danceTotalCounter", &Self::danceTotalCounter);
  type.Field("area", &Self::area);
  type.Required("figures", "card");
  type.Operation("Hide", &Self::Hide);
}

void DanceIniter::OnCreate() {
  shapes.clear();
  const Json parsed = figures ? Json::Parse(figures->Text()) : Json();
  if (parsed.IsObject())
    for (const Json::Member& figure : parsed.Members()) {
      std::vector<Vector2>& points = shapes[figure.key];
      for (const Json& point : figure.value.Items()) points.push_back({point[0].AsFloat(), point[1].AsFloat()});
    }
  // The cards go round suit by suit, ace to king within a suit.
  for (int index = 0; index < DanceManager::kCards && card; ++index) {
    const Weak<SceneObject> object = Instantiate(card, Area());
    // Index 14 gives id 15, rank 2 and suit 1, the two of hearts.
    const Card face{index + 1, index % 13 + 1, index / 13, true};
    StageManager::ShowCard(object, &face, true);
    // ShowCard has just switched the card on, so it is hidden again until Place shows it.
    object->SetActive(false);
    cards.push_back(object);
  }
}

void DanceIniter::Start() {
  // A show already running by now is left on.
  if (!manager.IsAnimate()) Object()->SetActive(false);
}

void DanceIniter::Show(std::function<void()> callback) {
  DancerData data = DanceManager::FigureSet(danceCurrentCounter, shapes);
  // With a total of 31 the sets run from 0 to 30 and begin again. The counter moves on even if the
  // manager refuses the set.
  if (++danceCurrentCounter == danceTotalCounter) danceCurrentCounter = 0;
  if (!manager.Start(AreaSize(), std::move(data), std::move(callback))) {
    Log::Error("A card dance has a figure without length, cards or lap time");
    return;
  }
  Object()->SetActive(true);
  // The cards are placed at once, so they do not wait for the next Update.
  Place();
}

void DanceIniter::Stop() {
  if (manager.IsAnimate()) manager.DirectStop();
  Object()->SetActive(false);
}

void DanceIniter::PhysicsStep() {
  if (manager.IsAnimate()) manager.Step(Time::Delta());
}

void DanceIniter::Update() {
  if (!manager.IsAnimate()) {
    Object()->SetActive(false);
    return;
  }
  Place();
}

Vector2 DanceIniter::AreaSize() const {
  const auto rect = Area()->GetComponent<UiRect>();
  return rect ? rect->Size() : Vector2(1280, 720);
}

void DanceIniter::Place() {
  // The manager's positions count from a corner of the area, the cards' from its centre: in 1280
  // by 720, (640, 360) becomes (0, 0).
  const Vector2 half = AreaSize() * 0.5f;
  const auto& positions = manager.Positions();
  for (size_t k = 0; k < cards.size() && k < positions.size(); ++k) {
    cards[k]->SetActive(manager.Visible());
    cards[k]->SetLocalPosition({positions[k].x - half.x, positions[k].y - half.y, 0});
  }
}

}  // namespace pelluna::Solitaire
