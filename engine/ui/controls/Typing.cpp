#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/controls/InputField.h"

namespace pelluna {

/// Hands the keys of each frame to the input field that has the focus.
class Typing {
 public:
  static void Deliver() {
    fieldAtTab = nullptr;
    for (const Keystroke& stroke : Input::Keystrokes()) {
      const Ref<InputField> field = FocusedField();
      if (!field) return;
      if (stroke.key == Key::Tab) {
        fieldAtTab = field;
        backward = stroke.shift;
      }
      field->Press(stroke);
    }
    if (const Ref<InputField> field = FocusedField()) field->Blink();
  }

  /// Comes after the updates, and yields to a screen that has moved the focus itself in them.
  static void FollowTab() {
    if (!fieldAtTab || !fieldAtTab->HasFocus()) return;
    const Weak<SceneObject> root = fieldAtTab->Object()->Root();
    std::vector<Weak<InputField>> fields = root->FindAllInChildren<InputField>();
    std::erase_if(fields, [](const Weak<InputField>& field) { return !field->IsUsable(); });
    if (backward) std::reverse(fields.begin(), fields.end());
    auto next = std::find(fields.begin(), fields.end(), fieldAtTab);
    if (next == fields.end()) return;
    if (++next == fields.end()) next = fields.begin();
    (*next)->SelectAll();
    (*next)->TakeFocus();
  }

 private:
  static Ref<InputField> FocusedField() {
    const Weak<InputField> field = Focus::Current() ? Focus::Current()->GetComponent<InputField>() : nullptr;
    return field && field->IsUsable() ? field : nullptr;
  }

  static inline Weak<InputField> fieldAtTab;
  static inline bool backward = false;
};

namespace {

/// After the pointers, which may move the focus.
constexpr int kSystemOrder = 110;

const bool kDelivers = World::AddSystem(Phase::Input, "typing", Typing::Deliver, kSystemOrder);
const bool kFollowsTab = World::AddSystem(Phase::LateUpdate, "tab key", Typing::FollowTab);

}  // namespace
}  // namespace pelluna
