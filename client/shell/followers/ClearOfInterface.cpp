#include "client/shell/followers/ClearOfInterface.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/HeldOff.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/layout/ClearPlace.h"

namespace pelluna {

PELLUNA_COMPONENT(ClearOfInterface);

namespace {

/// How quickly a label slides to a new place, in seconds: quick enough that it seems to move with the view, slow enough
/// that a jump reads as a slide. Where its place only moves with the view, as along the edge of a button that its
/// bearer walks behind, it keeps to it from frame to frame; one that would pass under the interface on its way, as from
/// one side of a counter to the other, goes there at once.
constexpr float kEase = 0.12f;

/// What a label keeps between what its words draw and what another's do, outlines included, in screen pixels: a little
/// more than the 8 that reads as apart, for a label that is still easing into its place.
constexpr float kApart = 10;

/// How long a mark that gave way to its bearer's name keeps hidden once it has room again, in seconds.
constexpr float kHeldBack = 0.5f;

/// How far in front of its bearer a label that slides over it stands, in world units.
constexpr float kInFront = 0.05f;

/// Where the player's pet stands among the areas that the labels keep off, in this frame.
std::optional<size_t> petArea;

/// The labels that slide, in the order in which they came, which is the order in which they make room.
std::vector<Weak<ClearOfInterface>>& Placing() {
  static std::vector<Weak<ClearOfInterface>> all;
  return all;
}
const bool kResets = World::AddReset([] { Placing().clear(); });

/// What the areas of one canvas over the world were found from: while none of it changes, they stay as they were.
struct CanvasLook {
  Weak<Canvas> canvas;
  int drawn = 0;
  bool covered = false;
  Matrix4 place;
  bool viewed = false;
  Matrix4 view;
  Matrix4 projection;
  Rect pixels;

