#include "core/math/Color.h"
#include "core/system/Files.h"
#include "engine/platform/Profile.h"
#include "engine/render/Graphics.h"
#include "engine/render/Picture.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/GraphicEffect.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Panel.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/Target.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include <fmt/format.h>

namespace pelluna {
namespace {

/// The pictures that the game has saved to the player's pictures folder, of any album.
std::vector<std::string> SavedPictures() {
  const std::string folder = Profile::PicturesFolder();
  return Files::IsFolder(folder) ? Files::FilesBelow(folder) : std::vector<std::string>{};
}

const JourneyStep kPictureSaved("picture saved", "NAME WIDTH HEIGHT", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  const int width = words.Int();
  const int height = words.Int();
  std::string found;
  driver.WaitUntil(
      [&] {
        for (const std::string& path : SavedPictures()) {
          if (Files::NameOf(path).starts_with(name)) found = path;
        }
        return !found.empty();
      },
      "a saved picture " + name);
  const Picture picture = Picture::Decode(Files::ReadBytes(found));
  if (picture.Width() != width || picture.Height() != height) {
    throw JourneyError("{} is {} by {}", Files::NameOf(found), picture.Width(), picture.Height());
  }
});

/// Colours closer than this in every channel read as one.
constexpr int kSameColour = 24;
/// Frames between two looks at the screen while a step waits: reading the picture back costs a drawing of its own.
constexpr int kFramesBetweenLooks = 15;

/// Waits until `look`, given the screen as drawn, finds nothing wrong.
void WaitForScreen(Driver& driver, const std::function<std::string(const Picture&)>& look) {
  int frames = 0;
  std::string last;
  driver.WaitOut([&]() -> std::string {
    // What passed is looked at again before it counts: the wait for the HUD's rest may have stepped on since.
    if (frames++ % kFramesBetweenLooks == 0 || last.empty()) last = look(Graphics::CaptureScreen());
    return last;
  });
}

int Difference(Color32 one, Color32 other) {
  return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

/// The screen's pixel at a point of a target's area, which counts from the bottom row as the picture does.
Color32 PixelAt(const Picture& screen, float x, float y) {
  return screen.At(std::clamp(static_cast<int>(x), 0, screen.Width() - 1),
                   std::clamp(static_cast<int>(y), 0, screen.Height() - 1));
}

/// A dot or a badge whose corners show what lies behind it, rather than a square of its colour.
const JourneyStep kRound("round", "TARGET", [](Driver& driver, StepWords& words) {
  driver.HoldOutForHudAtRest();
  const Target target = Target::Read(words);
  WaitForScreen(driver, [&](const Picture& screen) -> std::string {
    const auto seen = target.Sightings();
    if (seen.empty()) return target.ToString() + " does not show";
    const Rect area = seen.front().area;
    const Color32 middle = PixelAt(screen, area.Center().x, area.Center().y);
    const float inset = std::max(1.0f, std::min(area.Size().x, area.Size().y) * 0.08f);
    for (const Vector2 corner :
         {area.Min(), area.Max(), Vector2(area.Min().x, area.Max().y), Vector2(area.Max().x, area.Min().y)}) {
      const Vector2 inward = (area.Center() - corner);
      const Vector2 point = corner + Vector2(inward.x > 0 ? inset : -inset, inward.y > 0 ? inset : -inset);
      if (Difference(PixelAt(screen, point.x, point.y), middle) < kSameColour)
        return target.ToString() + " fills its corners with the colour of its middle";
    }
    return "";
  });
});

/// A ring along the inside of the target's edge, as marks a picked row or card: just inside the middle of each side
/// the colour is one, its panel's border colour if it has a panel, and it differs from the middle and from what lies
/// just outside.
const JourneyStep kRing("ring", "TARGET", [](Driver& driver, StepWords& words) {
  driver.HoldOutForHudAtRest();
  const Target target = Target::Read(words);
  WaitForScreen(driver, [&](const Picture& screen) -> std::string {
    const auto seen = target.Sightings();
    if (seen.empty()) return target.ToString() + " does not show";
    const Rect area = seen.front().area;
    const Vector2 middle = area.Center();
    const Vector2 outward[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const auto onEdge = [&](Vector2 side, float in) {
      const Vector2 point = middle + Vector2(side.x * (area.width / 2 - in), side.y * (area.height / 2 - in));
      return PixelAt(screen, point.x, point.y);
    };
    const Color32 ring = onEdge(outward[0], 2);
    const Weak<Panel> panel = seen.front().object ? seen.front().object->GetComponent<Panel>() : nullptr;
    if (panel && panel->BorderColor() && panel->BorderColor()->a >= 1 &&
        Difference(ring, (*panel->BorderColor() * panel->Tint()).ToColor32()) >= kSameColour)
      return target.ToString() + " does not show its border's colour at its edge";
    if (Difference(ring, PixelAt(screen, middle.x, middle.y)) < kSameColour)
      return target.ToString() + " has the colour of its middle at its edge";
    for (const Vector2 side : outward) {
      if (Difference(onEdge(side, 2), ring) >= kSameColour) return target.ToString() + " has no ring of one colour";
      if (Difference(onEdge(side, -4), ring) < kSameColour)
        return target.ToString() + " has the colour of what lies outside it at its edge";
    }
    return "";
  });
});

/// Something of the target is drawn: its area does not look all like what lies just around it, as a bar at 0 does when
/// it has no track.
const JourneyStep kDrawn("drawn", "TARGET", [](Driver& driver, StepWords& words) {
  driver.HoldOutForHudAtRest();
  const Target target = Target::Read(words);
  WaitForScreen(driver, [&](const Picture& screen) -> std::string {
    const auto seen = target.Sightings();
    if (seen.empty()) return target.ToString() + " does not show";
    const Rect area = seen.front().area;
    const Color32 around = PixelAt(screen, area.Min().x - 3, area.Center().y);
    for (float x = area.Min().x + 1; x < area.Max().x - 1; x += 2) {
      for (float y = area.Min().y + 1; y < area.Max().y - 1; y += 2) {
        if (Difference(PixelAt(screen, x, y), around) >= kSameColour) return "";
      }
    }
    return target.ToString() + " looks all like what lies around it";
  });
});

/// A picture or a text is given that colour, a web colour name such as `lime` or `white`, as a mark that tells a state
/// by its tint is: the colour that it is drawn with, whatever its own picture's colours.
const JourneyStep kTinted("tinted", "COLOUR TARGET", [](Driver& driver, StepWords& words) {
  const std::string name = words.Text();
  const std::optional<Color> colour = Color::Parse(name);
  if (!colour) throw JourneyError("{} is no colour", name);
  const Target target = Target::Read(words);
  driver.WaitOut([&]() -> std::string {
    const auto seen = target.Sightings();
    if (seen.empty()) return target.ToString() + " does not show";
    const Weak<Graphic> graphic = seen.front().object ? seen.front().object->GetComponent<Graphic>() : nullptr;
    if (!graphic) return target.ToString() + " is neither a picture nor a text";
    const Color last = graphic->GetColor();
    if (Difference(last.ToColor32(), colour->ToColor32()) < kSameColour) return "";
    return fmt::format("{} is tinted {}, {}, {}", target.ToString(), last.r, last.g, last.b);
  });
});

/// The least contrast, as a ratio of lightness, at which words are read without effort over what lies behind them.
constexpr float kReadableContrast = 3;

float Lightness(Color32 colour) {
  const auto linear = [](uint8_t channel) {
    const float value = channel / 255.0f;
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

float Contrast(Color32 one, Color32 other) {
  const auto [dark, light] = std::minmax(Lightness(one), Lightness(other));
  return (light + 0.05f) / (dark + 0.05f);
}

/// Words that stand out from what lies behind them: their colour against their outline's when they have a solid one,
/// else against each point just around their box.
const JourneyStep kReadable("readable", "TARGET", [](Driver& driver, StepWords& words) {
  driver.HoldOutForHudAtRest();
  const Target target = Target::Read(words);
  WaitForScreen(driver, [&](const Picture& screen) -> std::string {
    const auto seen = target.Sightings();
    if (seen.empty()) return target.ToString() + " does not show";
    const Weak<Label> label = seen.front().object ? seen.front().object->GetComponent<Label>() : nullptr;
    if (!label) return target.ToString() + " is no text";
    const Color32 ink = label->DrawnColor().WithAlpha(1).ToColor32();
    const Weak<UiOutline> outline = seen.front().object->GetComponent<UiOutline>();
    if (outline && outline->IsActiveAndEnabled() && outline->GetColor().a >= 1) {
      const float contrast = Contrast(ink, outline->GetColor().ToColor32());
      if (contrast < kReadableContrast)
        return fmt::format("{} stands out from its outline by only {:.2f} to 1", target.ToString(), contrast);
      return "";
    }
    const Rect area = seen.front().area;
    float least = 21;
    for (float t = 0; t <= 1; t += 0.05f) {
      const float x = area.Min().x + t * area.width;
      const float y = area.Min().y + t * area.height;
      for (const Color32 around : {PixelAt(screen, x, area.Min().y - 3), PixelAt(screen, x, area.Max().y + 3),
                                   PixelAt(screen, area.Min().x - 3, y), PixelAt(screen, area.Max().x + 3, y)}) {
        least = std::min(least, Contrast(ink, around));
      }
    }
    if (least < kReadableContrast)
      return fmt::format("{} stands out from what lies around it by only {:.2f} to 1", target.ToString(), least);
    return "";
  });
});

}  // namespace
}  // namespace pelluna
