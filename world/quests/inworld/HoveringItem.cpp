/*
 * Shows a quest's picture, or its model if it has no picture, and moves it over the parent canvas.
 * Initialize stores the quest, its settings and the canvas; SetUp then loads the look and calls
 * StartClickEvent, which turns the plan from PlanFlight into a tween sequence. The end of that
 * sequence asks the quest to unspawn. The click item asks for it earlier, on a tap or when the
 * quest completes.
 */
#include "world/quests/inworld/HoveringItem.h"

#include "client/session/settings/quests/EventSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Error.h"
#include "core/diagnostics/Log.h"
#include "core/text/Text.h"
#include "engine/scene/Layer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(HoveringItem);
PELLUNA_COMPONENT(ClickEvent);

void HoveringItem::Describe(Type<HoveringItem>& type) {
  type.Field("image", &HoveringItem::image).Field("modelParent", &HoveringItem::modelParent);
  type.Field("sizeOffset", &HoveringItem::sizeOffset).Field("peekDistance", &HoveringItem::peekDistance);
}

Weak<QuestController> HoveringItem::GetQuestController() const {
  throw NotImplementedError("A floating item does not give its quest");
}

void HoveringItem::Initialize(const Weak<QuestController>& controller, bool) {
  questController = controller;
  settings = controller ? controller->GetQuestSettings().As<EventSettings>() : nullptr;
  canvasTransform = Object()->Parent() ? UiRect::Of(Object()->Parent()) : nullptr;
  myTransform = UiRect::Of(Object());
  // Comes last because SetUp leads to StartClickEvent, which reads the settings and the canvas
  // stored above.
  SetUp();
}

// An object can be marked for destruction and still be there, so a pointer that holds is not
// enough after a wait.
bool HoveringItem::IsStillShown() const { return Object() && !Object()->IsMarkedForDestruction(); }

Promise<> HoveringItem::SetUp() {
  const Ref<PlxQuest> quest = questController ? questController->GetQuest() : nullptr;
  if (!quest) co_return;
  if (const auto picture = DownloadManager::FirstAsset(quest, AssetKinds::kPng)) {
    if (image) image->SetAlpha(1);
    // The item may have gone during the download, so a finished load starts the flight just when
    // the item is still shown.
    if (co_await DownloadManager::LoadRawImage(picture, image, true) && IsStillShown()) StartClickEvent();
    co_return;
  }
  const auto model = DownloadManager::FirstAsset(quest, AssetKinds::kTemplate);
  if (!model) co_return;
  // Hides the picture, which has nothing to show when a model is used.
  if (image) image->SetAlpha(0);
  Ref<Template> look;
  try {
    look = co_await DownloadManager::LoadAsset<Template>(model);
  } catch (const std::exception& error) {
    Log::Error("The floating item's model {} did not load: {}", model->resName, error.what());
    co_return;
  }
  // Tapped or gone while its model loaded, as a pop-in that opens itself is: a model made now would stand alone.
  if (!IsStillShown()) co_return;
  const Weak<SceneObject> made = pelluna::Instantiate(look, modelParent ? modelParent : Object());
  made->SetLayerWithChildren(Layer::kUI);
  StartClickEvent();
}

