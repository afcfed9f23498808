/*
 * Draws boxes and labels by reusing scene objects from one frame to the next. Each call takes the
 * next entry of a pool, in the order of the calls, and fills it with the new area and text. A
 * system late in LateUpdate hides the entries that no call took and rewinds the pool, so a call
 * made after it counts towards the next frame. The canvas and pool share one State, which a world
 * reset empties.
 */
#include "engine/ui/Gui.h"

#include <vector>

#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Panel.h"

namespace pelluna {
namespace {

/// After every LateUpdate hook, before layout.
constexpr int kSystemOrder = 1000;
constexpr Color kBoxColor = Color::White().WithAlpha(0.85f);
constexpr float kBoxPadding = 6;

enum class Kind { Box, Label };

/// One drawing of a frame, which later frames reuse for drawings of the same kind.
struct Drawn {
  Kind kind;
  Weak<SceneObject> object;
  Weak<pelluna::Label> text;
};

struct State {
  Weak<Canvas> canvas;
  std::vector<Drawn> drawn;
  // Entries before this index were taken in this frame; those from it on are left over from
  // earlier ones.
  size_t used = 0;
};

State& Current() {
  static State state;
  return state;
}

Weak<Canvas> OverlayCanvas() {
  State& state = Current();
  if (state.canvas) return state.canvas;
  // The drawings were made under the canvas that is gone, so the pool starts over with the new
  // one.
  state.drawn.clear();
  const Weak<SceneObject> object = SceneObject::Create("Immediate Interface");
  object->KeepAcrossScenes();
  object->SetLayer(Layer::kUI);
  state.canvas = object->AddComponent<Canvas>();
  state.canvas->SetOrder(Gui::kOrder);
  state.canvas->SetReferenceSize(Screen::Size());
  return state.canvas;
}

Weak<pelluna::Label> AddLabel(const Weak<SceneObject>& parent, Alignment alignment) {
  const Weak<pelluna::Label> label = SceneObject::Create("Text", parent)->AddComponent<pelluna::Label>();
  label->SetSize(Gui::kTextSize);
  label->SetAlignment(alignment);
  label->SetWrap(true);
  return label;
}

Drawn Make(Kind kind) {
  const Weak<SceneObject> object = SceneObject::Create(kind == Kind::Box ? "Box" : "Label", OverlayCanvas()->Object());
  // Hanging from the parent's top-left corner, with y pointing up, is why Draw negates y: an area
  // 30 pixels down is placed at -30.
  UiRect::Of(object)->SetAnchors({0, 1}, {0, 1});
  UiRect::Of(object)->SetPivot({0, 1});
  Drawn drawn{kind, object, nullptr};
  if (kind == Kind::Box) {
    const Weak<Panel> panel = object->AddComponent<Panel>();
    panel->SetColor(kBoxColor);
    panel->SetRadius(10);
    panel->SetHittable(false);
    drawn.text = AddLabel(object, Alignment::Top);
    UiRect::Of(drawn.text->Object())->SetOffsets(Vector2(kBoxPadding, kBoxPadding), -Vector2(kBoxPadding, kBoxPadding));
  } else {
    drawn.text = AddLabel(object, Alignment::TopLeft);
  }
  return drawn;
}

/// A drawing of that kind for this frame: the next one that is free, if it is of the kind.
void Draw(Kind kind, const Rect& area, const String& text) {
  State& state = Current();
  OverlayCanvas();
  // Entries are matched by order alone. If the last frame drew box, label, box and this one draws
  // box, box, the second call finds the label, destroys it and the box after it, and makes a new
  // box.
  if (state.used < state.drawn.size() && state.drawn[state.used].kind != kind) {
    for (size_t index = state.used; index < state.drawn.size(); ++index) DestroyNow(state.drawn[index].object);
    state.drawn.resize(state.used);
  }
  if (state.used == state.drawn.size()) state.drawn.push_back(Make(kind));
  const Drawn& drawn = state.drawn[state.used++];
  const Weak<UiRect> rect = UiRect::Of(drawn.object);
  rect->SetAnchoredPosition({area.x, -area.y});
  rect->SetSize({area.width, area.height});
  drawn.text->SetText(text);
  drawn.object->SetActive(true);
}

/// Puts away what was not drawn again, and starts the next frame's drawing.
void EndDrawing() {
  State& state = Current();
  // A reference size equal to the screen's keeps one canvas unit at one pixel, also after the
  // screen has changed size.
  if (state.canvas) state.canvas->SetReferenceSize(Screen::Size());
  for (size_t index = state.used; index < state.drawn.size(); ++index) {
    if (state.drawn[index].object) state.drawn[index].object->SetActive(false);
  }
  state.used = 0;
}

const bool kSystem = World::AddSystem(Phase::LateUpdate, "immediate interface", &EndDrawing, kSystemOrder);
const bool kReset = World::AddReset([] { Current() = {}; });

}  // namespace

void Gui::Box(const Rect& area, const String& text) { Draw(Kind::Box, area, text); }

void Gui::Label(const Rect& area, const String& text) { Draw(Kind::Label, area, text); }

}  // namespace pelluna
