#pragma once

#include <optional>
#include <vector>

#include "core/math/Rect.h"
#include "core/math/Vector2.h"
#include "core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Camera;
class Canvas;
class Label;

/// A label that floats in the world, such as a name over a character, the sign over a gate, or the words of a board
/// that hangs over a cart or stands on posts. As the camera sees it, it slides a little, so that its words show whole
/// on the screen, clear of the buttons and panels that lie over the world and of the other words in it, rather than run
/// off an edge, under the HUD or over another name. Words that stand still, as those on a house's front, keep their
/// place, and so does each label before those that came after it; a later one makes way, unless one before closes its
/// only way out: those left with no clear place then go first, where that leaves fewer so. Where it cannot come out
/// from under the interface within its reach, it hides rather than show cut off under it, and so does one whose place
/// at home a tree or a building hides, which slid off would show over them, and words that a slide would take behind a
/// character who stands nearer, over whose face they would be drawn. One of pictures alone, as the bag over a
/// shop, is measured by what they show; it goes before the words, which make way for it as for a still picture, and
/// hides wherever it is not clear. Words seen from behind, switched off by the game, or on a layer that no camera
/// draws, as close-ups leave out the names about a place, draw nothing and take no room. All of them are placed
/// together once a frame, after the cameras have moved; it slides in a short ease when its place jumps, and keeps to a
/// place that only moves with the view.
class ClearOfInterface : public Component {
 public:
  static void Describe(Type<ClearOfInterface>& type);

  /// The least way, in screen pixels, that takes `label`, within `reach` each way and in line with where it stands
  /// (its middle within half its width of there going up or down, within half its height going sideways), whole into
  /// `screen` and off every one of `areas`, each kept `gap` away from; without one, the least that takes it into the
  /// screen as far as the reach allows. One cut at an edge of the screen comes in no more than twice as far as it
  /// shows, unless that leaves it on one of `areas`: then it takes its whole reach. Nothing when it is to be hidden:
  /// when it does not show, or cannot come whole onto the screen, or only onto one of `areas`, while its middle is off
  /// it.
  static std::optional<Vector2> Slide(const Rect& label, const Rect& screen, const std::vector<Rect>& areas,
                                      Vector2 reach, float gap);

  /// Places every label that slides; the frame does it once the cameras have moved.
  static void PlaceAll();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  /// How far it may slide each way, as a share of the screen's height.
  float reach = 0.2f;
  /// What it keeps between its words, outline and all, and an edge or a button, in screen pixels: more than the 8 that
  /// reads as apart, since the shadow under a button reaches past what takes a press.
  float gap = 14;
  /// For a sign of pictures alone, as the mark over a character, the most of the screen's height that it may take: one
  /// that would take more, as when the camera passes close by its bearer, hides. None at 0.
  float largest = 0;

 private:
  /// Shows or hides its words, by the canvas that they stand on.
  void Show(bool shown);
  /// Where it is to go in this frame, worked out without moving it.
  struct Plan {
    /// Where it stands at home, in the world.
    Vector3 home;
    /// The corner of its words on the screen at home.
    Vector2 at;
    /// The way to its place on the screen; nothing while it is hidden.
    std::optional<Vector2> target;
    /// The way it has come towards there by the end of the frame, what is left of that way to ease in, and where its
    /// words then show on the screen.
    Vector2 slid;
    Vector2 lag;
    std::optional<Rect> shown;
    /// Whether that place is clear of the interface and of the words placed before it.
    bool clear = true;
    /// Whether it is hidden with no other label's words within its reach, which placing it before them would not
    /// change.
    bool alone = false;
  };
  /// Where it stands at home in this frame, and where its words show on the screen from there: once a frame, for
  /// every round of placing.
  void Measure(const Camera& camera);
  /// Its plan from what `Measure` found, kept clear of the interface and of what `ClearPlace` holds as taken, of which
  /// the first `still` stand still.
  Plan Planned(const Rect& screen, const std::vector<Rect>& interface, size_t still);
  /// Whether a mark that floats over its bearer's name, placed at `there`, would push the name down from where the
  /// interface and the words that stand still let it go by well more than its height, and into its bearer.
  bool PushesNameOverBearer(const Rect& screen, const std::vector<Rect>& interface, size_t still,
                            const Rect& there) const;
  /// Shows or hides it and moves it as planned.
  void Follow(const Camera& camera, const Plan& plan);
  /// Where its words, or the first below it, show on the screen from where it is laid out, if in front of the camera
  /// and seen from the side where they read: as they would at home, where it stands at `at` in the world, at its own
  /// size. Without words, what its pictures show.
  std::optional<Rect> LaidOutOnScreen(const Camera& camera, Vector3 at);
  /// How far in front of the camera its words are to stand where they show at `shown`, seen from `depth` at home: in
  /// front of each part of its bearer that draws behind them there, so that the bearer's head does not hide them.
  float InFrontOfBearer(const Camera& camera, const Rect& shown, float depth) const;
  /// What carries it: the first object above it that draws something of its own, past a point such as a character's
  /// anchor, which only holds it. None when the first that holds more than it draws nothing, or nothing above draws.
  Weak<SceneObject> Bearer() const;
  /// Whether a tree or a building other than its bearer stands between the camera and its place at home.
  bool BehindScenery(const Camera& camera) const;
  /// Whether a character other than its bearer stands between the camera and the whole of `there` on the screen,
  /// nearer than its place at home.
  bool BehindCharacter(const Camera& camera, const Rect& there) const;
  /// The box around what its bearer draws on the screen, in front of the camera; none without a bearer.
  std::optional<Rect> BearerOnScreen(const Camera& camera) const;
  /// Back where its bearer carries it, at its own size.
  void GoHome();
  /// Whether `part`, below it, is its own: not drawn by a canvas inside it that stands alone, as the card that a
  /// keeper's mark opens under itself, whose words and pictures are the card's.
  bool OfItsOwn(const SceneObject& part) const;
  /// Whether it shows words, rather than pictures alone.
  bool HasWords() const;
  /// The canvas that its words stand on.
  Weak<Canvas> OwnCanvas() const;

  Weak<Label> label;
  /// The canvas that it switched off while its words are hidden.
  Weak<Canvas> hidden;
  /// The canvas that it draws in front of the world while it has slid from home.
  Weak<Canvas> drawnInFront;

  Vector3 home;
  Vector3 homeScale = Vector3::One();
  /// Its size now against its own, smaller while it stands nearer the camera than at home.
  float nearer = 1;
  /// What `Measure` found in this frame.
  Vector3 homeAt;
  std::optional<Rect> seen;
  /// Where it was last placed: the way it had come, what was left to ease in, the way to its place then, and the
  /// corner of its words at home.
  Vector2 slid;
  Vector2 lag;
  Vector2 target;
  Vector2 at;
  bool placed = false;
  bool eased = false;
  /// When, a mark, it last hid so as not to push its bearer's name down over its bearer, on the unscaled clock.
  std::optional<float> gaveWayAt;
};

}  // namespace pelluna
