/*
 * Builds a canvas from YAML and works it with posted mouse events. Show has to run first, because
 * looking up an object, measuring it and clicking it go through the canvas stored there. Posting
 * an event also runs frames, so a test can check the outcome straight after the call.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "[" << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << "]";
}

/// A screen of 1280 by 720 pixels with one canvas, and a mouse.
class UiTest : public ::testing::Test {
 protected:
  /// `yaml` holds the keys of the canvas object.
  void Show(const std::string& yaml) {
    // The keys are pasted under `Canvas:` as they are, so block-style YAML has to come already
    // indented.
    canvas = content.Instantiate("Canvas:\n" + yaml);
    RunFrames();
  }

  Weak<SceneObject> Find(std::string_view name) const { return canvas->FindDescendant(name); }

  template <class T>
  Weak<T> Get(std::string_view name) const {
    return Find(name)->GetComponent<T>();
  }

  /// On the screen, to the nearest pixel.
  Rect AreaOf(std::string_view name) const {
    Ui::Settle();
    const Rect area = Get<UiRect>(name)->ScreenArea();
    return {Math::Round(area.x), Math::Round(area.y), Math::Round(area.width), Math::Round(area.height)};
  }

  static void Post(InputEvent event) {
    Input::Post(std::move(event));
    RunFrames();
  }

  static void MoveTo(Vector2 point) { Post(input_event::MouseMoved{point}); }
  static void Release() { Post(input_event::MouseButtonChanged{MouseButton::Left, false}); }

  static void PressAt(Vector2 point) {
    // The button event carries no position, so the mouse has to be moved to the point first.
    MoveTo(point);
    Post(input_event::MouseButtonChanged{MouseButton::Left, true});
  }

  void Click(std::string_view name) const {
    PressAt(AreaOf(name).Center());
    Release();
  }

  TestContent content;
  Weak<SceneObject> canvas;
};

}  // namespace pelluna