  bool operator==(const CanvasLook&) const = default;
};

CanvasLook LookOf(Canvas& canvas) {
  // Its drawn version brings it up to date, as the walk would.
  CanvasLook look{.canvas = &canvas, .drawn = canvas.DrawnVersion(), .covered = canvas.IsCovered()};
  look.place = canvas.Object()->WorldMatrix();
  if (const Weak<Camera> viewer = canvas.GetCamera(); viewer && viewer->IsActiveAndEnabled()) {
    look.viewed = true;
    look.view = viewer->WorldToView();
    look.projection = viewer->Projection();
    look.pixels = viewer->PixelRect();
  }
  return look;
}

/// The areas last found, and what they were found from.
struct InterfaceLook {
  std::vector<CanvasLook> looks;
  std::vector<CanvasLook> now;
  Rect screen;
  std::vector<Rect> areas;
};
InterfaceLook& LastLook() {
  static InterfaceLook last;
  return last;
}
const bool kResetsLook = World::AddReset([] { LastLook() = {}; });

/// Where the interface takes the pointer over the screen, in screen pixels: the same for every label of a frame.
/// Walking every canvas for it took more than the rest of a home's frame, where the pets' names slide in each, so it
/// is walked again only when a canvas over the world, its camera or the screen has changed.
const std::vector<Rect>& InterfaceAreas(const Rect& screen) {
  auto& [looks, now, lookedAt, areas] = LastLook();
  now.clear();
  for (const Weak<Canvas>& canvas : Canvas::AllEnabled()) {
    // The labels' own canvases stand in the world and take no room over it; one inside another that does not stand
    // alone is walked with the one around it. A screen that hides the world, as the loading screen does while a place
    // comes in, is not in the way of the words in it either: kept clear of its pieces, they would come down from there
    // once it had gone, past the HUD that comes in over the world with it.
    if (canvas && canvas->Mode() != CanvasMode::World && canvas->OwnsTree() && !canvas->CoversScreen())
      now.push_back(LookOf(*canvas));
  }
  if (now == looks && screen == lookedAt) return areas;
  areas.clear();
  for (const CanvasLook& look : now) {
    const std::vector<Rect> own = look.canvas->PointerAreas();
    areas.insert(areas.end(), own.begin(), own.end());
  }
  std::swap(looks, now);
  lookedAt = screen;
  return areas;
}

/// The areas that a label can slide off. One that takes the whole screen, as the backdrop of a window that keeps the
/// taps around it, leaves it nowhere to go, and it would stay where it stands, over the HUD's counters that a clear
/// backdrop leaves in view: it keeps off the panels over and under the backdrop instead.
std::vector<Rect> ShortOfTheScreen(const std::vector<Rect>& areas, const Rect& screen) {
  constexpr float kEdge = 1;
  std::vector<Rect> shorter;
  for (const Rect& area : areas) {
    const bool all = area.x <= screen.x + kEdge && area.y <= screen.y + kEdge && area.XMax() >= screen.XMax() - kEdge &&
                     area.YMax() >= screen.YMax() - kEdge;
    if (!all) shorter.push_back(area);
  }
  return shorter;
}

/// The layers that the cameras draw to the screen, found once a frame: a close-up, as of the pet being dressed, leaves
/// the names and signs that float about a place out, and what no camera draws takes no room.
int& LayersDrawn() {
  static int layers = Layer::kEverything;
  return layers;
}

void FindLayersDrawn() {
  int layers = 0;
  for (const Weak<Camera>& camera : Camera::All()) {
    if (camera && !camera->target) layers |= camera->cullingMask;
  }
  LayersDrawn() = layers;
}

/// Whether a camera draws the canvas's layer to the screen, going by what `FindLayersDrawn` found.
bool DrawnAtAll(const Canvas& canvas) { return Layer::InMask(canvas.Object()->GetLayer(), LayersDrawn()); }

/// Takes a point of the world where a label now draws to where it would draw at home: about `to` in place of `from`,
/// at `size` times the size that it has now. The default leaves it where it is.
struct ToHome {
  Vector3 from;
  Vector3 to;
  float size = 1;
  Vector3 operator()(Vector3 point) const { return to + (point - from) * size; }
};

/// Where `area` of an object's own rectangle shows on the screen, if it is in front of the camera.
std::optional<Rect> OnScreen(const Camera& camera, const SceneObject& object, const Rect& area, const ToHome& home) {
  std::optional<Rect> onScreen;
  for (const Vector2 corner : {area.Min(), Vector2(area.XMax(), area.y), area.Max(), Vector2(area.x, area.YMax())}) {
    const Vector3 point = camera.WorldToScreenPoint(home(object.TransformPoint({corner.x, corner.y, 0})));
    if (point.z <= 0) return std::nullopt;
    const Rect dot(point.XY(), {});
    onScreen = onScreen ? onScreen->Union(dot) : dot;
  }
  return onScreen;
}

/// Where the words of a label show on the screen, outline and all, if they are in front of the camera.
std::optional<Rect> OnScreen(const Camera& camera, const Label& label, const ToHome& home) {
  return OnScreen(camera, *label.Object(), label.InkArea(), home);
}

/// The interface over the screen with the panels that stand in the world and are answered there, as the card under a
/// keeper that asks whether the pet takes her quest: words behind one are cut by it as by the HUD, and names keep off
/// it. Only a panel of its own canvas counts; a sign's board is not answered.
const std::vector<Rect>& WithCardsInWorld(const std::vector<Rect>& interface, const Camera& camera) {
  static std::vector<Rect> all;
  all.assign(interface.begin(), interface.end());
  for (const Weak<Canvas>& canvas : Canvas::AllEnabled()) {
    if (!canvas || !canvas->StandsAlone() || canvas->Mode() != CanvasMode::World) continue;
    if (!canvas->Object()->IsActive() || !DrawnAtAll(*canvas) || !canvas->SeesFront(camera)) continue;
    if (!canvas->Object()->GetComponent<OkCancelUIScript>()) continue;
    if (const std::optional<Rect> card = OnScreen(camera, *canvas->Object(), canvas->GetRect().Area(), {}))
      all.push_back(*card);
  }
  return all;
}

/// The still words that an interface panel lies over in part, which are held off while it does: cut at its edge, as a
/// shop's name that pokes out above the top of its card, they would read as a scrap of something broken. Held apart
/// from their own switch, they come back only if the rest of the game has not switched them off meanwhile.
std::vector<Weak<Canvas>>& CoveredStill() {
  static std::vector<Weak<Canvas>> all;
  return all;
}
const bool kResetsCovered = World::AddReset([] { CoveredStill().clear(); });

/// Whether the interface or an edge of the screen lies over a good part of `words` and leaves the rest in view, as a
/// shop's card or a chat dock may, or a button of the HUD that half of a sign lies under, or one that lies across their
/// line over a letter, as over the first of a house's name, which then reads as another word, or the edge beside the
/// Home button that the end of a well's name runs past. One that hides a corner of a letter or two, as a button that
/// words slip past, leaves them to be read.
bool CutOff(const Rect& words, const Rect& screen, const std::vector<Rect>& interface) {
  constexpr float kTouch = 1;
  constexpr float kLeastCut = 0.2f;
  // About half a letter, as a share of the height of the words with their outline, and no less than a few pixels: what
  // takes a press reaches a little past what a button draws, so that a sliver of it lies over words that it does not
  // hide.
  constexpr float kLeastLetter = 0.25f;
  constexpr float kSliver = 6;
  const Rect seen = words.Intersection(screen);
  if (seen.width <= kTouch || seen.height <= kTouch) return false;
  const float letter = std::max(kLeastLetter * seen.height, kSliver);
  // What runs off the screen is cut as what a panel lies over is: across its line by a letter or more, or by a fifth
  // of it all.
  const float offAcross = words.width - seen.width;
  const float offDown = words.height - seen.height;
  if (offAcross >= letter || offAcross * seen.height + offDown * words.width >= kLeastCut * words.width * words.height)
    return true;
  float covered = 0;
  bool overLetter = false;
  for (const Rect& area : interface) {
    const Rect both = area.Intersection(seen);
    if (both.width <= kTouch || both.height <= kTouch) continue;
    // Wholly under one panel, as under a dialog's dimmed backdrop, nothing of them shows to be cut.
    if (both.width >= seen.width - kTouch && both.height >= seen.height - kTouch) return false;
    overLetter = overLetter || (both.height >= seen.height / 2 && both.width >= letter);
    covered += both.width * both.height;
  }
  return overLetter || covered >= kLeastCut * seen.width * seen.height;
}

/// Counts the labels that slide as they come, go or are switched on or off, so that what was found of a canvas about
/// them still holds while it does not change.
uint64_t& LabelsChanged() {
  static uint64_t count = 0;
  return count;
}

/// What one canvas in the world came to when its words last stood still: whether it belongs to a label that slides,
/// and otherwise what it takes of the screen or whether the interface cuts it, with what that was found from.
struct StillMemo {
  Weak<Canvas> canvas;
  bool known = false;
  uint32_t pose = 0;
  uint64_t labels = 0;
  bool ofLabel = false;
  bool measured = false;
  /// Of the canvas that draws it: itself, or the one around it that its changes reach.
  int drawn = 0;
  std::vector<Rect> taken;
};

/// What every still canvas was measured through: the camera, the screen and the interface over it.
struct StillView {
  const Camera* camera = nullptr;
  Matrix4 view;
  Matrix4 projection;
  Rect pixels;
  Rect screen;
  std::vector<Rect> interface;

