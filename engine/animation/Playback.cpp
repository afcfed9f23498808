/*
 * Advances the enabled animation components once a frame. OnEnable lists a component, and
 * AdvanceAll first drops those that are gone or disabled, then runs the early turn before the late
 * one, so that late poses are written on top.
 */
#include "engine/animation/Playback.h"

#include "core/diagnostics/Failure.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

std::vector<Weak<Playback>> playbacks;

const bool kReset = World::AddReset([] { playbacks.clear(); });

}  // namespace

PELLUNA_COMPONENT(Playback);

const bool Playback::kSystem = World::AddSystem(Phase::Animation, "animation", &Playback::AdvanceAll);

void Playback::Describe(Type<Playback>& type) {
  type.Property("speed", &Playback::Speed, &Playback::SetSpeed).Field("unscaled", &Playback::unscaled);
  type.Operation("SetSpeed", &Playback::SetSpeed);
}

void Playback::OnEnable() {
  if (!std::exchange(listed, true)) playbacks.emplace_back(this);
}

void Playback::AdvanceAll() {
  std::erase_if(playbacks, [](const Weak<Playback>& playback) {
    if (playback) playback->listed = playback->IsActiveAndEnabled();
    return !playback || !playback->listed;
  });
  for (const Turn turn : {Turn::Early, Turn::Late}) {
    // Advance may enable further playbacks and so grow the list. Hence the index, and a count
    // taken beforehand: one added during a turn is not visited in that turn.
    for (size_t index = 0, count = playbacks.size(); index < count; ++index) {
      Playback* playback = playbacks[index].Get();
      if (!playback || playback->turn != turn || !playback->IsActiveAndEnabled()) continue;
      const float seconds = playback->speed * (playback->unscaled ? Time::UnscaledDelta() : Time::Delta());
      Guarded("an animation", [&] {
        if (!playback->condition || playback->condition()) playback->Advance(seconds);
      });
    }
  }
}

}  // namespace pelluna
