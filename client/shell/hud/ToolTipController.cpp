#include "client/shell/hud/ToolTipController.h"

#include "core/math/Math.h"
#include "core/math/Rect.h"
#include "core/math/Vector2.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/Layouts.h"
#include "engine/ui/pointer/Pointers.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/RootConst.h"

namespace pelluna {
namespace {

constexpr float kDelay = 0.3f;
/// Beyond this share of the screen, the bubble goes to the pointer's other side.
constexpr float kUsableShare = 0.9f;

}  // namespace

PELLUNA_COMPONENT(ToolTipController);

void ToolTipController::Describe(Type<ToolTipController>& type) {
  using Self = ToolTipController;
  type.Field("toolTipPanel", &Self::toolTipPanel)
      .Field("tooltipText", &Self::tooltipText)
      .Field("bubbleLifetime", &Self::bubbleLifetime);
}

// Anything may ask for a tip on the bus, such as the HUD's heart count.
void ToolTipController::Register() {
  SingletonRegistry::Register(this);
  NotificationService<String>::AddListener(kChannel, {this, &ToolTipController::DisplayToolTip});
}

void ToolTipController::Unregister() {
  SingletonRegistry::UnRegister(this);
  if (NotificationServiceInternal::ListenerCount(kChannel) > 0)
    NotificationService<String>::RemoveListener(kChannel, {this, &ToolTipController::DisplayToolTip});
}

void ToolTipController::DisplayToolTip(const String& text) {
  currentTimerRoutine.Stop();
  currentTimerRoutine = StartRoutine(ShowForAWhile(text));
}

void ToolTipController::CancelToolTip(bool) {
  currentTimerRoutine.Stop();
  tooltipText->SetText("");
  toolTipPanel->SetActive(false);
}

Routine ToolTipController::ShowForAWhile(String text) {
  co_await Seconds(kDelay);
  tooltipText->SetText(text);
  toolTipPanel->SetActive(true);
  Place();
  co_await Seconds(bubbleLifetime);
  CancelToolTip();
}

void ToolTipController::Update() {
  if (toolTipPanel->IsActiveSelf()) Place();
}

std::optional<Rect> ToolTipController::StripUnderPointer(float bubbleHeight) const {
  const PointerHit& hit = Pointers::Current()->hit;
  if (!hit.isInterface || !hit.object) return std::nullopt;
  const Weak<UiRect> rect = hit.object->GetComponent<UiRect>();
  if (!rect) return std::nullopt;
  const Rect area = rect->ScreenArea();
  const float scale = UiRect::Of(Object())->RootCanvas()->ScaleFactor();
  if (area.height >= bubbleHeight * scale || area.width <= area.height) return std::nullopt;
  return area;
}

void ToolTipController::Place() {
  Layouts::Flush();
  const Weak<UiRect> screen = UiRect::Of(Object());
  const Weak<UiRect> bubble = UiRect::Of(toolTipPanel);
  const Vector2 size = bubble->Size();
  Vector2 place = Pointers::Current()->position / screen->RootCanvas()->ScaleFactor();
  const bool tooHigh = place.y + size.y > kUsableShare * screen->Height();
  const bool tooFarRight = place.x + size.x > kUsableShare * screen->Width();
  if (tooHigh) place.y -= size.y;
  // On a strip lower than the bubble, as one of a column of meters, a bubble above or below the pointer would lie over
  // the next strip and read as its tip: it stands level with its own strip instead, beside the pointer and clear of
  // the cursor, and stays on the screen.
  const std::optional<Rect> strip = StripUnderPointer(size.y);
  if (strip) {
    const float scale = screen->RootCanvas()->ScaleFactor();
    place.y = Math::Clamp(strip->Center().y / scale - size.y / 2, 0.0f, screen->Height() - size.y);
  }
  if (tooFarRight) {
    place.x -= size.x;
  } else if (tooHigh || strip) {
    place.x += RootConst::cursor_size;
  }
  bubble->SetAnchoredPosition(place);
}

}  // namespace pelluna
