#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/cameras/CameraBlender.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Player.h"
#include "tools/driver/StepWords.h"
#include "tools/driver/Target.h"

namespace pelluna {
namespace {

/// Empty once the main camera has come to rest on the virtual camera of that name.
std::string UnlessShowing(std::string_view name) {
  const auto blender = Camera::Main()->GetComponent<CameraBlender>();
  const auto live = blender->ActiveCamera();
  if (!live || blender->IsBlending()) return "the camera is on its way";
  return live->Object()->Name().View().starts_with(name) ? "" : fmt::format("it is {}", live->Object()->Path());
}

const JourneyStep kCamera("camera", "is NAME | spans DEGREES", [](Driver& driver, StepWords& words) {
  if (words.Accept("is")) {
    const std::string name = words.Text();
    driver.WaitOut([&] { return UnlessShowing(name); });
    return;
  }
  words.Expect("spans");
  const float wanted = words.Number();
  driver.WaitOut([&]() -> std::string {
    const float angle = Camera::Main()->fieldOfView;
    return std::abs(angle - wanted) < 0.5f ? "" : fmt::format("it spans {:.1f}", angle);
  });
});

const JourneyStep kShowsAll("camera shows all of", "TARGET", [](Driver& driver, StepWords& words) {
  const Target target = Target::Read(words);
  driver.WaitOut([&]() -> std::string {
    const auto seen = target.Sightings();
    if (seen.empty()) return target.ToString() + " does not show";
    const Rect screen({0, 0}, Screen::Size());
    const Rect area = seen.front().area;
    return screen.Contains(area.Min()) && screen.Contains(area.Max()) ? "" : "part of it is off the screen";
  });
});

const JourneyStep kWalkTo("walk to", "X Z", [](Driver& driver, StepWords& words) {
  const Vector3 ground{words.Number(), 0, words.Number()};
  const Vector3 point = Camera::Main()->WorldToScreenPoint(ground);
  Player::Of(driver).Tap(Target::Pixel(point.x, Screen::Size().y - point.y));
});

}  // namespace
}  // namespace pelluna