  bool operator==(const StillView&) const = default;
};

struct StillWords {
  std::unordered_map<const Canvas*, StillMemo> memos;
  StillView view;
  /// The canvases walked in the last frame, in their order, which the next one mostly repeats.
  std::vector<Weak<Canvas>> canvases;
};
StillWords& LastStill() {
  static StillWords last;
  return last;
}
const bool kResetsStill = World::AddReset([] { LastStill() = {}; });

/// Words and pictures that stand where they are, as those on a house's front, a board that is not to slide or the bag
/// over a shop: every label that slides keeps off them, since what stands nearer the camera hides it. Words that the
/// interface cuts are switched off until it no longer does, and take no room meanwhile. Looking for the label around
/// each canvas and measuring its words took a twentieth of a crowded town's frame; what a canvas came to is kept while
/// it, the camera, the screen and the interface stay as they were.
void TakeStillWords(const Camera& camera, const Rect& screen, const std::vector<Rect>& interface) {
  StillWords& last = LastStill();
  const auto take = [&](const std::optional<Rect>& area, StillMemo& memo) {
    if (!area || !area->Overlaps(screen)) return;
    ClearPlace::Take(*area);
    memo.taken.push_back(*area);
  };
  std::vector<Weak<Canvas>>& covered = CoveredStill();
  // One that goes out of the scene for a while, as a board in a part of a place that is put away, stays held off until
  // it is looked at again. One that the game switches off meanwhile is let go: it stays off by its own switch.
  std::erase_if(covered, [](const Weak<Canvas>& canvas) {
    if (canvas && !canvas->IsEnabled()) HoldOff(*canvas, false);
    return !canvas || !canvas->IsEnabled();
  });
  std::vector<Weak<Canvas>>& canvases = last.canvases;
  canvases.assign(covered.begin(), covered.end());
  for (const Weak<Canvas>& canvas : Canvas::AllEnabled()) {
    if (canvas && std::ranges::find(covered, canvas) == covered.end()) canvases.push_back(canvas);
  }
  StillView& view = last.view;
  const bool sameView = view.camera == &camera && view.view == camera.WorldToView() &&
                        view.projection == camera.Projection() && view.pixels == camera.PixelRect() &&
                        view.screen == screen && view.interface == interface;
  if (!sameView) {
    view.camera = &camera;
    view.view = camera.WorldToView();
    view.projection = camera.Projection();
    view.pixels = camera.PixelRect();
    view.screen = screen;
    view.interface = interface;
  }
  // Those of canvases gone from the world are let go, once there are more than are walked.
  if (last.memos.size() > 2 * canvases.size() + 16) {
    std::erase_if(last.memos, [](const auto& each) { return !each.second.canvas; });
  }
  for (const Weak<Canvas>& canvas : canvases) {
    if (!canvas || canvas->Mode() != CanvasMode::World || !canvas->Object()->IsActive()) continue;
    if (!DrawnAtAll(*canvas)) continue;
    StillMemo& memo = last.memos[canvas.Get()];
    if (memo.canvas.Get() != canvas.Get()) memo = {.canvas = canvas};
    const uint32_t pose = canvas->Object()->PoseVersion();
    const bool samePose = memo.known && memo.pose == pose;
    if (!samePose || memo.labels != LabelsChanged()) {
      memo.ofLabel = static_cast<bool>(canvas->Object()->FindInParents<ClearOfInterface>());
      memo.labels = LabelsChanged();
    }
    memo.known = true;
    memo.pose = pose;
    if (memo.ofLabel) {
      memo.measured = false;
      continue;
    }
    const Weak<Canvas> drawer = canvas->GetRect().RootCanvas();
    const auto drawnNow = [&] { return (drawer ? drawer : canvas)->DrawnVersion(); };
    const int drawn = drawnNow();
    if (memo.measured && sameView && samePose && memo.drawn == drawn) {
      for (const Rect& area : memo.taken) ClearPlace::Take(area);
      continue;
    }
    memo.drawn = drawn;
    memo.measured = true;
    memo.taken.clear();
    // Seen from behind, it draws nothing, as the far side of a name that reads from both sides.
    if (!canvas->SeesFront(camera)) continue;
    const Weak<Label> label = canvas->Object()->GetComponent<Label>();
    const std::optional<Rect> words =
        label && label->IsActiveAndEnabled() && !label->Text().IsEmpty() ? OnScreen(camera, *label, {}) : std::nullopt;
    const bool wasCut = std::ranges::find(covered, canvas) != covered.end();
    const bool cut = words && CutOff(*words, screen, interface);
    if (cut != wasCut) {
      HoldOff(*canvas, cut);
      if (cut) {
        covered.push_back(canvas);
      } else {
        std::erase(covered, canvas);
      }
      // Held off or let go, it draws anew.
      memo.drawn = drawnNow();
    }
    if (cut) continue;
    take(words, memo);
    // A picture of its own, such as an icon, not a panel that words stand on.
    for (const Weak<Image>& image : canvas->Object()->FindAllInChildren<Image>()) {
      if (!image || !image->IsActiveAndEnabled() || image->IsClear() || image->Icon().IsEmpty()) continue;
      const Weak<UiRect> rect = image->Object()->GetComponent<UiRect>();
      if (rect) take(OnScreen(camera, *image->Object(), rect->Area(), {}), memo);
    }
  }
}

/// The pet that the player plays, whose place on the screen the words that float about a place keep off, as they do
/// the words that stand still: a sign or a name over her would hide the one thing that the child watches. Found once
/// a frame.
Weak<SceneObject>& PlayersPet() {
  static Weak<SceneObject> pet;
  return pet;
}
const bool kResetsPet = World::AddReset([] { PlayersPet() = {}; });

/// The box around what the player's pet draws on the screen, in front of the camera; none where no camera draws her.
std::optional<Rect> PlayersPetOnScreen(const Camera& camera) {
  Weak<SceneObject>& pet = PlayersPet();
  pet = SceneObject::FindWithTag("Player");
  if (!pet || !pet->IsActive() || !Layer::InMask(pet->GetLayer(), LayersDrawn())) return std::nullopt;
  std::optional<Rect> drawn;
  for (const Weak<Renderer>& part : pet->FindAllInChildren<Renderer>()) {
    if (!part || !part->IsActiveAndEnabled() || dynamic_cast<const ParticleSystem*>(part.Get())) continue;
    const Bounds box = part->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 point(box.center.x + (corner & 1 ? box.extents.x : -box.extents.x),
                          box.center.y + (corner & 2 ? box.extents.y : -box.extents.y),
                          box.center.z + (corner & 4 ? box.extents.z : -box.extents.z));
      const Vector3 onScreen = camera.WorldToScreenPoint(point);
      if (onScreen.z <= 0) return std::nullopt;
      const Rect dot(onScreen.XY(), {});
      drawn = drawn ? drawn->Union(dot) : dot;
    }
  }
  return drawn;
}

const bool kPlaces =
    World::AddSystem(Phase::LateUpdate, "labels clear of the interface", &ClearOfInterface::PlaceAll, -5);

/// What stands in the way of the label being placed, the interface first: kept from one label and one frame to the
/// next, so that placing them allocates nothing once it has room for the most crowded.
std::vector<Rect>& InTheWay() {
  static std::vector<Rect> areas;
  return areas;
}

Rect Grown(const Rect& area, float by) { return {area.Min() - Vector2(by, by), area.Size() + Vector2(by, by) * 2}; }

/// Whether any of `areas`, grown by `by`, overlaps `place` by more than the rounding of edges that only meet.
bool Covers(std::span<const Rect> areas, const Rect& place, float by) {
  const Rect there = Grown(place, -0.5f);
  return std::ranges::any_of(areas, [&](const Rect& area) { return Grown(area, by).Overlaps(there); });
}

/// The way along one axis that takes [low, high] inside [from, to], or none when it is wider than that.
float IntoRange(float low, float high, float from, float to) {
  if (high - low > to - from) return 0;
  if (low < from) return from - low;
  if (high > to) return to - high;
  return 0;
}

}  // namespace

