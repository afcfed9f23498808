#pragma once

#include <string>

#include "engine/assets/Bundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace pelluna {

/// Content for tests and benchmarks, read straight from the sources as it is needed. It stands in
/// for the built-in bundle for as long as it lives. Faults throw ContentError.
class TestContent {
 public:
  /// An empty `folder` starts with no files.
  explicit TestContent(const std::string& folder = "content");
  TestContent(const TestContent&) = delete;
  TestContent& operator=(const TestContent&) = delete;
  ~TestContent();

  /// `path` is relative to the content folder: "resources/Door.yaml".
  void Add(const std::string& path, const std::string& text);

  /// A template written in YAML. Its root is named "Root" unless it says otherwise.
  Ref<Template> MakeTemplate(const std::string& yaml);
  /// An instance of such a template, without "(Clone)" in its name.
  Weak<SceneObject> Instantiate(const std::string& yaml, const Weak<SceneObject>& parent = nullptr);
  /// An asset of any kind, written as a field would have it.
  template <class T>
  Ref<T> MakeAsset(const std::string& yaml) {
    return MakeAsset(yaml, typeid(T)).template As<T>();
  }

 private:
  Ref<Asset> MakeAsset(const std::string& yaml, std::type_index type);

  Ref<Bundle> bundle;
  Ref<Bundle> previous;
};

}  // namespace pelluna
