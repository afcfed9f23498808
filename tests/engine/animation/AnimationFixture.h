#pragma once

#include <gtest/gtest.h>

#include "core/math/Color.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/assets/ContentError.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {

/// Receives the calls of animations, and has a field of each sort to animate.
class Stagehand : public Component {
 public:
  PELLUNA_ENUM(Mood, Calm, Cross);

  static void Describe(Type<Stagehand>& type);

  void Note(const String& word) { heard += (heard.empty() ? "" : " ") + word.Str(); }
  void Left(const AnimatorStateInfo& state) { Note("left:" + state.name); }
  void Vanish() { DestroyNow(Object()); }
  std::string Heard() { return std::exchange(heard, {}); }

  Color color = Color::White();
  int count = 0;
  Mood mood = Mood::Calm;
  String caption;

 private:
  std::string heard;
};

class AnimationFixture : public testing::Test {
 protected:
  /// A figure with a Stagehand, a Body at height 1 and an Arm on that, and whatever `more` adds.
  void Build(const std::string& more) {
    figure = content.Instantiate("Stagehand:\n/Body: {position: [0, 1, 0], /Arm: {rotation: [0, 90, 0]}}\n" + more);
    body = figure->FindChild("Body");
    arm = figure->FindChild("Body/Arm");
    hand = figure->GetComponent<Stagehand>();
  }

  /// The message of the error that reading an asset gives.
  template <class T>
  std::string ErrorOf(const std::string& yaml) {
    try {
      content.MakeAsset<T>(yaml);
    } catch (const ContentError& error) {
      return error.what();
    }
    return "";
  }

  float BodyX() const { return body->LocalPosition().x; }

  static constexpr float kClose = 2e-3f;

  TestContent content;
  Weak<SceneObject> figure;
  Weak<SceneObject> body;
  Weak<SceneObject> arm;
  Weak<Stagehand> hand;
};

}  // namespace pelluna