void ClearOfInterface::Describe(Type<ClearOfInterface>& type) {
  using Self = ClearOfInterface;
  type.Field("reach", &Self::reach).Field("gap", &Self::gap).Field("largest", &Self::largest);
}

std::optional<Vector2> ClearOfInterface::Slide(const Rect& label, const Rect& screen, const std::vector<Rect>& areas,
                                               Vector2 reach, float gap) {
  const Rect seen = label.Intersection(screen);
  if (seen.IsEmpty()) return std::nullopt;
  const Rect inside = Grown(screen, -gap);
  const Vector2 into(IntoRange(label.x, label.XMax(), inside.x, inside.XMax()),
                     IntoRange(label.y, label.YMax(), inside.y, inside.YMax()));
  // A label that is partly off the screen comes in no more than twice as far as it shows, so that it does not jump in
  // as its edge crosses into the view; only across the edge that cuts it, since one cut off at the side shows its
  // whole height and may still slide up or down its full reach.
  const bool wholeAcross = seen.width == label.width;
  const bool wholeDown = seen.height == label.height;
  const Vector2 edgeLimit(wholeAcross ? reach.x : std::min(reach.x, 2 * seen.width),
                          wholeDown ? reach.y : std::min(reach.y, 2 * seen.height));
  const Vector2 toScreen(std::clamp(into.x, -edgeLimit.x, edgeLimit.x), std::clamp(into.y, -edgeLimit.y, edgeLimit.y));

  // The nearest place within a reach, whole within the screen and off every area, if there is one. It stays in line
  // with where it stands, above, below or beside it: words that went off both ways would no longer read as those of
  // their board or bearer.
  const auto nearest = [&](Vector2 limit) -> std::optional<Rect> {
    // Kept from one call to the next, as the areas that the caller passes are.
    static std::vector<Rect> near;
    near.clear();
    const Rect within = Grown(label, std::max(limit.x, limit.y) + gap);
    for (const Rect& area : areas) {
      if (area.Overlaps(within)) near.push_back(Grown(area, gap));
    }
    const Rect reachable = Rect(label.Min() - limit, label.Size() + limit * 2).Intersection(inside);
    const auto inLine = [&](Vector2 across) {
      const Vector2 most = Vector2::Min(limit, across);
      return ClearPlace::Nearest(label, near,
                                 Rect(label.Min() - most, label.Size() + most * 2).Intersection(reachable));
    };
    // Its middle stays over or beside where it stands: within half its width of it going up or down, within half its
    // height going sideways. One that is cut at an edge of the screen has to leave its place to show at all, and may
    // take the whole of its reach.
    const bool whole = wholeAcross && wholeDown;
    const std::optional<Rect> column = inLine({whole ? label.width / 2 : limit.x, limit.y});
    const std::optional<Rect> row = inLine({limit.x, whole ? label.height / 2 : limit.y});
    const auto cost = [&](const std::optional<Rect>& each) { return (each->Min() - label.Min()).SqrMagnitude(); };
    return !column ? row : !row || cost(column) <= cost(row) ? column : row;
  };
  const std::optional<Rect> place = nearest(edgeLimit);
  Vector2 way = place ? place->Min() - label.Min() : toScreen;
  // What cannot come whole onto the screen while what it names is out of sight is not shown cut at the edge.
  const Rect slid(label.Min() + way, label.Size());
  if (slid.Intersection(screen) != slid && !screen.Contains(label.Center())) return std::nullopt;
  // Cut at an edge under the interface, as a gate's name that floats past the top of the screen under the counters
  // there, it would stay under them until it came whole into view. Until half of it shows, it stays hidden; from then
  // on, it takes its whole reach to come out from under them. That holds however much of it shows, as for a wide sign
  // at the side of the screen under a column of buttons there, which shows enough to come in its whole reach.
  const auto under = [&](const Rect& area) { return Grown(area, gap).Overlaps(slid); };
  if (!place && !(wholeAcross && wholeDown) && std::any_of(areas.begin(), areas.end(), under)) {
    if (!screen.Contains(label.Center())) return std::nullopt;
    if (const std::optional<Rect> clear = nearest(reach)) way = clear->Min() - label.Min();
  }
  return way;
}

