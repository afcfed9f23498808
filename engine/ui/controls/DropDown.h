#pragma once

#include <vector>

#include "engine/ui/controls/Control.h"

namespace pelluna {

class Label;
class Toggle;

/// One choice out of a list that opens below it, or above where there is no room.
class DropDown : public Control, public PointerClickHandler {
 public:
  static void Describe(Type<DropDown>& type);

  const std::vector<String>& Options() const { return options; }
  /// These keep the index where they can, and raise no event.
  void SetOptions(std::vector<String> value);
  void AddOption(const String& option);
  void ClearOptions() { SetOptions({}); }

  /// The index of the chosen option; 0 when there are none.
  int Value() const { return value; }
  /// Clamped to the options.
  void SetValue(int index);
  void SetValueSilently(int index);
  /// None when there are no options.
  String ChosenText() const;

  bool IsOpen() const { return list && list->IsActiveSelf(); }
  void Open();
  void Close();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const Ref<PointerEvent>& event) override { Open(); }

  BoundEvent<int> onChanged;

 private:
  Weak<SceneObject> AddItem(int index);
  void PlaceList() const;

  std::vector<String> options;
  int value = 0;
  Weak<Label> caption;
  /// Inactive until it opens.
  Weak<SceneObject> list;
  /// Inactive, somewhere in the list, with a label; it is cloned for each option.
  Weak<Toggle> item;
  float maxListHeight = 380;
};

}  // namespace pelluna