// Plans in coordinates that count from the middle of the canvas, so w and h are its edges, and o
// puts a point just beyond them. The direction is compared in lower case. A direction that matches
// no branch gives a flight without moves.
HoveringItem::Flight HoveringItem::PlanFlight(const EventSettings& settings, float width, float height,
                                              float sizeOffset, float peekDistance, Random& random) {
  const float w = width / 2;
  const float h = height / 2;
  const float o = sizeOffset;
  const float d = static_cast<float>(settings.duration);
  const float half = static_cast<float>(settings.duration / 2);
  const String direction = Text::ToLower(settings.direction);
  Flight flight;
  auto move = [&](Vector3 to, float seconds) { flight.moves.Add(Move{to, seconds}); };
  if (direction == "horizontal") {
    const float y = random.Range(-h, h);
    flight.start = {-w - o, y, 0};
    move({w, y + o, 0}, d);
  } else if (direction == "vertical") {
    const float x = random.Range(-w, w);
    flight.start = {x, -h, 0};
    move({x, h + o, 0}, d);
  } else if (direction == "diagonal") {
    // On a canvas of 1000 by 600 with an offset of 50, this runs from (-550, -350) to (550, 350).
    flight.start = {-w - o, -h - o, 0};
    move({w + o, h + o, 0}, d);
  } else if (direction == "peek_top") {
    const float x = random.Range(-w, w);
    flight.start = {x, h + o, 0};
    move({x, peekDistance, 0}, half);
    move(flight.start, half);
  } else if (direction == "peek_left") {
    // The peek distance counts from the middle of the canvas, not from its edge. With a width of
    // 1920, an offset of 50 and a distance of 500, the item goes from x = -1010 to -500 and back,
    // at one random height.
    const float y = random.Range(-h, h);
    flight.start = {-w - o, y, 0};
    move({-peekDistance, y, 0}, half);
    move(flight.start, half);
  } else if (direction == "peek_right") {
    const float y = random.Range(-h, h);
    flight.start = {w + o, y, 0};
    move({peekDistance, y, 0}, half);
    move(flight.start, half);
  } else if (direction == "pull_down") {
    // Comes down from above the top edge, waits and goes back up. The three parts add up to the
    // duration: 6 seconds give 1 down, 4 waiting and 1 up. With a height of 1080 and a radius of
    // 200, it waits at y = 340.
    flight.start = {0, h + o, 0};
    move({0, h - settings.radius, 0}, d / 6);
    flight.moves.Add(Move{{0, h - settings.radius, 0}, 2 * d / 3, true});
    move(flight.start, d / 6);
  } else {
    return {};
  }
  return flight;
}

Vector3 HoveringItem::Wave(const EventSettings& settings, float time) {
  if (Text::ToLower(settings.style) != "wavy") return {};
  // Swings between minus and plus the radius, across the line of flight: along x for a vertical
  // flight, along y for a horizontal one.
  const float offset = settings.radius * std::sin(time * settings.speed);
  if (settings.direction == "vertical") return {offset, 0, 0};
  if (settings.direction == "horizontal") return {0, offset, 0};
  return {};
}

void HoveringItem::StartClickEvent() {
  const Ref<EventSettings> shown = settings ? settings : New<EventSettings>();
  const float width = canvasTransform ? canvasTransform->Width() : 0;
  const float height = canvasTransform ? canvasTransform->Height() : 0;
  const Flight plan = PlanFlight(*shown, width, height, sizeOffset, peekDistance, Random::Shared());
  // An earlier flight must stop first, or two sequences would move the same object and each would
  // unspawn the quest.
  flight.Cancel();
  flight = TweenSequence(this);
  // Without moves the item stays where it is, and the sequence holds nothing but the closing call.
  if (!plan.moves.IsEmpty()) Object()->SetLocalPosition(plan.start);
  Vector3 from = plan.start;
  for (const Move& step : plan.moves) {
    if (step.hold) {
      flight = flight.AppendPause(step.seconds);
      continue;
    }
    // The wave is added to the position as it is set and is not kept in from, so it does not build
    // up from one move to the next.
    flight = flight.Append(Tween::Value(this, from, step.to, step.seconds, [this, shown](Vector3 position) {
      Object()->SetLocalPosition(position + Wave(*shown, Time::Real()));
    }));
    from = step.to;
  }
  flight.AppendCall(this, [this] {
    if (questController) questController->UnSpawnItems();
  });
}

void ClickEvent::Describe(Type<ClickEvent>& type) { type.Operation("OnClick", &ClickEvent::OnClick); }

void ClickEvent::Initialize(const Weak<QuestController>& controller, bool newQuest) {
  // The base class has to run first, since it sets the questController that the subscription below
  // needs.
  HoveringItem::Initialize(controller, newQuest);
  if (questController) questController->OnQuestCompleted.Add(this, &ClickEvent::OnQuestCompleted);
}

void ClickEvent::OnQuestCompleted(Ref<PlxPlayerQuest>) {
  if (questController) questController->UnSpawnItems();
}

void ClickEvent::OnClick() {
  if (!questController) return;
  questController->AddQuestItem(kRewardItemId, 1);
  // If the added item completes the quest, OnQuestCompleted asks for the unspawning too, so the
  // quest's UnSpawnItems has to bear a second call.
  questController->UnSpawnItems();
}

void ClickEvent::OnDestroy() {
  if (questController) questController->OnQuestCompleted.Remove(this, &ClickEvent::OnQuestCompleted);
}

}  // namespace pelluna
