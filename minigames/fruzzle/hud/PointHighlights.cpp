#include "minigames/fruzzle/hud/PointHighlights.h"

#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna::Fruzzle {

namespace {

constexpr float kRiseSpeed = 0.3f;

}  // namespace

PELLUNA_COMPONENT(PointHighlights);

void PointHighlights::Describe(Type<PointHighlights>& type) { type.Field("label", &PointHighlights::label); }

void PointHighlights::OnCreate() {
  for (const Cell cell : kAllCells) {
    highlights[cell] = Instantiate(label, Object())->GetComponent<Label>();
    highlights[cell]->Object()->SetActive(false);
  }
}

void PointHighlights::Show(Cell cell, int points) {
  Label& text = *highlights[cell];
  text.SetText(points);
  text.SetAlpha(1);
  text.Object()->SetActive(true);
  text.Object()->SetLocalPosition(Vector3(cell.Position()));
  shown.push_back(cell);
}

void PointHighlights::TransparentHighlights(float speed) {
  for (const Cell cell : shown) {
    Label& text = *highlights[cell];
    text.SetAlpha(text.Alpha() - speed * Time::Delta());
    text.Object()->Translate({0, kRiseSpeed * Time::Delta(), 0}, Axes::World);
  }
  if (!shown.empty() && highlights[shown.front()]->Alpha() <= 0) PutBack();
}

void PointHighlights::PutBack() {
  for (const Cell cell : std::exchange(shown, {})) highlights[cell]->Object()->SetActive(false);
}

}  // namespace pelluna::Fruzzle
