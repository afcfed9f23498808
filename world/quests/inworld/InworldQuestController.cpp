/*
 * Places a quest's things in the world and takes them away again. SpawnItems asks for the quest's
 * objectives, and each one becomes copies of an item, a mark on a character or a notifier on scene
 * objects; without any copies to place, the quest's own model is used. Work that needs the pet or
 * a character waits in a list or behind a flag until a routine can finish it. What is made is kept
 * in placed, from which UnSpawnItems clears it. Item changes bring replacements while reminder is
 * above zero.
 */
#include "world/quests/inworld/InworldQuestController.h"

#include <cmath>
#include <numbers>

#include "client/session/SessionContext.h"
#include "client/session/TemplateCacheService.h"
#include "client/session/settings/quests/InworldSettings.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/places/ZoneController.h"
#include "core/diagnostics/Log.h"
#include "core/text/Text.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeInfo.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/npcs/NpcController.h"
#include "world/characters/npcs/NpcsController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/homes/clicks/SetTarget.h"
#include "world/homes/placement/FloorController.h"
#include "world/quests/framework/IQuestEventNotifier.h"
#include "world/quests/framework/QuestKind.h"
#include "world/quests/inworld/BaseInWorldQuestItem.h"
#include "world/quests/inworld/QuestTemplatePath.h"
#include "world/quests/npcs/ClickOnNpc.h"
#include "world/quests/spawning/PickItem.h"
#include "world/social/popins/PopInsController.h"