void ClearOfInterface::Start() {
  ++LabelsChanged();
  home = Object()->LocalPosition();
  homeScale = Object()->LocalScale();
  placed = true;
  Placing().push_back(this);
}

void ClearOfInterface::OnEnable() {
  ++LabelsChanged();
  if (placed) Placing().push_back(this);
}

void ClearOfInterface::OnDisable() {
  ++LabelsChanged();
  std::erase_if(Placing(), [this](const Weak<ClearOfInterface>& each) { return !each || each.Get() == this; });
  Show(true);
  if (!placed) return;
  GoHome();
  slid = {};
  lag = {};
  eased = false;
  gaveWayAt.reset();
}

void ClearOfInterface::PlaceAll() {
  ClearPlace::Begin();
  const Weak<Camera> camera = Camera::Main();
  if (!camera) return;
  const Rect screen = camera->PixelRect();
  std::vector<Weak<ClearOfInterface>> order;
  for (const Weak<ClearOfInterface>& each : Placing()) {
    if (each && each->IsActiveAndEnabled()) order.push_back(each);
  }
  // The interface's areas cost a walk of every canvas, which a screen with no words in the world, as a game's, is
  // spared.
  const bool stillWords = !CoveredStill().empty() || std::ranges::any_of(Canvas::AllEnabled(), [](const auto& canvas) {
    return canvas && canvas->Mode() == CanvasMode::World;
  });
  if (order.empty() && !stillWords) return;
  FindLayersDrawn();
  const std::vector<Rect>& areas = WithCardsInWorld(InterfaceAreas(screen), *camera);
  TakeStillWords(*camera, screen, areas);
  if (order.empty()) return;
  const std::vector<Rect> interface = ShortOfTheScreen(areas, screen);
  // Where each shows from where it stands is the same in both rounds below.
  for (const Weak<ClearOfInterface>& each : order) each->Measure(*camera);
  // A sign of pictures alone, as the bag over a shop, slides only a little and hides where it cannot: the words go
  // round it, in both rounds, as round the pictures that stand still.
  std::ranges::stable_partition(order, [](const Weak<ClearOfInterface>& each) { return !each->HasWords(); });
  std::vector<Rect> still(ClearPlace::Taken().begin(), ClearPlace::Taken().end());
  if (const std::optional<Rect> pet = PlayersPetOnScreen(*camera); pet && pet->Overlaps(screen)) {
    petArea = still.size();
    still.push_back(*pet);
  } else {
    petArea.reset();
  }
  const auto take = [&](const std::vector<Plan>& plans) {
    ClearPlace::Begin();
    for (const Rect& each : still) ClearPlace::Take(each);
    for (const Plan& plan : plans) {
      if (plan.shown) ClearPlace::Take(*plan.shown);
    }
  };
  const auto plan = [&](const std::vector<Weak<ClearOfInterface>>& labels) {
    std::vector<Plan> plans;
    take(plans);
    for (const Weak<ClearOfInterface>& each : labels) {
      plans.push_back(each->Planned(screen, interface, still.size()));
      if (plans.back().shown) ClearPlace::Take(*plans.back().shown);
    }
    return plans;
  };
  const auto boxed = [](const std::vector<Plan>& plans) {
    return std::ranges::count_if(plans, [](const Plan& each) { return !each.clear; });
  };
  // Each makes way for those placed before it, so a label placed early may close the only way out of one that has
  // less room. Those left without a clear place are placed again first, and that order is kept if it leaves fewer
  // of them so; otherwise they stay in the order in which they came.
  std::vector<Plan> plans = plan(order);
  if (const auto left = boxed(plans); left > 0) {
    std::vector<Weak<ClearOfInterface>> first, then;
    for (size_t each = 0; each < order.size(); ++each) (plans[each].clear ? then : first).push_back(order[each]);
    first.insert(first.end(), then.begin(), then.end());
    std::ranges::stable_partition(first, [](const Weak<ClearOfInterface>& each) { return !each->HasWords(); });
    // Placed again, they would come out just as they did when those left so are hidden and had no other label in
    // their way, as the bag over a shop that the HUD covers: they take no room, and nothing that the others take
    // can give them any.
    const bool same = std::ranges::all_of(plans, [](const Plan& each) { return each.clear || each.alone; });
    if (first != order && !same) {
      std::vector<Plan> again = plan(first);
      if (boxed(again) < left) {
        order = std::move(first);
        plans = std::move(again);
      } else {
        take(plans);
      }
    }
  }
  // A label that a hook of another destroys or switches off meanwhile is passed over.
  for (size_t each = 0; each < order.size(); ++each) {
    if (order[each] && order[each]->IsActiveAndEnabled()) order[each]->Follow(*camera, plans[each]);
  }
}

void ClearOfInterface::Show(bool shown) {
  if (shown) {
    if (hidden) HoldOff(*hidden, false);
    hidden = nullptr;
    return;
  }
  if (hidden) return;
  // Held off apart from its own switch, it comes back as the rest of the game left it meanwhile.
  const Weak<Canvas> canvas = OwnCanvas();
  if (!canvas || !canvas->IsEnabled()) return;
  HoldOff(*canvas, true);
  hidden = canvas;
}

Weak<SceneObject> ClearOfInterface::Bearer() const {
  for (Weak<SceneObject> above = Object()->Parent(); above; above = above->Parent()) {
    for (const Weak<Renderer>& part : above->FindAllInChildren<Renderer>()) {
      if (part && part->IsActiveAndEnabled() && !part->Object()->IsInside(Object())) return above;
    }
    // It goes on past a point that only holds words that float, as an anchor does, with the marks of two quests at
    // once. One that holds other things too but draws none of them, as a character whose model is switched off, leaves
    // it with no bearer: the scene further up, with all that stands in it, does not carry it.
    for (const Weak<SceneObject>& held : above->Children()) {
      if (held && !Object()->IsInside(held) && !held->GetComponent<ClearOfInterface>()) return nullptr;
    }
  }
  return nullptr;
}

