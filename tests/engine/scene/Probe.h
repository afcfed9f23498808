#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "tests/engine/scene/support/Frames.h"
#include "tests/support/Failures.h"

namespace pelluna {

/// What has happened, as words with spaces between them.
class Journal {
 public:
  static void Note(const std::string& word) { text += (text.empty() ? "" : " ") + word; }
  static std::string Take() { return std::exchange(text, {}); }

 private:
  static inline std::string text;
};

/// Notes its hooks as "<object>.<hook>", and runs what a test has put in `on` for them.
class Probe : public Component {
 public:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }

  std::map<std::string, std::function<void()>> on;

 protected:
  void Update() override { Note("update"); }

  void Note(const std::string& hook) {
    Journal::Note(Object()->Name().Str() + "." + hook);
    if (on.contains(hook)) on[hook]();
  }
};

class JournalTest : public testing::Test {
 protected:
  JournalTest() { Journal::Take(); }
};

}  // namespace pelluna
