#include "minigames/common/Banner.h"

namespace pelluna {

PELLUNA_COMPONENT(Banner);

void Banner::Describe(Type<Banner>& type) {
  type.Field("from", &Banner::from).Field("to", &Banner::to).Field("seconds", &Banner::seconds);
  type.Field("restSeconds", &Banner::restSeconds).Operation("Drop", &Banner::Drop);
}

void Banner::Drop() {
  time = 0;
  running = true;
  Object()->SetActive(true);
  Object()->SetLocalPosition(rest + from);
}

void Banner::Update() {
  if (!running) return;
  time += Time::Delta();
  const float leaving = time - seconds - restSeconds;
  if (time < seconds) {
    Object()->SetLocalPosition(rest + from * (1 - time / seconds));
  } else if (restSeconds <= 0 || leaving <= 0) {
    Object()->SetLocalPosition(rest);
    if (restSeconds <= 0) running = false;
  } else if (leaving < seconds) {
    Object()->SetLocalPosition(rest + to * (leaving / seconds));
  } else {
    running = false;
    Object()->SetActive(false);
  }
}

}  // namespace pelluna