float ClearOfInterface::InFrontOfBearer(const Camera& camera, const Rect& shown, float depth) const {
  const Weak<SceneObject> bearer = Bearer();
  if (!bearer) return depth;
  float nearest = depth;
  for (const Weak<Renderer>& part : bearer->FindAllInChildren<Renderer>()) {
    if (!part || !part->IsActiveAndEnabled() || part->Object()->IsInside(Object())) continue;
    const Bounds box = part->WorldBounds();
    std::optional<Rect> drawn;
    float front = depth;
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 point(box.center.x + (corner & 1 ? box.extents.x : -box.extents.x),
                          box.center.y + (corner & 2 ? box.extents.y : -box.extents.y),
                          box.center.z + (corner & 4 ? box.extents.z : -box.extents.z));
      const Vector3 seen = camera.WorldToScreenPoint(point);
      front = std::min(front, seen.z);
      const Rect dot(seen.XY(), {});
      drawn = drawn ? drawn->Union(dot) : dot;
    }
    // Only what lies behind its words on the screen can hide them.
    if (drawn && drawn->Overlaps(shown)) nearest = std::min(nearest, front);
  }
  if (nearest >= depth) return depth;
  return std::clamp(nearest - kInFront, camera.nearClip + kInFront, depth);
}

bool ClearOfInterface::OfItsOwn(const SceneObject& part) const {
  for (const SceneObject* at = &part; at && at != Object().Get(); at = at->Parent().Get()) {
    if (const Weak<Canvas> canvas = at->GetComponent<Canvas>(); canvas && canvas->StandsAlone()) return false;
  }
  return true;
}

bool ClearOfInterface::HasWords() const { return label && !label->Text().IsEmpty(); }

Weak<Canvas> ClearOfInterface::OwnCanvas() const {
  return label ? label->Object()->FindInParents<Canvas>() : Object()->FindInChildren<Canvas>();
}

std::optional<Rect> ClearOfInterface::LaidOutOnScreen(const Camera& camera, Vector3 at) {
  if (!label || !label->IsActiveAndEnabled()) {
    label = nullptr;
    for (const Weak<Label>& each : Object()->FindAllInChildren<Label>()) {
      if (each && OfItsOwn(*each->Object())) {
        label = each;
        break;
      }
    }
  }
  // Seen from behind, its canvas draws nothing.
  // Switched off by the game, or left out by the camera, it draws nothing and takes no room.
  const Weak<Canvas> canvas = OwnCanvas();
  if (!canvas || !canvas->IsEnabled() || !DrawnAtAll(*canvas) || !canvas->SeesFront(camera)) return std::nullopt;
  const ToHome toHome{Object()->Position(), at, 1 / nearer};
  if (label && label->IsActiveAndEnabled() && !label->Text().IsEmpty()) return OnScreen(camera, *label, toHome);
  // A sign of pictures alone, as the bag over a shop, by what those show.
  std::optional<Rect> shown;
  const auto add = [&](const Graphic& picture) {
    const Weak<UiRect> rect = picture.Object()->GetComponent<UiRect>();
    if (!rect || !picture.IsActiveAndEnabled() || picture.IsClear()) return;
    if (!OfItsOwn(*picture.Object())) return;
    if (const std::optional<Rect> area = OnScreen(camera, *picture.Object(), rect->Area(), toHome))
      shown = shown ? shown->Union(*area) : *area;
  };
  // With no label at all, as a mark over a character, its drawn pictures count too; under a label, only its icons do.
  for (const Weak<Image>& image : Object()->FindAllInChildren<Image>()) {
    if (image && (!image->Icon().IsEmpty() || (!label && image->GetSprite()))) add(*image);
  }
  for (const Weak<RawPicture>& picture : Object()->FindAllInChildren<RawPicture>()) {
    if (picture) add(*picture);
  }
  return shown;
}

void ClearOfInterface::Measure(const Camera& camera) {
  // Worked out from where it stands at home, without moving it there and back, which would mark it and all of its
  // words as changed in every frame.
  const Weak<SceneObject> parent = Object()->Parent();
  homeAt = parent ? parent->TransformPoint(home) : home;
  seen = LaidOutOnScreen(camera, homeAt);
}

