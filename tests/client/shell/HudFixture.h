#pragma once

#include <string>

#include <gtest/gtest.h>
#include "client/session/SessionContext.h"
#include "client/shell/dialogs/GUIDialogController.h"
#include "client/shell/hud/GUIStackController.h"
#include "core/object/CallbackDelegate.h"
#include "core/object/Ref.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/TestContent.h"

namespace pelluna {

/// A session root with the dialog queue and the GUI stack, and an empty "Canvas".
class HudFixture : public testing::Test {
 protected:
  void SetUp() override {
    const auto root = SceneObject::Create("SessionContextParent");
    root->KeepAcrossScenes();
    root->AddComponent<SessionContext>();
    stack = root->AddComponent<GUIStackController>();
    queue = root->AddComponent<GUIDialogController>();
    canvas = content.Instantiate("{from: Kit/Screen}");
    canvas->SetName("Canvas");
  }

  /// Instantiates under the canvas.
  Weak<SceneObject> Add(const std::string& yaml) { return content.Instantiate(yaml, canvas); }
  /// A callback that appends a letter to `calls`.
  template <class... Args>
  CallbackDelegate<Args...> Note(char letter) {
    return {kNoOwner, [this, letter] { calls += letter; }};
  }

  TestContent content;
  Weak<GUIStackController> stack;
  Weak<GUIDialogController> queue;
  Weak<SceneObject> canvas;
  std::string calls;
};

}  // namespace pelluna
