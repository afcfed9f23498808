#include "minigames/rainhop/FrogContacts.h"

#include "core/diagnostics/Log.h"
#include "minigames/rainhop/LevelController.h"

namespace pelluna::RainHop {

PELLUNA_COMPONENT(FrogContacts);

void FrogContacts::Describe(Type<FrogContacts>& type) {
  type.Field("game", &FrogContacts::game);
  type.Required("game");
}

void FrogContacts::OnContactEnter2D(const Contact2D& contact) {
  if (contact.other) Log::Debug("col with :{}", contact.other->Object()->Name());
  OnContactStay2D(contact);
}

// A frog that rose into a top from below lands once it falls again, still touching it.
void FrogContacts::OnContactStay2D(const Contact2D& contact) {
  if (game && contact.other) game->Touch(contact.other->Object());
}

void FrogContacts::OnTriggerEnter2D(const Weak<Collider2D>& other) {
  if (game && other) game->Trigger(other->Object(), true);
}

void FrogContacts::OnTriggerExit2D(const Weak<Collider2D>& other) {
  if (game && other) game->Trigger(other->Object(), false);
}

}  // namespace pelluna::RainHop
