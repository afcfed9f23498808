/*
 * Begins each frame's input with unscaled time, at order -1000 and so ahead of the action polling
 * at 200, and restores input, screen and cursor on a reset.
 */
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace pelluna {
namespace {

constexpr int kBeforeAllOthers = -1000;

const bool kSystem =
    World::AddSystem(Phase::Input, "input", [] { Input::BeginFrame(Time::UnscaledDelta()); }, kBeforeAllOthers);

const bool kReset = World::AddReset([] {
  Input::Reset();
  Screen::Reset();
  Cursor::Set(nullptr);
  Cursor::SetVisible(true);
});

}  // namespace
}  // namespace pelluna
