#include "engine/animation/Animator.h"
#include "engine/scene/BoundEvent.h"

namespace pelluna {

/// Connects a figure of the animation gallery to its controls and its caption.
class GalleryFigure : public Component {
 public:
  static void Describe(Type<GalleryFigure>& type) {
    using Self = GalleryFigure;
    type.Field("onSay", &Self::onSay).Field("pupil", &Self::pupil);
    type.Operation("Say", &Self::Say).Operation("SetPace", &Self::SetPace).Operation("Teach", &Self::Teach);
  }

 private:
  void Say(const String& text) { onSay.Raise(text); }
  void SetPace(float pace) { GetComponent<Animator>()->SetFloat("Pace", pace); }
  void Teach() { pupil->SetController(GetComponent<Animator>()->Controller()); }

  BoundEvent<String> onSay;
  Weak<Animator> pupil;
};

PELLUNA_COMPONENT(GalleryFigure);

}  // namespace pelluna
