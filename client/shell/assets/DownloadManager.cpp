/*
 * Queues asset requests, starts agents for them and hands out the results, a limited number per
 * frame. Load answers from the resource cache or puts a request in one of three queues; Update
 * takes requests from these and gives them to a DownloadAgent child. The agent returns its object
 * through ExecuteCallback, which queues it for DeliverCompletions. activeDownloadUrls links the
 * two sides: Begin adds an id and the agent's OnDestroy removes it, so one asset is not fetched
 * twice at once. The static methods work on the current instance and most have a fallback for when
 * there is none.
 */
#include "client/shell/assets/DownloadManager.h"

#include "client/shell/assets/DownloadAgent.h"
#include "client/shell/assets/TextureBundle.h"
#include "client/shell/assets/WebPlayerCache.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "core/system/Files.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Profile.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {
namespace {

// Turns per frame for the three queues. A turn is spent even when the request is merely put back.
constexpr int kImmediateTurns = 5;
constexpr int kNormalTurns = 10;
constexpr int kPreDownloadTurns = 4;

Weak<DownloadManager> instance;
Ref<ICaching> diskCache;
// Releases the cache at shutdown and not when static objects are destroyed.
const Reset kReset(Reset::OnShutdown, [] { diskCache = nullptr; });

// The queue must not be empty.
template <class T>
T TakeFirst(std::deque<T>& queue) {
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

PELLUNA_COMPONENT(DownloadManager);

Weak<DownloadManager> DownloadManager::Instance() { return instance; }

// Created on first use, so it works without a manager.
Ref<ICaching> DownloadManager::Cache() {
  if (!diskCache) diskCache = New<WebPlayerCache>(true);
  return diskCache;
}

void DownloadManager::OnCreate() {
  Cache();
  instance = this;
}

void DownloadManager::OnDestroy() {
  // A newer manager may have registered itself meanwhile, and its entry must stay.
  if (instance.Get() == this) instance = nullptr;
  // The requests hold their callers, who are rejected by this and let go.
  downloadStructs.clear();
  downloadImmediateStructs.clear();
  preDownloadStructs.clear();
  callbackExecutionQueue.clear();
}

Ref<PlxAsset> DownloadManager::FirstAsset(const Ref<PlxAssetContainer>& container, const String& kind) {
  return container ? container->assetMap.Get(kind).FirstOrDefault() : nullptr;
}

// A cached asset resolves at once and counts as one more use, which the caller gives back through
// ReleaseResource. A null asset or a missing manager rejects without queuing anything.
Promise<Ref<Counted>> DownloadManager::Load(const Ref<PlxAsset>& asset, AssetType type, bool immediate, bool logTime,
                                            float logTimeout) {
  using Result = Promise<Ref<Counted>>;
  if (!asset) return Result::Rejected("asset null");
  if (!instance) return Result::Rejected("There is no download manager");
  if (const auto cached = LoadAssetFromCache(asset->cdnId)) return Result::Resolved(cached);

  const Deferred<Ref<Counted>> loaded;
  // The time limit grows with the file: at ten times the minimum speed constant transferTime is
  // 10, and with a logTimeout of 5 the limit becomes 15.
  const float transferTime = static_cast<float>(asset->fileSize) / kBareMinimumDownloadSpeedPerSecond;
  instance->Enqueue({.asset = asset,
                     .type = type,
                     .callback = {kNoOwner, [loaded](const Ref<Counted>& object) { loaded.Resolve(object); }},
                     .errorCallback = {kNoOwner, [loaded](const Reason& reason) { loaded.Reject(reason); }},
                     .logTime = logTime,
                     .logTimeTimeout = logTime ? transferTime + logTimeout : 0},
                    immediate);
  return loaded.GetPromise();
}

Promise<Ref<Counted>> DownloadManager::LoadDefault(const Ref<PlxAssetContainer>& container, AssetType type) {
  if (const auto asset = FirstAsset(container, AssetKinds::kTemplate)) return Load(asset, type, false, false, 0);
  const PlxAssetContainer* record = container.Get();
  // The message names the record's type, and ends after the colon when there is no container.
  const std::string error = "No default item for: " + (record ? ReadableTypeName(typeid(*record)) : "");
  Log::Error("{}", error);
  return Promise<Ref<Counted>>::Rejected(error);
}

// The container must not be null.
PlxOID DownloadManager::IdOf(const Ref<PlxAssetContainer>& container) { return container->oid; }

void DownloadManager::Enqueue(const DownloadStruct& request, bool immediate) {
  // A request without a kind just fills the disk cache, so it goes to the pre-downloads even when
  // marked immediate.
  if (request.type.kind == AssetType::Kind::None) {
    preDownloadStructs.push_back(request);
  } else {
    (immediate ? downloadImmediateStructs : downloadStructs).push_back(request);
  }
}

void DownloadManager::Update() {
  // Immediate requests do not ask HasRoom, so they start even when the other queues have to wait.
  for (int turn = 0; turn < kImmediateTurns && !downloadImmediateStructs.empty(); ++turn) {
    ServeHead(downloadImmediateStructs);
  }
  for (int turn = 0; turn < kNormalTurns && !downloadStructs.empty() && HasRoom(); ++turn) ServeHead(downloadStructs);
  ServePreDownloads();
  // Comes last, so that cached results found by the turns above can be delivered in the same
  // frame.
  DeliverCompletions();
}

void DownloadManager::ServeHead(std::deque<DownloadStruct>& queue) {
  const DownloadStruct request = TakeFirst(queue);
  if (activeDownloadUrls.Contains(request.asset->cdnId)) {
    // The same asset is on its way, so the request goes to the back and is likely to find it in
    // the resource cache later. The caller's turn limit ends this: one blocked immediate request
    // alone in its queue is moved five times and then waits for the next frame.
    queue.push_back(request);
  } else if (const auto cached = LoadAssetFromCache(request.asset->cdnId)) {
    ExecuteCallback(request.callback, cached, true);
  } else {
    Begin(request);
  }
}

void DownloadManager::ServePreDownloads() {
  for (int turn = 0; turn < kPreDownloadTurns && !preDownloadStructs.empty() && HasRoom(); ++turn) {
    // Unlike ServeHead this leaves a blocked head in place and stops, which keeps the order.
    if (activeDownloadUrls.Contains(preDownloadStructs.front().asset->cdnId)) return;
    Begin(TakeFirst(preDownloadStructs));
  }
}

void DownloadManager::DeliverCompletions() {
  for (int delivered = 0; delivered < kMaxCallbacks && !callbackExecutionQueue.empty();) {
    const CallbackExecution completion = TakeFirst(callbackExecutionQueue);
    // Removing the mark uses it up, so one abort cancels one delivery. Skipped completions do not
    // count: with three aborted ones in front, kMaxCallbacks others can still run.
    if (abortedCallbacks.Remove(completion.callback)) continue;
    completion.callback.InvokeGuarded(completion.object);
    ++delivered;
  }
}

void DownloadManager::Begin(const DownloadStruct& request) {
  // Marked before the agent starts, so that the next turn in this frame already sees the id as
  // taken.
  activeDownloadUrls.Add(request.asset->cdnId);
  CreateAgent()->StartLoadAssetCoroutine(this, request);
}

Weak<DownloadAgent> DownloadManager::CreateAgent() {
  // The agent sits below the manager's object, where CancelDownloads looks for it.
  return SceneObject::Create("DownloadAgent", Object())->AddComponent<DownloadAgent>();
}

void DownloadManager::ExecuteCallback(const LoadAssetCallback& callback, const Ref<Counted>& object, bool queuing) {
  // Queued callbacks check for an abort on delivery, so one that is aborted in between is still
  // dropped. Without queuing the check and the call happen at once.
  if (queuing) {
    callbackExecutionQueue.push_back({callback, object});
  } else if (!abortedCallbacks.Remove(callback)) {
    callback.InvokeGuarded(object);
  }
}

void DownloadManager::CheckLoadingCompletion() {
  if (activeDownloadUrls.IsEmpty()) onLoadingCompleted.Raise();
}

void DownloadManager::AddToResourceCache(const Ref<Counted>& resource, const String& cdnId) {
  // The first resource under an id stays; a second is logged and not stored.
  if (!resourceCache.TryAdd(cdnId, {resource})) Log::Error("Should not add twice the same asset: {}", cdnId);
}

Ref<Counted> DownloadManager::LoadAssetFromCache(const String& cdnId) {
  ResourceEntry* entry = instance ? instance->resourceCache.Find(cdnId) : nullptr;
  if (!entry) return nullptr;
  // A hit counts as a use, so this is not a mere lookup: a call without a matching release keeps
  // the entry loaded.
  ++entry->refCount;
  return entry->resource;
}

void DownloadManager::ReleaseResource(const String& cdnId) {
  ResourceEntry* entry = instance && !cdnId.IsEmpty() ? instance->resourceCache.Find(cdnId) : nullptr;
  // Compares the count before lowering it: 2 becomes 1 and the entry stays, 1 becomes 0 and it is
  // unloaded.
  if (entry && entry->refCount-- == 1) Unload(cdnId);
}

void DownloadManager::Unload(const String& cdnId) {
  // A delivery that is still queued shares the resource, so it is let go of rather than emptied.
  const ResourceEntry* entry = instance ? instance->resourceCache.Find(cdnId) : nullptr;
  // Entries marked doNotUnload stay, whatever their count.
  if (entry && !entry->doNotUnload) instance->resourceCache.Remove(cdnId);
}

Promise<> DownloadManager::CleanAll() {
  // Unload removes entries, so the ids are listed first and the loop does not walk the changing
  // map. Counts are ignored here, so assets still in use leave the cache too.
  const List<String> ids = GetCachedObjects().Keys();
  Log::Info("Unloading {} assets!", ids.Count());
  for (const String& id : ids) Unload(id);
  Resources::ReleaseUnused();
  co_await NextFrame();
  Log::Info("Unloading done!");
}

OrderedMap<String, DownloadManager::ResourceEntry> DownloadManager::GetCachedObjects() {
  return instance ? instance->resourceCache : OrderedMap<String, ResourceEntry>();
}

void DownloadManager::CancelDownloads() {
  if (!instance) return;
  // Destroying an agent aborts its transfer and frees its id. Requests still in the queues are
  // untouched and start later.
  for (const auto& agent : instance->FindAllInChildren<DownloadAgent>()) Destroy(agent->Object());
}

// Clears what is on disk, including the files ending in ".png" in the data folder; the resources
// in memory stay.
void DownloadManager::ClearCache() {
  Cache()->ClearCache();
  for (const std::string& path : Files::FilesIn(Profile::DataFolder())) {
    if (path.ends_with(".png")) Files::Delete(path);
  }
}

Weak<SceneObject> DownloadManager::GetLoadingScreen() { return instance ? instance->loadingScreen : nullptr; }

void DownloadManager::SetLoadingScreen(const Weak<SceneObject>& screen) {
  if (instance) instance->loadingScreen = screen;
}

}  // namespace pelluna
