#pragma once

#include <functional>
#include <map>

#include "engine/assets/TextAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "minigames/solitaire/model/Dance.h"

namespace pelluna::Solitaire {

/// Shows the card dance after a won deal: each show takes the next figure set of the table, in turn, drawn in the
/// card area `area` (its own rectangle when unset). A tap on its own object cuts the show short.
class DanceIniter : public Component {
 public:
  static void Describe(Type<DanceIniter>& type);
  void OnCreate() override;
  void Start() override;
  /// The show moves on at the physics steps, and its cards are placed each frame.
  void PhysicsStep() override;
  void Update() override;

  /// Runs the next show and calls `callback` when it has ended.
  void Show(std::function<void()> callback);
  void Hide() { manager.DanceStop(); }
  /// Ends a show at once, its cards hidden.
  void Stop();
  bool Showing() const { return manager.IsAnimate(); }

  DanceManager manager;
  int danceCurrentCounter = 0;
  int danceTotalCounter = 31;

 private:
  void Place();
  Weak<SceneObject> Area() const { return area ? area : Object(); }
  Vector2 AreaSize() const;

  Ref<TextAsset> figures;
  Ref<Template> card;
  Weak<SceneObject> area;
  std::map<std::string, std::vector<Vector2>> shapes;
  std::vector<Weak<SceneObject>> cards;
};

}  // namespace pelluna::Solitaire
