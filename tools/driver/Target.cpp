#include "tools/driver/Target.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSight.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "tools/driver/JourneyError.h"
#include "tools/driver/StepWords.h"

namespace pelluna {
namespace {

constexpr std::string_view kCloneMark = "(Clone)";
/// Things whose middles are about this close in height are read from left to right.
constexpr float kRowHeight = 16;

bool Matches(std::string_view pattern, std::string_view text) {
  size_t star = pattern.find('*');
  if (star == pattern.npos) return pattern == text;
  if (!text.starts_with(pattern.substr(0, star))) return false;
  for (size_t skipped = star; skipped <= text.size(); ++skipped) {
    if (Matches(pattern.substr(star + 1), text.substr(skipped))) return true;
  }
  return false;
}

bool PathEndsIn(const SceneObject* object, std::string_view path) {
  if (!object) return path.empty();
  size_t slash = path.rfind('/');
  std::string_view step = path.substr(slash + 1);
  std::string_view name = object->Name().View();
  if (name.ends_with(kCloneMark) && !step.ends_with(kCloneMark)) name.remove_suffix(kCloneMark.size());
  return Matches(step, name) && (slash == path.npos || PathEndsIn(object->ParentPointer(), path.substr(0, slash)));
}

void FindByPath(SceneObject& object, std::string_view path, std::vector<Weak<SceneObject>>& found) {
  if (PathEndsIn(&object, path)) found.push_back(&object);
  for (const Ref<SceneObject>& child : object.ChildList()) FindByPath(*child, path, found);
}

bool LiesIn(const SceneObject* object, std::string_view path) {
  return object && (PathEndsIn(object, path) || LiesIn(object->ParentPointer(), path));
}

/// The box around what the renderers at and below an object draw, or else its position.
Bounds ExtentOf(const SceneObject& object) {
  std::optional<Bounds> extent;
  for (const Weak<Renderer>& renderer : object.FindAllInChildren<Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    if (!extent) extent = renderer->WorldBounds();
    extent->Encapsulate(renderer->WorldBounds());
  }
  return extent.value_or(Bounds(object.Position(), {}));
}

/// The pixels that the corners of a box fall on, cut to `within`; `project` gives none for a corner behind the eye.
std::optional<Rect> AreaOfCorners(const Bounds& extent, const Rect& within,
                                  const std::function<std::optional<Vector2>(Vector3)>& project) {
  std::optional<Rect> area;
  for (int corner = 0; corner < 8; ++corner) {
    const std::optional<Vector2> point =
        project({(corner & 1 ? extent.Max() : extent.Min()).x, (corner & 2 ? extent.Max() : extent.Min()).y,
                 (corner & 4 ? extent.Max() : extent.Min()).z});
    if (!point) continue;
    const Rect dot(point->x - 0.5f, point->y - 0.5f, 1, 1);
    area = area ? area->Union(dot) : dot;
  }
  if (!area || !area->Overlaps(within)) return std::nullopt;
  return area->Intersection(within);
}

/// The corners of each face of a box, whose corners are numbered by their bits: 1 for the far x, 2 for y, 4 for z.
constexpr int kBoxFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

std::vector<std::vector<Vector3>> FacesOf(const Bounds& extent) {
  std::vector<std::vector<Vector3>> faces;
  for (const auto& face : kBoxFaces) {
    std::vector<Vector3>& outline = faces.emplace_back();
    for (const int corner : face) {
      outline.push_back({(corner & 1 ? extent.Max() : extent.Min()).x, (corner & 2 ? extent.Max() : extent.Min()).y,
                         (corner & 4 ? extent.Max() : extent.Min()).z});
    }
  }
  return faces;
}

/// The camera that shows a box of an object, and where, by the engine's own rule: of the cameras that draw the object
/// to the screen, the last to draw that has some of the box in view between its clip planes, where no camera that
/// clears colour after it wipes its picture. A control or a text on a canvas in the world is drawn by the cameras that
/// the canvas names. Each corner takes a whole pixel, so that a point is found where it falls.
std::optional<std::pair<Weak<Camera>, Rect>> SeenThrough(const SceneObject& object, const Bounds& box) {
  const Weak<Canvas> canvas = object.GetComponent<UiRect>() ? object.FindInParents<Canvas>() : nullptr;
  std::vector<Weak<Camera>> cameras = canvas ? canvas->Viewers() : Camera::All();
  if (!canvas) {
    std::erase_if(cameras, [&](const Weak<Camera>& camera) {
      return camera->target || !Layer::InMask(object.GetLayer(), camera->cullingMask);
    });
  }
  const std::optional<CameraSight> sight = LastToShow(cameras, FacesOf(box));
  if (!sight) return std::nullopt;
  const Rect& seen = sight->visible;
  const Rect area = Rect(seen.x - 0.5f, seen.y - 0.5f, seen.width + 1, seen.height + 1);
  return std::pair(sight->viewer, area.Intersection(sight->viewer->PixelRect()));
}

/// A model shown on an overlay, such as a pet in a preview window, lies in screen pixels.
std::optional<Rect> AreaInCanvas(const Canvas& canvas, const Bounds& extent) {
  return AreaOfCorners(extent, Rect({}, Screen::Size()),
                       [&canvas](Vector3 corner) -> std::optional<Vector2> { return canvas.WorldToScreen(corner); });
}

std::optional<Rect> AreaOf(const Weak<SceneObject>& object) {
  if (!object || !object->IsActive()) return std::nullopt;
  if (object->GetComponent<UiRect>()) return Ui::VisibleArea(object);
  return Target::AreaOfBox(object, ExtentOf(*object));
}

std::optional<Target> ReadPixel(std::string_view word) {
  size_t comma = word.find(',');
  if (comma == word.npos) return std::nullopt;
  std::optional<float> x = Parse::TryFloat(word.substr(0, comma));
  std::optional<float> y = Parse::TryFloat(word.substr(comma + 1));
  return x && y ? std::optional(Target::Pixel(*x, *y)) : std::nullopt;
}

/// The object after "in": a path, or `object "A name"` for a name with spaces. An object that is itself named
/// "object" is still read as such when nothing, or only an ordinal, follows.
std::string ReadContainer(StepWords& words) {
  StepWords::Word word = words.Next();
  const bool namesOne = !word.quoted && word.text == "object" && !words.AtEnd() &&
                        (words.Peek().quoted || !words.Peek().text.starts_with('#'));
  return namesOne ? words.Text() : word.text;
}

}  // namespace

std::optional<Rect> Target::AreaOfBox(const Weak<SceneObject>& object, const Bounds& box) {
  const Weak<Canvas> canvas = object->FindInParents<Canvas>();
  if (canvas && canvas->IsOverlay()) return AreaInCanvas(*canvas, box);
  const auto seen = SeenThrough(*object, box);
  return seen ? std::optional(seen->second) : std::nullopt;
}

Weak<Camera> Target::SeerOf(const Weak<SceneObject>& object, const Bounds& box) {
  const auto seen = SeenThrough(*object, box);
  return seen ? seen->first : nullptr;
}

std::string OnOneLine(std::string_view text) {
  return Text::Join(" ", Text::SplitAny(text, " \t\r\n", Text::EmptyParts::Drop));
}

Target Target::Text(std::string pattern) {
  Target target;
  target.pattern = OnOneLine(pattern);
  return target;
}

Target Target::Path(std::string path) {
  Target target;
  target.kind = Kind::Path;
  target.pattern = std::move(path);
  return target;
}

Target Target::Object(const Weak<SceneObject>& object) {
  Target target = Path(object->Path().Str());
  target.kind = Kind::Object;
  target.object = object;
  return target;
}

Target Target::Pixel(float x, float y) {
  Target target = Path(fmt::format("{},{}", x, y));
  target.kind = Kind::Pixel;
  target.pixel = {x, y};
  return target;
}

Target Target::Read(StepWords& words) {
  bool saysObject = words.Accept("object");
  StepWords::Word word = words.Next();
  Target target = word.quoted && !saysObject ? Text(word.text) : ReadPixel(word.text).value_or(Path(word.text));
  if (words.Accept("in")) target = target.In(ReadContainer(words));
  if (!words.AtEnd() && !words.Peek().quoted && words.Peek().text.starts_with('#')) {
    target = target.Nth(Parse::Int(words.Text().substr(1)));
  }
  return target;
}

Target Target::In(std::string path) const {
  Target narrowed = *this;
  narrowed.container = std::move(path);
  return narrowed;
}

Target Target::Nth(int wanted) const {
  if (wanted < 1) throw JourneyError("matches are counted from #1");
  Target narrowed = *this;
  narrowed.ordinal = wanted;
  return narrowed;
}

std::vector<Weak<SceneObject>> Target::Objects() const {
  if (kind == Kind::Object) return {object};
  std::vector<Weak<SceneObject>> found;
  for (const Weak<SceneObject>& root : Scenes::AllRoots()) FindByPath(*root, pattern, found);
  return found;
}

std::vector<Target::Sighting> Target::AllSightings() const {
  if (kind == Kind::Pixel) return {{nullptr, Rect(pixel.x, Screen::Size().y - pixel.y - 1, 1, 1)}};
  std::vector<Sighting> sightings;
  if (kind == Kind::Text) {
    for (const Ui::VisibleText& shown : Ui::VisibleTexts()) {
      if (!Matches(pattern, OnOneLine(shown.text.View()))) continue;
      const Weak<Label> label = shown.object ? shown.object->GetComponent<Label>() : nullptr;
      sightings.push_back(
          {shown.object, shown.area, label ? Ui::WholeArea(shown.object, label->TextArea()) : std::nullopt});
    }
    return sightings;
  }
  for (const Weak<SceneObject>& candidate : Objects()) {
    if (std::optional<Rect> area = AreaOf(candidate)) {
      const bool onCanvas = static_cast<bool>(candidate->GetComponent<UiRect>());
      sightings.push_back({candidate, *area, onCanvas ? Ui::WholeArea(candidate) : std::nullopt});
    }
  }
  return sightings;
}

std::vector<Target::Sighting> Target::Sightings() const {
  std::vector<Sighting> sightings = AllSightings();
  if (!container.empty()) {
    std::erase_if(sightings, [&](const Sighting& seen) { return !LiesIn(seen.object.Get(), container); });
  }
  auto place = [](const Sighting& seen) {
    return std::pair(-std::lround(seen.area.Center().y / kRowHeight), std::lround(seen.area.Center().x));
  };
  std::stable_sort(sightings.begin(), sightings.end(),
                   [&](const Sighting& one, const Sighting& other) { return place(one) < place(other); });
  if (ordinal == 0) return sightings;
  if (static_cast<size_t>(ordinal) > sightings.size()) return {};
  return {sightings[static_cast<size_t>(ordinal) - 1]};
}

std::string Target::ToString() const {
  std::string text = kind == Kind::Text ? fmt::format("\"{}\"", pattern) : pattern;
  if (!container.empty()) text += " in " + container;
  if (ordinal > 0) text += fmt::format(" #{}", ordinal);
  return text;
}

}  // namespace pelluna
