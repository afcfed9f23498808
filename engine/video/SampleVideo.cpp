/*
 * Draws a short cartoon and encodes it as a video file in memory. The whole sound is rendered
 * first; then one loop hands the writer a drawn picture and its slice of the sound for each
 * picture number, so the two are matched by number alone.
 */
#include "engine/video/SampleVideo.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synthesis/Score.h"
#include "engine/video/VideoWriter.h"

namespace pelluna {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kSeconds = 4;
constexpr int kFrameRate = 25;
// The same division as the writer's SamplesPerPicture, so a slice fills its block exactly, without
// padding or cutting.
constexpr int kSamplesPerFrame = Score::kSampleRate / kFrameRate;

// Colours as the codec takes them: brightness, blue difference, red difference.
constexpr uint8_t kSky[] = {190, 156, 92};
constexpr uint8_t kLawn[] = {156, 92, 106};
constexpr uint8_t kBall[] = {130, 118, 196};

void DrawFrame(AVFrame& frame, float seconds) {
  constexpr int kHorizon = 130;
  constexpr int kRadius = 20;
  const float sinceBounce = std::fmod(seconds, 1.0f);
  const auto ballX = static_cast<int>(40 + 60 * seconds);
  // Rows count from the top here: the centre is at 130 on the bounce and at 130 - 400 * 0.25 = 30
  // half a second later.
  const auto ballY = static_cast<int>(kHorizon - 400 * sinceBounce * (1 - sinceBounce));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool onBall = (x - ballX) * (x - ballX) + (y - ballY) * (y - ballY) < kRadius * kRadius;
      const uint8_t* colour = onBall ? kBall : y < kHorizon ? kSky : kLawn;
      frame.data[0][y * frame.linesize[0] + x] = colour[0];
      // The colour planes are half as wide and high, so each 2 by 2 block shares one sample.
      frame.data[1][y / 2 * frame.linesize[1] + x / 2] = colour[1];
      frame.data[2][y / 2 * frame.linesize[2] + x / 2] = colour[2];
    }
  }
}

AudioClip::SampleList Rings() {
  Score score{.length = kSeconds, .loops = true};
  for (const float hertz : {523.3f, 659.3f, 784.0f, 1046.5f}) {
    // The notes start at 0, 1, 2 and 3 seconds, just when fmod in DrawFrame returns to zero.
    const auto second = static_cast<float>(score.notes.size());
    score.notes.push_back({.instrument = Instrument::Find("bell"),
                           .pitches = {hertz},
                           .start = second,
                           .length = 0.3f,
                           .attack = 0.002f});
  }
  return score.Render();
}

}  // namespace

Bytes MakeSampleVideo() {
  const AudioClip::SampleList sound = Rings();
  VideoWriter writer(kWidth, kHeight, kFrameRate);
  for (int number = 0; number < kSeconds * kFrameRate; ++number) {
    writer.WriteDrawn(number, [&](AVFrame& frame) { DrawFrame(frame, static_cast<float>(number) / kFrameRate); });
    writer.WriteSound(number, std::span(sound).subspan(number * kSamplesPerFrame, kSamplesPerFrame));
  }
  return writer.Finish();
}

}  // namespace pelluna