ClearOfInterface::Plan ClearOfInterface::Planned(const Rect& screen, const std::vector<Rect>& interface, size_t still) {
  Plan plan;
  plan.home = homeAt;
  plan.target = Vector2();
  if (seen && !HasWords() && largest > 0 && seen->height > largest * screen.height) {
    // So near the camera that it would fill a corner of the screen, it is no mark over its bearer any more.
    plan.target.reset();
    plan.alone = true;
    return plan;
  }
  size_t hud = 0;
  size_t stillNear = 0;
  if (seen) {
    plan.at = seen->Min();
    // A mark over a character whom a panel hides wholly, as a window opened over the square, would float on its own
    // over the panel, away from anyone: it hides with its bearer.
    if (!HasWords() && largest > 0) {
      const std::optional<Rect> carried = BearerOnScreen(*Camera::Main());
      const auto hides = [&](const Rect& area) {
        return carried && area.Contains(carried->Min()) && area.Contains(carried->Max());
      };
      // So does one whose place at home a tree or a building hides: slid out from under the interface, it would be
      // drawn over them.
      if (BehindScenery(*Camera::Main()) || std::ranges::any_of(interface, hides)) {
        plan.target.reset();
        plan.alone = true;
        return plan;
      }
    }
    // Only what lies within its reach can be in its way.
    const float most = reach * screen.height;
    const Rect within = Grown(*seen, most + gap);
    std::vector<Rect>& areas = InTheWay();
    areas.clear();
    for (const Rect& area : interface) {
      if (area.Overlaps(within)) areas.push_back(area);
    }
    hud = areas.size();
    bool others = false;
    const std::span<const Rect> taken = ClearPlace::Taken();
    // The player's pet, unless it carries the label.
    const bool petsOwn = PlayersPet() && Object()->IsInside(PlayersPet());
    for (size_t each = 0; each < taken.size(); ++each) {
      if (!taken[each].Overlaps(within) || (petsOwn && each == petArea)) continue;
      areas.push_back(Grown(taken[each], kApart - gap));
      if (each < still) ++stillNear;
      others = others || each >= still;
    }
    plan.target = Slide(*seen, screen, areas, Vector2(most, most), gap);
    // Words whose place at home a tree or a building hides, as another player's name behind a palm, show there only as
    // the world lets them; slid off, they would be drawn over that scenery, and hide instead.
    if (plan.target && plan.target->SqrMagnitude() >= 0.01f && BehindScenery(*Camera::Main())) plan.target.reset();
    // So do words that a slide would take behind a character who stands nearer, as a keeper before a wall that the
    // sign on it slides down, clear of a button over its place: drawn over the world there, they would lie on her face.
    if (plan.target && plan.target->SqrMagnitude() >= 0.01f && HasWords() &&
        BehindCharacter(*Camera::Main(), Rect(seen->Min() + *plan.target, seen->Size())))
      plan.target.reset();
    if (plan.target) {
      const Rect there(seen->Min() + *plan.target, seen->Size());
      plan.clear = !Covers(areas, there, gap);
      // With no way out from under the interface, it hides rather than show cut off under a button or a panel; so
      // does a sign of pictures alone that words leave no room.
      if (!plan.clear && (Covers(std::span(areas).first(hud), there, 0) || !HasWords())) plan.target.reset();
      // A mark pushed down onto its bearer's name would push the name down in turn, over the bearer: where there is
      // no room for the two in their order above it, the mark gives way, as it does where it is not clear.
      // Once it has given way, it comes back only after it has had room for a moment, so that a view that settles by
      // a pixel or two about where it would not, as the camera's while a pet walks up to a keeper, does not show and
      // hide it in turn.
      if (plan.target && !HasWords() && plan.target->y < 0 && PushesNameOverBearer(screen, interface, still, there))
        gaveWayAt = Time::Unscaled();
      if (gaveWayAt && Time::Unscaled() - *gaveWayAt < kHeldBack) plan.target.reset();
    }
    plan.alone = !plan.target && !others;
  }
  if (!plan.target) return plan;
  if (!eased) {
    // It takes its first place at once.
    plan.slid = *plan.target;
  } else {
    // As far as its place moves with its bearer on the screen, as along the edge of a button that the view passes,
    // it keeps to it; only what jumps further, as to the other side of a button, eases in.
    const Vector2 step = *plan.target - target;
    const float moved = seen ? (plan.at - at).Magnitude() + 1 : 1;
    const float length = step.Magnitude();
    const Vector2 kept = length <= moved ? step : step * (moved / length);
    plan.lag = (lag + step - kept) * std::exp(-Time::UnscaledDelta() / kEase);
    if (plan.lag.SqrMagnitude() < 0.25f) plan.lag = {};
    plan.slid = *plan.target - plan.lag;
  }
  if (seen) {
    // The interface within its reach, and the still words there after it, in the lists of what is in its way that
    // were kept from above.
    const std::span<const Rect> interfaceNear = std::span(InTheWay()).first(hud);
    const std::span<const Rect> stillWordsNear = std::span(InTheWay()).subspan(hud, stillNear);
    // Where it stood before, clear of the interface and of the words that stand still, it does not pass under the one
    // or over the others on its way to its new place, as from one side of a counter to the other, or down past a
    // shop's sign when the screen turns squarer: it goes there at once. Out from under a panel that came over it, it
    // eases.
    const auto under = [&](Vector2 way) {
      const Rect there(seen->Min() + way, seen->Size());
      return Covers(interfaceNear, there, 0) || Covers(stillWordsNear, there, gap - kApart);
    };
    if (plan.lag != Vector2() && !under(slid) && under(plan.slid)) {
      plan.lag = {};
      plan.slid = *plan.target;
    }
    const Rect shown(seen->Min() + plan.slid, seen->Size());
    if (shown.Overlaps(screen)) plan.shown = shown;
  }
  return plan;
}

bool ClearOfInterface::PushesNameOverBearer(const Rect& screen, const std::vector<Rect>& interface, size_t still,
                                            const Rect& there) const {
  const Weak<SceneObject> bearer = Bearer();
  const Weak<Camera> camera = Camera::Main();
  if (!seen || !bearer || !camera) return false;
  Weak<ClearOfInterface> name;
  for (const Weak<ClearOfInterface>& each : bearer->FindAllInChildren<ClearOfInterface>()) {
    if (each && each.Get() != this && each->IsActiveAndEnabled() && each->HasWords() && each->seen) name = each;
    if (name) break;
  }
  // Only the name that it floats over at home.
  if (!name || seen->y < name->seen->YMax()) return false;
  // Where the name goes clear of the interface and of the words that stand still, with no mark over it.
  const Rect& words = *name->seen;
  const float most = name->reach * screen.height;
  const Rect within = Grown(words, most + name->gap);
  std::vector<Rect> areas;
  for (const Rect& area : interface) {
    if (area.Overlaps(within)) areas.push_back(area);
  }
  const std::span<const Rect> taken = ClearPlace::Taken();
  for (size_t each = 0; each < std::min(still, taken.size()); ++each) {
    if (taken[each].Overlaps(within)) areas.push_back(Grown(taken[each], kApart - name->gap));
  }
  const std::optional<Vector2> way = Slide(words, screen, areas, Vector2(most, most), name->gap);
  if (!way) return false;
  const float alone = words.YMax() + way->y;
  // Kept under the mark, its top would come down so far. Making way by up to half as much again as its own height, as
  // from a mark that the interface or a sign only nudges, it still stands about where it would stand alone.
  constexpr float kMostPushed = 1.5f;
  const float pushed = std::min(alone, there.y - kApart);
  if (pushed >= alone - kMostPushed * words.height) return false;
  // Further down, it would still do where its top stays above the top of what its bearer draws on the screen, as a name
  // that floats high over its bearer may; below that, it sinks into the bearer.
  const std::optional<Rect> drawn = BearerOnScreen(*camera);
  return drawn && pushed < drawn->YMax();
}

