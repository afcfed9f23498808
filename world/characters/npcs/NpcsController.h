#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxNPC;
class PlxScript;
class Template;

/// Keeps one object for each non-player character of the location.
class NpcsController : public NodeController {
 public:
  static void Describe(Type<NpcsController>& type);

  /// Resolves when each is shown or has turned out to have no model.
  Promise<> Initialize(const List<Ref<PlxNPC>>& npcs);
  /// Shows nothing for a locked one. `script` may be none.
  Promise<> AddNPC(Ref<PlxNPC> npc, Ref<PlxScript> script);
  void RemoveNPC(const Ref<PlxNPC>& npc);
  bool HasNPC(PlxOID npcId) { return static_cast<bool>(GetNPC(npcId)); }
  Weak<SceneObject> GetNPC(PlxOID npcId);

 private:
  Promise<> InstantiateNpc(Ref<PlxNPC> npc, Ref<PlxScript> script);
  Promise<Ref<Template>> LoadModel(Ref<PlxNPC> npc);

  /// The characters whose models are on their way.
  List<PlxOID> awaited;
};

}  // namespace pelluna
