/*
 * Remembers no index: Show sets the active flag of each object and Shown reads the flags back, so
 * changes made elsewhere count too.
 */
#include "minigames/common/OneShown.h"

namespace pelluna {

PELLUNA_COMPONENT(OneShown);

void OneShown::Describe(Type<OneShown>& type) {
  type.Field("objects", &OneShown::objects).Operation("Show", &OneShown::Show);
}

void OneShown::Show(int index) {
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == index);
}

int OneShown::Shown() const {
  for (int i = 0; i < std::ssize(objects); ++i) {
    if (objects[i]->IsActiveSelf()) return i;
  }
  return -1;
}

}  // namespace pelluna
