/*
 * Turns the location's character records into scene objects, loading each model before its object
 * is made. AddNPC turns locked characters away, and InstantiateNpc does the rest for first and
 * repeated calls alike. The list of awaited oids ties loading and removal together: LoadModel
 * enters an oid, and whoever takes it out first decides whether an object is still made.
 */
#include "world/characters/npcs/NpcsController.h"

#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Template.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/world/PlxNPC.h"
#include "world/characters/npcs/NpcController.h"

namespace pelluna {

PELLUNA_COMPONENT(NpcsController);

void NpcsController::Describe(Type<NpcsController>& type) {
  // A character that has become locked asks to be taken away.
  type.Operation(
      "RemoveObject", +[](NpcsController& self, PlxOID npcId) {
        self.awaited.Remove(npcId);
        self.RemoveObject(npcId);
      });
}

Promise<> NpcsController::Initialize(const List<Ref<PlxNPC>>& npcs) {
  std::vector<PromiseBase> steps;
  for (const auto& npc : npcs) steps.push_back(AddNPC(npc, nullptr));
  return AllSettled(steps);
}

Promise<> NpcsController::AddNPC(Ref<PlxNPC> npc, Ref<PlxScript> script) {
  return npc->locked ? Promise<>::Resolved() : InstantiateNpc(npc, script);
}

void NpcsController::RemoveNPC(const Ref<PlxNPC>& npc) {
  // Taking the oid out of the list makes a load that is still under way end without an object.
  // RemoveObject alone could not stop it.
  awaited.Remove(npc->oid);
  RemoveObject(npc->oid);
}

Weak<SceneObject> NpcsController::GetNPC(PlxOID npcId) { return GetObject(npcId); }

Promise<> NpcsController::InstantiateNpc(Ref<PlxNPC> npc, Ref<PlxScript> script) {
  const auto spawn = CorvantaConversion::ToVexoSpawnPosition(npc->spawnPoint.View());
  const Quaternion facing = Quaternion::Euler(spawn.eulerAngles);
  if (!HasNPC(npc->oid)) {
    const Ref<Template> model = co_await LoadModel(npc);
    // It may have been removed meanwhile, or made by an earlier call.
    if (model && Object() && awaited.Remove(npc->oid)) {
      const Weak<SceneObject> made = Instantiate(model, spawn.position, facing, Object());
      made->SetActive(!npc->isMultiplayer);
      AddObject(npc->oid, made);
      made->AddComponent<NpcController>()->Initialize(npc, spawn.tag);
    }
  }

  // Looked up afresh because an overlapping call may have made the object. If two calls load oid 7
  // together, the first to finish takes 7 off the list and builds it, and the second comes here
  // and gives its own script to that same object.
  const Weak<SceneObject> figure = GetNPC(npc->oid);
  if (!figure) co_return;
  figure->SetActive(!npc->isMultiplayer);
  figure->SetPositionAndRotation(spawn.position, facing);
  // A multiplayer character is left inactive here and goes on to receive its script. The others
  // need nothing more once placed.
  if (!npc->isMultiplayer) co_return;
  if (const auto agent = figure->GetComponent<NavAgent>()) agent->SetEnabled(true);
  figure->GetComponent<NpcController>()->SetScript(script);
}

/// Yields none when there is no model to be had.
Promise<Ref<Template>> NpcsController::LoadModel(Ref<PlxNPC> npc) {
  const auto asset =
      npc->assetMap.Get(AssetKinds::kTemplate).Find([](const auto& each) { return each->groupName.IsEmpty(); });
  if (!asset) co_return nullptr;
  // Entered once however many calls overlap, so a single Remove calls them all off.
  if (!awaited.Contains(npc->oid)) awaited.Add(npc->oid);
  const auto download = DownloadManager::LoadAsset<Template>(asset);
  if (co_await download.Succeeds()) co_return download.Value();
  Log::Error("Missing asset:{}", asset->resName);
  co_return nullptr;
}

}  // namespace pelluna