namespace pelluna {

PELLUNA_COMPONENT(InworldQuestController);
const QuestKind<InworldQuestController> kInworldKind({"Inworld"});

namespace {

constexpr const char* kCollectable = "Collectable";
// Spawn drops the asterisk before it compares, so an expression matches when it holds "@Action:"
// anywhere.
constexpr const char* kActions = "@Action:*";
constexpr int kRegularRules = -2;
constexpr int kSchedulingSeconds = 10;
/// How much larger than a placed object the space is that a copy keeps clear of.
constexpr float kClearance = 1.5f;
/// How far above the pet a dropped copy starts.
constexpr float kDropHeight = 30;

Vector3 ToScene(const Ref<PlxObjectPosition>& position) {
  return position ? CorvantaConversion::ToVexoVector3(position) : Vector3{};
}

/// The model of the player's pet, which walks away from the object that it hangs under.
Weak<SceneObject> CurrentPet() {
  const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
  return avatar ? avatar->BehaviourObject() : nullptr;
}

// Searches depth first and starts with the object itself, so the first match down a branch wins
// over a shallower one in a later branch. The object must exist.
Weak<SceneObject> FindNamed(const Weak<SceneObject>& object, std::string_view name) {
  if (object->Name() == name) return object;
  for (int child = 0; child < object->ChildCount(); ++child) {
    if (const auto found = FindNamed(object->Child(child), name)) return found;
  }
  return nullptr;
}

// Looks at the first child alone, so a tagged place is expected to have no other child ahead of
// the copy that hangs under it.
bool HoldsQuestItem(const Weak<SceneObject>& anchor) {
  return anchor->ChildCount() > 0 && anchor->Child(0)->GetComponent<BaseInWorldQuestItem>();
}

}  // namespace

Promise<> InworldQuestController::LoadSettings() {
  if (const auto asset = DownloadManager::FirstAsset(quest, AssetKinds::kJson))
    settings = co_await DownloadManager::LoadAsset<InworldSettings>(asset);
}

void InworldQuestController::OnCreate() {
  LocationDependentQuestController::OnCreate();
  SubscribeToItems(true);
  // Settings that are missing or of another type count as none. The other methods use
  // inworldSettings without a check, so it must be set from here on.
  inworldSettings = settings.As<InworldSettings>();
  // A quest without its settings still places its things, by the defaults.
  if (!inworldSettings) inworldSettings = New<InworldSettings>();
  // A maxSpawn of 0 means no limit, here as in Spawn, so spawning is allowed from the outset.
  if (inworldSettings->maxSpawn == 0) allowedToSpawn = true;
  if (playerQuest && IsStarted() && !IsMultiplayer() && !inworldSettings->schedulingMessage.IsEmpty()) {
    if (const auto popIns = PopInsController::Find())
      popIns->PlayMessage(inworldSettings->schedulingMessage, PopInsController::kPlayMsg, kSchedulingSeconds);
  }
  if (!inworldSettings->spawningRule.IsEmpty()) SetSpawnRules({inworldSettings->spawningRule});
}

// Both branches must name the same events and handlers; one that is added but not removed would
// stay subscribed after the controller has gone.
void InworldQuestController::SubscribeToItems(bool subscribe) {
  if (subscribe) {
    OnQuestItemAdded.Add(this, &InworldQuestController::OnQuestItemChanged);
    OnQuestItemUpdated.Add(this, &InworldQuestController::OnQuestItemChanged);
    OnQuestCompleted.Add(this, &InworldQuestController::OnCompleted);
  } else {
    OnQuestItemAdded.Remove(this, &InworldQuestController::OnQuestItemChanged);
    OnQuestItemUpdated.Remove(this, &InworldQuestController::OnQuestItemChanged);
    OnQuestCompleted.Remove(this, &InworldQuestController::OnCompleted);
  }
}

void InworldQuestController::Start() {
  const Ref<PlxQuest> template_ = GetQuest();
  // A quest without a context path skips the base class's start as well, not just the request for
  // its items.
  if (!template_ || template_->contextPath.IsEmpty()) return;
  LocationDependentQuestController::Start();
  GetQuestItems();
}

void InworldQuestController::OnDestroy() {
  // Unsubscribed before the copies go, so that an event raised during the removal cannot place new
  // ones.
  SubscribeToItems(false);
  // Takes away what is still placed.
  LocationDependentQuestController::OnDestroy();
}

bool InworldQuestController::CanSpawn() const {
  return LocationDependentQuestController::CanSpawn() && ProperLocation();
}

void InworldQuestController::OpenView(const String& path) {
  // The template is tried first, so a path that leads to none is passed over without asking
  // LoadControl for it.
  if (path.IsEmpty() || !QuestTemplatePath::Load(path)) return;
  const Weak<SceneObject> view = LoadControl::Instantiate(path, false);
  if (const auto questView = view ? view->FindInChildren<IQuestView>(Inactive::Include) : nullptr)
    questView->Initialize(this, false);
}

void InworldQuestController::SpawnItems() {
  LocationDependentQuestController::SpawnItems();
  OpenView(inworldSettings->spawningUI);
  // Not waited for: the copies appear after this method has returned, once the objectives and
  // their models have arrived.
  SpawnObjectives();
}

Promise<> InworldQuestController::SpawnObjectives() {
  const auto objectives = co_await GetPlayerQuestRuledObjects({kCollectable, kActions}, kRegularRules);
  const int maxSpawn = inworldSettings->maxSpawn;
  const int collectables = Spawn(objectives, kCollectable, maxSpawn);
  const int actions = Spawn(objectives, kActions, maxSpawn);
  // With no copy asked for, as when everything has been collected, the quest shows its own model
  // instead.
  if (collectables + actions == 0) PlaceQuestObject();
}

int InworldQuestController::Spawn(const List<Ref<RuledObject>>& objectives, const String& rule, int maxSpawn) {
  std::string filter(rule.View());
  std::erase(filter, '*');
  int asked = 0;
  for (const Ref<RuledObject>& objective : objectives) {
    if (!objective || objective->expression.View().find(filter) == std::string_view::npos) continue;
    const List<PlxOID> ids = objective->oids.Where([](PlxOID id) { return static_cast<bool>(id); });
    if (objective->totalAmount < 1 || ids.IsEmpty()) continue;
    // With a total of 10, a maxSpawn of 3 and 4 collected, 6 remain and 3 are placed now;
    // SetupItems then lowers reminder to 3, which are left for replacements. With a maxSpawn of 0
    // all 6 are placed at once. A total below maxSpawn is raised to it: 2 against 5 counts as 5.
    reminder = static_cast<int>(std::max<int64_t>(objective->totalAmount, maxSpawn)) -
               static_cast<int>(objective->currentAmount);
    toSpawn = maxSpawn != 0 && reminder >= maxSpawn ? maxSpawn : reminder;
    SetupItems(toSpawn, objective->expression, ids);
    asked += toSpawn;
  }
  return asked;
}

Promise<> InworldQuestController::SetupItems(int count, String expression, List<PlxOID> itemIds) {
  // Taken off before the first wait, so an item change that comes in while the models load does
  // not count these copies again.
  reminder -= count;
  const auto containers = co_await GetSessionContext()->AddService<TemplateCacheService>()->GetAssetsByOIDs(itemIds);
  for (int n = 0; n < containers.Count() && n < itemIds.Count(); ++n) {
    const Ref<PlxAssetContainer>& container = containers[n];
    const auto models = container ? container->assetMap.Get(AssetKinds::kTemplate) : nullptr;
    if (!models || models.IsEmpty()) {
      // An id without a model stands for something to watch in the scene instead of a thing to
      // place. A replacement passes no expression, so for such an id the handler just logs a
      // warning.
      InstantiateEventHandler(itemIds[n], expression);
      continue;
    }
    // One model is drawn at random for the whole batch, so the copies of an id placed together
    // look alike.
    const Ref<PlxAsset> chosen = models[random.Next(models.Count())];
    Ref<Template> model;
    try {
      model = co_await DownloadManager::LoadAsset<Template>(chosen);
    } catch (const std::exception&) {
      Log::Error("Cannot download asset {}", chosen->resName);
      // A failed download costs just this id its copies; the loop goes on with the others.
      continue;
    }
    if (model) InstantiateAsset(itemIds[n], count, model);
  }
}

Quaternion InworldQuestController::PlacedRotation() const {
  return inworldSettings->rotationAngles.IsEmpty()
             ? Quaternion::Identity()
             : CorvantaConversion::QuaternionFromString(inworldSettings->rotationAngles);
}

void InworldQuestController::InstantiateAsset(PlxOID id, int count, const Ref<Template>& objectTemplate) {
  const Quaternion rotation = PlacedRotation();
  // A character is not copied here. It has to turn up in the place by itself, and MarkNpc then
  // deals with it.
  if (id.ObjectType() == kCharacterType) {
    Await(id, count, objectTemplate, rotation);
    return;
  }
  if (id.ObjectType() != kItemType) {
    Log::Error("type not implemented = {}", id.ToString());
    return;
  }
  if (inworldSettings->spawnMethod != "FindByTag") {
    // The points are checked against the ground the pet walks on: a quest that starts before the pet has landed,
    // such as one on the HUD while its place loads, places its copies once the pet is there.
    if (HasCurrentAvatar()) {
      PlaceAtValidPoints(id, count, objectTemplate, rotation);
    } else {
      Await(id, count, objectTemplate, rotation);
    }
    return;
  }
  for (int i = 0; i < count; ++i) {
    Weak<SceneObject> anchor;
    // Each copy must hang under its anchor before the next place is chosen, because PositionItem
    // leaves out places that already hold a quest item.
    PositionItem(i, count, &anchor);
    // With every tagged place taken, this copy is left out.
    if (anchor) InstantiateItem(objectTemplate, id, {}, {}, anchor);
  }
}

Weak<SceneObject> InworldQuestController::InstantiateItem(const Ref<Template>& objectTemplate, PlxOID itemId,
                                                          std::optional<Vector3> position,
                                                          std::optional<Quaternion> rotation,
                                                          const Weak<SceneObject>& parent) {
  const Weak<SceneObject> copy = pelluna::Instantiate(objectTemplate);
  copy->AddComponent<SetTarget>();
  // A trigger reports that something touches the copy without blocking its way.
  copy->AddComponent<BoxCollider>()->SetTrigger(true);
  Weak<BaseInWorldQuestItem> item = copy->GetComponent<BaseInWorldQuestItem>();
  if (!item) {
    // Touching it collects it.
    item = copy->AddComponent<PickItem>();
  }
  if (item) item->Initialize(this, itemId);
  if (position) copy->SetPosition(*position);
  if (rotation) copy->SetRotation(*rotation);
  // An anchored copy comes without a position of its own and keeps its template's local placement
  // under the anchor.
  if (parent) copy->SetParent(parent, Keep::Local);
  // UnSpawnItems works from this list, so a copy that is not added here would stay in the scene.
  placed.Add(copy);
  return copy;
}

// Gives the point for copy i of total by the settings' spawn method. An unknown method, or no free
// tagged place, gives the origin; for tagged places the anchor tells the two apart, as it stays
// empty when none is free.
Vector3 InworldQuestController::PositionItem(int i, int total, Weak<SceneObject>* anchor) {
  if (anchor) *anchor = nullptr;
  const InworldSettings& shown = *inworldSettings;
  const String& method = shown.spawnMethod;
  if (method == "Position") return ToScene(shown.center);
  if (method == "Area") {
    const Vector3 nw = ToScene(shown.northWestCorner);
    const Vector3 span = ToScene(shown.southEastCorner) - nw;
    const float x = random.Range(0.0f, span.x);
    const float y = random.Range(0.0f, span.y);
    const float z = random.Range(0.0f, span.z);
    return nw + Vector3{x, y, z};
  }
  if (method == "Circle") {
    // Spreads the copies evenly at the centre's height. With a total of 4 and a radius of 5, copy
    // 0 lies 5 along x from the centre and copy 1 lies 5 along z.
    const double angle = 2 * std::numbers::pi * i / total;
    return ToScene(shown.center) + Vector3{shown.radius * static_cast<float>(std::cos(angle)), 0,
                                           shown.radius * static_cast<float>(std::sin(angle))};
  }
  if (method == "Proximity" || method == "ProximityDrop") {
    const Weak<SceneObject> pet = CurrentPet();
    const Vector3 around = pet ? pet->Position() : Vector3{};
    // The offset is flat, so its y goes to the scene's z. With the pet at (10, 0, 10), a radius of
    // 5 and a draw of (0.6, -0.6), the point is (13, 0, 7), or (13, 30, 7) for a dropped copy.
    const Vector2 offset = random.InsideUnitCircle() * shown.radius;
    return {around.x + offset.x, around.y + (method == "ProximityDrop" ? kDropHeight : 0), around.z + offset.y};
  }
  if (method == "FindByTag") {
    List<Weak<SceneObject>> free = List<Weak<SceneObject>>::Create();
    for (const Weak<SceneObject>& tagged : SceneObject::FindAllWithTag(shown.tag.View())) {
      if (tagged && !HoldsQuestItem(tagged)) free.Add(tagged);
    }
    if (free.IsEmpty()) return {};
    const Weak<SceneObject> chosen = free[random.Next(free.Count())];
    if (anchor) *anchor = chosen;
    return chosen->Position();
  }
  return {};
}

// Tries points until enough are valid or kMostCandidates have been tried, so the list can be
// shorter than count. Without a pet it is empty, which is why callers wait for the avatar first.
List<Vector3> InworldQuestController::GetValidSpawningPoints(int count) {
  List<Vector3> points = List<Vector3>::Create();
  const Weak<SceneObject> pet = CurrentPet();
  if (!pet) return points;
  Weak<NavAgent> agent = pet->GetComponent<NavAgent>();
  if (!agent) agent = pet->FindInChildren<NavAgent>();
  for (int candidate = 0; candidate < kMostCandidates && points.Count() < count; ++candidate) {
    // The index is the number of points found so far, so a rejected candidate does not use up a
    // place on the circle.
    const Vector3 point = PositionItem(points.Count(), count);
    if (CheckSurroundings(point, agent)) points.Add(point);
  }
  return points;
}

bool InworldQuestController::CheckSurroundings(Vector3 point, const Weak<NavAgent>& agent) const {
  // A dropped copy starts in the air, where a check against the ground would reject it.
  if (inworldSettings->spawnMethod == "ProximityDrop") return true;
  const float radius = agent ? agent->radius : Navigation::kAgentRadius;
  if (!Navigation::NearestPoint(point, radius)) return false;
  // A place without a zone has no placed objects to keep clear of.
  const auto zone = FindInScene<ZoneController>();
  if (!zone) return true;
  for (const Weak<SceneObject>& object : zone->GetObjects()) {
    if (!object) continue;
    const Vector3 size = FloorController::ComputeBounds(object, true).Size();
    const Vector3 at = object->Position();
    // The object's position is taken as a corner of its footprint, so the centre is moved by half
    // its size. An object of size 4 at (10, 0, 10) gives a centre of (8, 0, 12) and a box of 6,
    // from 5 to 11 in x and from 9 to 15 in z: one unit of margin on each side.
    const Bounds box({at.x - size.x / 2, at.y, at.z + size.z / 2}, size * kClearance);
    if (box.Contains(point)) return false;
  }
  return true;
}

void InworldQuestController::PlaceQuestObject() {
  // The flag outlives a routine that is cut off when the quest is hidden, so OnEnable can start
  // the placement again.
  questObjectAwaited = true;
  PlaceQuestObjectOnceActive();
}

void InworldQuestController::PlaceQuestObjectOnceActive() {
  if (!questObjectAwaited || placingQuestObject.IsRunning() || !IsActiveAndEnabled()) return;
  placingQuestObject = StartRoutine(InstantiateQuestObject());
}

Routine InworldQuestController::InstantiateQuestObject() {
  const Quaternion rotation = PlacedRotation();
  const auto models = GetQuest()->assetMap.Get(AssetKinds::kTemplate);
  if (!models || models.IsEmpty()) {
    questObjectAwaited = false;
    co_return;
  }
  const Ref<PlxAsset> chosen = models[random.Next(models.Count())];
  // GetValidSpawningPoints finds nothing without a pet, so the placement waits for it before the
  // model is loaded.
  co_await WaitForCurrentAvatar();
  Ref<Template> model;
  try {
    model = co_await DownloadManager::LoadAsset<Template>(chosen);
  } catch (const std::exception&) {
    Log::Error("Cannot download asset {}", chosen->resName);
  }
  // Nothing is waited for from here on, so hiding the quest can no longer cut the placement short.
  questObjectAwaited = false;
  if (!model) co_return;
  if (HasChildren()) {
    // Quests with children show their model as characters on checked ground. A maxSpawn of 0 would
    // ask for no points, so at least one is requested.
    for (const Vector3& point : GetValidSpawningPoints(std::max(inworldSettings->maxSpawn, 1)))
      InstantiateNpc(model, point, rotation);
    co_return;
  }
  // A quest without children gets a single model at the settings' centre, with no check of the
  // ground there.
  const Weak<SceneObject> own = pelluna::Instantiate(model, ToScene(inworldSettings->center), rotation);
  if (const auto view = own->FindInChildren<IQuestView>(Inactive::Include)) view->Initialize(this, false);
  placed.Add(own);
}

bool InworldQuestController::HasCurrentAvatar() {
  const auto avatar = PlayerInstancesController::CurrentPlayerAvatar();
  return avatar && avatar->GetPetController();
}

Routine InworldQuestController::WaitForCurrentAvatar() { co_await Until(&InworldQuestController::HasCurrentAvatar); }

void InworldQuestController::PlaceAtValidPoints(PlxOID id, int count, const Ref<Template>& objectTemplate,
                                                Quaternion rotation) {
  for (const Vector3& point : GetValidSpawningPoints(count)) InstantiateItem(objectTemplate, id, point, rotation);
}

void InworldQuestController::Await(PlxOID id, int count, const Ref<Template>& objectTemplate, Quaternion rotation) {
  awaited.push_back({id, count, objectTemplate, rotation});
  AwaitOnceActive();
}

void InworldQuestController::OnEnable() {
  LocationDependentQuestController::OnEnable();
  AwaitOnceActive();
  PlaceQuestObjectOnceActive();
}

void InworldQuestController::AwaitOnceActive() {
  // A routine that is already running picks up new entries by itself, since it goes through the
  // list again on each round. While the quest is hidden the entries stay in the list, and OnEnable
  // comes back here.
  if (awaited.empty() || awaiting.IsRunning() || !IsActiveAndEnabled()) return;
  awaiting = StartRoutine(PlaceAwaited());
}

Routine InworldQuestController::PlaceAwaited() {
  while (!awaited.empty()) {
    for (size_t n = 0; n < awaited.size();) {
      // Copied because the erase below would leave a reference to another entry or to the end of
      // the list.
      const Awaited next = awaited[n];
      // MarkNpc does its work in the same call that tests for the character, so a true result
      // leaves nothing more to do but drop the entry.
      const bool done = next.id.ObjectType() == kCharacterType ? MarkNpc(next.id) : HasCurrentAvatar();
      if (!done) {
        // An entry that is not ready is passed over and does not hold up those behind it.
        ++n;
        continue;
      }
      // The next entry moves into position n, so n is not advanced after an erase.
      awaited.erase(awaited.begin() + static_cast<std::ptrdiff_t>(n));
      if (next.id.ObjectType() != kCharacterType)
        PlaceAtValidPoints(next.id, next.count, next.objectTemplate, next.rotation);
    }
    if (!awaited.empty()) co_await FrameEnd();
  }
}

Weak<SceneObject> InworldQuestController::InstantiateNpc(const Ref<Template>& objectTemplate, Vector3 position,
                                                         Quaternion rotation) {
  const Weak<SceneObject> character = pelluna::Instantiate(objectTemplate);
  character->AddComponent<NpcController>()->Initialize(this, false);
  character->SetPositionAndRotation(position, rotation);
  placed.Add(character);
  return character;
}

// False means that the character is not there yet and asks PlaceAwaited to try again on a later
// frame. Cases with nothing to mark, such as an empty path or a missing template, return true so
// that the waiting ends.
bool InworldQuestController::MarkNpc(PlxOID id) {
  const Weak<NpcsController> npcs = FindInScene<NpcsController>();
  if (!(npcs && npcs->HasNPC(id))) return false;
  const Weak<SceneObject> character = npcs->GetNPC(id);
  if (HasChildren()) {
    if (const auto controller = character ? character->GetComponent<NpcController>() : nullptr)
      controller->UpdateState(playerQuest);
    return true;
  }
  const String& path = inworldSettings->npcUI;
  if (path.IsEmpty() || !character) return true;
  const Ref<Template> markerTemplate = QuestTemplatePath::Load(path);
  if (!markerTemplate) return true;
  Weak<SceneObject> anchor = FindNamed(character, "anchor");
  // A character without a part named "anchor" carries the marker itself.
  if (!anchor) anchor = character;
  const Weak<SceneObject> marker = pelluna::Instantiate(markerTemplate);
  marker->SetParent(anchor, Keep::Local);
  if (const auto click = marker->FindInChildren<ClickOnNpc>(Inactive::Include)) click->Initialize(this, id);
  placed.Add(marker);
  return true;
}

// Cuts the expression at each dot, at sign and colon and reads the pieces by position.
// "a.Door@Watch:b.gate.c.Open.d.Lock" watches components of type Door on objects whose names start
// with "gate", adds the notifier Watch to them and gives it the event type "Lock.Open".
void InworldQuestController::InstantiateEventHandler(PlxOID eventId, const String& expression) {
  if (expression.IsEmpty()) {
    Log::Warning("InworldQuestController expression is null for eventId:{}", eventId.ToString());
    return;
  }
  List<String> pieces = List<String>::Create();
  std::string_view rest = expression.View();
  while (true) {
    const size_t cut = rest.find_first_of(".@:");
    pieces.Add(String(rest.substr(0, cut)));
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  // Two separators in a row give an empty piece that still counts. An expression with fewer than
  // nine pieces is dropped without a message.
  if (pieces.Count() < 9) return;
  const TypeInfo* watched = TypeInfo::Find(pieces[1].View());
  // Only the notifier classes that were registered as such may be added, whatever the data names.
  const TypeInfo* notifier = QuestEventNotifiers::Find(pieces[2].View());
  if (!watched || !notifier) return;
  const String& attribute = pieces[4];
  const String eventType = fmt::format("{}.{}", pieces[8], pieces[6]);
  for (const Weak<Component>& component : FindAllInScene<Component>()) {
    if (!component || !component->GetType().IsA(*watched)) continue;
    const Weak<SceneObject> target = component->Object();
    if (!target->Name().View().starts_with(attribute.View())) continue;
    const Weak<Component> added = target->AddComponent(*notifier);
    if (const auto view = added.As<IQuestView>()) view->Initialize(this, false);
    if (const auto events = added.As<IQuestEventNotifier>()) events->SetEventParameters(eventType, eventId, attribute);
  }
}

void InworldQuestController::OnQuestItemChanged(Ref<PlxPlayerQuestObject> object, int) {
  if (!object || !object->item) return;
  // After 3 of 6 copies are placed, reminder is 3, so the next three changes each bring one new
  // copy. Later changes go on to the check for the spawning rule below.
  if (reminder > 0) {
    // Replaces a collected copy.
    SetupItems(1, {}, {object->item->oid});
    return;
  }
  const List<String> rules = SpawnRules();
  // The first rule is matched as a part of the item's name, so that just a change to the item the
  // rule counts asks for a new flag.
  if (allowedToSpawn && !rules.IsEmpty() && object->item->name.View().find(rules[0].View()) != std::string_view::npos)
    StopWhenSpent();
}

Promise<> InworldQuestController::StopWhenSpent() {
  co_await RefreshSpawningFlag();
  // The flag is read after the wait, since the refresh may have changed it.
  if (!allowedToSpawn) UnSpawnItems();
}

void InworldQuestController::UnSpawnItems() {
  for (const Weak<SceneObject>& object : placed) {
    if (!object) continue;
    if (const auto item = object->GetComponent<BaseInWorldQuestItem>()) {
      // Quest items see to their own removal; other things, such as markers and characters, are
      // destroyed after a short delay.
      item->UnSpawn(false);
    } else {
      Log::Info("Unspawn: {} {}", GetQuest()->oid.ToString(), questName);
      Destroy(object, 0.5f);
    }
  }
  placed.Clear();
  // What was still awaited belonged to the copies just taken away.
  awaited.clear();
  awaiting.Stop();
  questObjectAwaited = false;
  // Clearing the flag is not enough: a routine that is still waiting does not look at it again and
  // would place its model after the quest was cleared.
  placingQuestObject.Stop();
  // A quest that is cleared away from its proper location opens no closing view.
  if (ProperLocation()) OpenView(inworldSettings->unSpawningUI);
  LocationDependentQuestController::UnSpawnItems();
}

void InworldQuestController::RemoveSpawnedItem(const Weak<SceneObject>& item) {
  // Taken off the list first, so that a later UnSpawnItems does not deal with the same copy again.
  placed.Remove(item);
  DestroyNow(item);
}

void InworldQuestController::OnCompleted(Ref<PlxPlayerQuest> finished) {
  UnSpawnItems();
  // A quest that ended well is left open here. An aborted or failed one is closed at once, and its
  // object goes when the closing is done, as the callback still needs it.
  if (!IsAborted() && !IsFailed()) return;
  CloseQuest().Done(this, [this](const AwardList&) { Destroy(Object()); });
}

}  // namespace pelluna
