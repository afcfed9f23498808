/*
 * Creates one hidden label per cell up front and reuses them, so showing a text creates no
 * objects. Show puts a label on its cell and notes the cell in a list; TransparentHighlights walks
 * that list each frame until PutBack hides the labels and empties it.
 */
#include "minigames/common/FloatingLabels.h"

#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"

namespace pelluna {

namespace {

Vector3 PlaceOf(int column, int row, float pitch) {
  return {pitch * static_cast<float>(column), -pitch * static_cast<float>(row), 0};
}

}  // namespace

PELLUNA_COMPONENT(FloatingLabels);

void FloatingLabels::Describe(Type<FloatingLabels>& type) {
  using Self = FloatingLabels;
  type.Field("label", &Self::label).Field("columns", &Self::columns).Field("rows", &Self::rows);
  type.Field("pitch", &Self::pitch).Field("rise", &Self::rise);
  type.Required("label");
}

void FloatingLabels::OnCreate() {
  for (int column = 0; column < columns; ++column) {
    // Rows run inside columns because At finds a label at column * rows + row: with 3 rows, cell
    // (2, 1) is label 7.
    for (int row = 0; row < rows; ++row) {
      labels.push_back(Instantiate(label, Object())->GetComponent<Label>());
      labels.back()->Object()->SetActive(false);
    }
  }
}

void FloatingLabels::Show(int column, int row, const String& text) {
  Label& shownLabel = At(column, row);
  shownLabel.SetText(text);
  shownLabel.SetAlpha(1);
  shownLabel.Object()->SetActive(true);
  // Set on every showing, since the last one left the label floated off its cell.
  shownLabel.Object()->SetLocalPosition(PlaceOf(column, row, pitch));
  shown.emplace_back(column, row);
}

void FloatingLabels::TransparentHighlights(float speed) {
  for (const auto& [column, row] : shown) {
    Label& text = At(column, row);
    text.SetAlpha(text.Alpha() - speed * Time::Delta());
    text.Object()->Translate({0, rise * Time::Delta(), 0}, Axes::World);
  }
  if (!shown.empty() && At(shown.front().first, shown.front().second).Alpha() <= 0) PutBack();
}

void FloatingLabels::PutBack() {
  for (const auto& [column, row] : std::exchange(shown, {})) At(column, row).Object()->SetActive(false);
}

}  // namespace pelluna
