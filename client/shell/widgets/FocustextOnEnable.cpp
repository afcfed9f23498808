/*
 * Passes the focus to the object's own InputField, which must exist.
 */
#include "client/shell/widgets/FocustextOnEnable.h"

#include "engine/ui/controls/InputField.h"

namespace pelluna {

PELLUNA_COMPONENT(FocustextOnEnable);

void FocustextOnEnable::GetFocus() { GetComponent<InputField>()->TakeFocus(); }

}  // namespace pelluna
