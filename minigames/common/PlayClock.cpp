/*
 * Adds up frame time while running and writes it to a label as whole seconds. Stopping keeps the
 * time, so a later start goes on from there.
 */
#include "minigames/common/PlayClock.h"

#include "engine/ui/graphics/Label.h"

namespace pelluna {

PELLUNA_COMPONENT(PlayClock);

void PlayClock::Describe(Type<PlayClock>& type) {
  type.Field("text", &PlayClock::text).Field("padsMinutes", &PlayClock::padsMinutes);
}

String PlayClock::Format(int seconds, bool padsMinutes) {
  // Minutes are not carried into hours: 3600 seconds give "60:00".
  return padsMinutes ? fmt::format("{:02}:{:02}", seconds / 60, seconds % 60)
                     : fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void PlayClock::Update() {
  if (!running) return;
  time += Time::Delta();
  Show();
}

void PlayClock::Reset() {
  time = 0;
  Show();
}

void PlayClock::Show() {
  if (!text) text = GetComponent<Label>();
  const String shown = Format(static_cast<int>(time), padsMinutes);
  // The label is set only when its text changes, not on each frame.
  if (text->Text() != shown) text->SetText(shown);
}

}  // namespace pelluna
