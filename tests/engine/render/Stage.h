#pragma once

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "tools/content/TestContent.h"

namespace pelluna {

/// A screen of 40 by 40 pixels, on which a camera shows the square from (-2, -2) to (2, 2) against black.
class Stage : public testing::Test {
 protected:
  Stage() {
    Screen::SetSize(40, 40);
    camera =
        content
            .Instantiate(
                "{position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 2, backgroundColor: '000000'}}")
            ->GetComponent<Camera>();
  }
  ~Stage() override { Screen::Reset(); }

  /// The colour at a place in the world, as hex digits.
  static std::string ColorAt(float x, float y) {
    return Hex(Graphics::CaptureScreen().At(Math::FloorToInt(20 + x * 10), Math::FloorToInt(20 + y * 10)));
  }
  static std::string Hex(Color32 pixel) { return Color(pixel).ToHex(); }

  /// An unlit square of side 2. `material` and `more` are further keys of its material and its object.
  Weak<SceneObject> Square(const std::string& material, const std::string& more = "") {
    return content.Instantiate("{model: {quad: 2}, material: {shader: Unlit, " + material + "}, " + more + "}");
  }

  TestContent content;
  Weak<Camera> camera;
};

}  // namespace pelluna