bool ClearOfInterface::BehindScenery(const Camera& camera) const {
  const Vector3 eye = camera.Object()->Position();
  const Vector3 line = homeAt - eye;
  const float length = line.Magnitude();
  if (length <= 0) return false;
  // The blocks that scenery carries round what it draws, as for the camera that stops short of it; those of its
  // bearer, as the shop that the bag over its door stands in, are its own.
  const Weak<SceneObject> bearer = Bearer();
  const QueryFilter scenery(Layer::Mask(Layer::kCameraCollider), Triggers::Include);
  // A block round the place itself, as a shop's round the keeper at its counter, is where it stands, not in front.
  const std::vector<Weak<Collider>> around = Physics::OverlapSphere(homeAt, 0.01f, scenery);
  for (const RayHit& hit : Physics::RaycastAll(Ray(eye, line / length), length, scenery)) {
    if (!hit.object || (bearer && hit.object->IsInside(bearer))) continue;
    if (std::ranges::find(around, hit.collider) == around.end()) return true;
  }
  return false;
}

bool ClearOfInterface::BehindCharacter(const Camera& camera, const Rect& there) const {
  const float reachHome = (homeAt - camera.Object()->Position()).Magnitude();
  const Weak<SceneObject> bearer = Bearer();
  const QueryFilter characters(
      Layer::Mask(Layer::kNpc) | Layer::Mask(Layer::kPets) | Layer::Mask(Layer::kPlayer) | Layer::Mask(Layer::kBabies),
      Triggers::Include);
  const auto covered = [&](Vector2 share) {
    for (const RayHit& hit :
         Physics::RaycastAll(camera.ScreenPointToRay(there.PointAt(share)), reachHome, characters)) {
      if (hit.object && !(bearer && hit.object->IsInside(bearer)) && !hit.object->IsInside(Object())) return true;
    }
    return false;
  };
  // Its middle and the middles of its four quarters: one that a character's ear or shoulder reaches into, beside her,
  // still reads.
  return std::ranges::all_of(
      std::initializer_list<Vector2>{{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}},
      covered);
}

std::optional<Rect> ClearOfInterface::BearerOnScreen(const Camera& camera) const {
  const Weak<SceneObject> bearer = Bearer();
  if (!bearer) return std::nullopt;
  std::optional<Rect> drawn;
  for (const Weak<Renderer>& part : bearer->FindAllInChildren<Renderer>()) {
    if (!part || !part->IsActiveAndEnabled() || dynamic_cast<const ParticleSystem*>(part.Get())) continue;
    if (part->Object()->IsInside(Object())) continue;
    const Bounds box = part->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 point(box.center.x + (corner & 1 ? box.extents.x : -box.extents.x),
                          box.center.y + (corner & 2 ? box.extents.y : -box.extents.y),
                          box.center.z + (corner & 4 ? box.extents.z : -box.extents.z));
      const Vector3 onScreen = camera.WorldToScreenPoint(point);
      if (onScreen.z <= 0) continue;
      const Rect dot(onScreen.XY(), {});
      drawn = drawn ? drawn->Union(dot) : dot;
    }
  }
  return drawn;
}

void ClearOfInterface::Follow(const Camera& camera, const Plan& plan) {
  Show(plan.target.has_value());
  if (!plan.target) {
    // Out of sight, it takes its next place at once.
    slid = {};
    lag = {};
    eased = false;
    GoHome();
    return;
  }
  slid = plan.slid;
  lag = plan.lag;
  target = *plan.target;
  at = plan.at;
  eased = true;
  if (slid.SqrMagnitude() < 0.01f) return GoHome();
  // Slid down over its bearer, as a name pushed under a panel above it is, it would stand behind the bearer's head:
  // it comes in front of what it shows over, and grows smaller as it comes, so that it shows as large as at home.
  const Vector3 homeOnScreen = camera.WorldToScreenPoint(plan.home);
  const float depth = plan.shown ? InFrontOfBearer(camera, *plan.shown, homeOnScreen.z) : homeOnScreen.z;
  const float scale = camera.orthographic || homeOnScreen.z <= 0 ? 1 : depth / homeOnScreen.z;
  if (scale != nearer) {
    nearer = scale;
    Object()->SetLocalScale(homeScale * scale);
  }
  Object()->SetPosition(camera.ScreenToWorldPoint({homeOnScreen.x + slid.x, homeOnScreen.y + slid.y, depth}));
  // Away from where its bearer carries it, what the world draws over its new place, as the ground below the horizon
  // for a far sign pushed down past it, or a palm's crown between a walking character and the camera as its name keeps
  // to a button's edge, would cut it off or hide it: there it is drawn over the world, as the interface that it keeps
  // clear of is.
  if (!drawnInFront) {
    drawnInFront = OwnCanvas();
    if (drawnInFront) drawnInFront->SetInFront(true);
  }
}

void ClearOfInterface::GoHome() {
  if (drawnInFront) drawnInFront->SetInFront(false);
  drawnInFront = nullptr;
  Object()->SetLocalPosition(home);
  if (nearer == 1) return;
  nearer = 1;
  Object()->SetLocalScale(homeScale);
}

}  // namespace pelluna
