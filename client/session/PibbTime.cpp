/*
 * Keeps the game's time as an offset added to the device's clock, renewed by each server time it
 * is given and read through static calls.
 */
#include "client/session/PibbTime.h"

#include "core/time/Clock.h"

namespace pelluna {
namespace {

Weak<PibbTime> instance;

}  // namespace

PELLUNA_COMPONENT(PibbTime);

void PibbTime::Describe(Type<PibbTime>& type) { type.Operation("UpdateFromHeartBeat", &PibbTime::UpdateFromHeartBeat); }

void PibbTime::OnCreate() { instance = this; }

void PibbTime::Initialize(DateTime serverTime) { delta = serverTime - Clock::Now(); }

DateTime PibbTime::Time() { return instance ? Clock::Now() + instance->delta : Clock::Now(); }

String PibbTime::TimeString() {
  const DateTime now = Time();
  // Turns 24 hours into 12: hour 0 gives 12, hour 13 gives 1.
  return fmt::format("{:02}:{:02}:{:02} ZT", (now.Hour() + 11) % 12 + 1, now.Minute(), now.Second());
}

}  // namespace pelluna
