/*
 * Creates the arcade's window from its template and finds it again by its interface, so callers
 * need not know the class behind it.
 */
#include "client/shell/places/ArcadeWindow.h"

#include "client/shell/dialogs/LoadControl.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/SceneObject.h"

namespace pelluna {

void ArcadeWindow::Open() {
  const Weak<SceneObject> window = LoadControl::Instantiate("UI/Controls/ArcadeUI", false);
  window->SetAsFirstSibling();
  window->SetName("ArcadeUI");
}

Weak<ArcadeWindow> ArcadeWindow::Find() { return FindInScene<ArcadeWindow>(); }

}  // namespace pelluna
