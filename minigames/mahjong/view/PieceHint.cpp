/*
 * Pulses the marker's scale from its enabling until its time is up, then hides it and calls back.
 */
#include "minigames/mahjong/view/PieceHint.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/scene/Time.h"

namespace pelluna::Mahjong {

PELLUNA_COMPONENT(PieceHint);

void PieceHint::Describe(Type<PieceHint>& type) {
  type.Field("seconds", &PieceHint::seconds).Field("pulses", &PieceHint::pulses).Field("swell", &PieceHint::swell);
}

void PieceHint::OnEnable() {
  time = 0;
  Object()->SetLocalScale({1, 1, 1});
}

void PieceHint::Update() {
  time += Time::Delta();
  // A length of zero or less ends at once, before the division below.
  if (seconds <= 0 || time >= seconds) return HintAnimationEnd();
  const float f = time / seconds;
  // By default, at 0.5 of 4 seconds the cosine is -1, so the scale peaks at 1.15.
  const float s = 1 + swell * 0.5f * (1 - std::cos(2 * std::numbers::pi_v<float> * pulses * f));
  Object()->SetLocalScale({s, s, 1});
}

// A marker taken away before its end, as a new level clears the board, tells nobody.
void PieceHint::OnDisable() { ended = nullptr; }

void PieceHint::HintAnimationEnd() {
  // Taken out first, because hiding the object runs OnDisable, which clears the callback.
  const auto done = std::exchange(ended, nullptr);
  Object()->SetLocalScale({1, 1, 1});
  Object()->SetActive(false);
  if (done) done();
}

}  // namespace pelluna::Mahjong
