#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Gui.h"
#include "engine/ui/controls/Joystick.h"

namespace pelluna {

/// The controls gallery: a ball that the joystick rolls about its yard, a plank that leans as the device does, and a
/// bar of figures drawn by code along the bottom of the screen.
class GalleryControls : public Component {
 public:
  static void Describe(Type<GalleryControls>& type) {
    using Self = GalleryControls;
    type.Field("stick", &Self::stick).Field("ball", &Self::ball).Field("plank", &Self::plank);
  }

  void Update() override {
    const Vector2 direction = stick->Direction();
    const Weak<UiRect> rect = UiRect::Of(ball);
    const Vector2 room = (rect->ParentRect()->Size() - rect->Size()) / 2;
    const Vector2 place = rect->AnchoredPosition() + direction * kBallSpeed * Time::Delta();
    rect->SetAnchoredPosition(Vector2::Min(Vector2::Max(place, -room), room));

    const Vector3 pull = Input::Acceleration();
    const float lean = std::atan2(pull.x, -pull.y) * Math::kRadToDeg;
    plank->SetLocalEulerAngles({0, 0, -lean});

    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    Gui::Box({10, height - 35, width - 20, 60});
    Gui::Label({20, height - 30, width, 150},
               String(fmt::format("Stick {:.2f}, {:.2f}     Lean {:.0f}°", direction.x, direction.y, lean)));
  }

 private:
  static constexpr float kBallSpeed = 400;

  Weak<Joystick> stick;
  Weak<SceneObject> ball;
  Weak<SceneObject> plank;
};

PELLUNA_COMPONENT(GalleryControls);

}  // namespace pelluna
