/*
 * Loads a panel, puts it on the main canvas and ties the launcher's visit to its Closed event.
 * OpenPanel is static and takes the launcher, so other kinds of launcher can share it. A null
 * result tells them that OnExit has already been called.
 */
#include "world/homes/clicks/launchers/CombinerLauncher.h"

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace pelluna {

PELLUNA_COMPONENT(CombinerLauncher);

void CombinerLauncher::Describe(Type<CombinerLauncher>& type) {
  type.Field("prefabName", &CombinerLauncher::prefabName);
}

Weak<SceneObject> CombinerLauncher::OpenPanel(const String& path, const Weak<InteractiveObject>& launcher) {
  const Ref<Template> source = Resources::Load<Template>(path.View());
  if (!source) {
    Log::Error("There is no panel {}", path);
    launcher->OnExit();
    return nullptr;
  }
  const Weak<SceneObject> panel = Instantiate(source, launcher->Object());
  panel->SetParent(SceneObject::FindWithTag("MainCanvas"), Keep::Local);
  if (const auto dialog = panel->GetComponent<OkCancelUIScript>())
    dialog->Closed.Add(launcher.Get(), &InteractiveObject::OnExit);
  return panel;
}

void CombinerLauncher::TargetReached(const Weak<Collider>& target) {
  InteractiveObject::TargetReached(target);
  // A prefabName of "Juice" loads "UI/Controls/Combiners/Juice", while an empty one opens no
  // panel.
  if (!prefabName.View().empty()) combiner = OpenPanel(fmt::format("UI/Controls/Combiners/{}", prefabName), this);
}

}  // namespace pelluna
