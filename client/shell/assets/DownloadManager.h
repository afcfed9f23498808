#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "client/shell/assets/AssetType.h"
#include "core/async/Promise.h"
#include "core/collections/OrderedMap.h"
#include "core/data/Bytes.h"
#include "core/object/Event.h"
#include "engine/scene/Template.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/templates/AssetKinds.h"

namespace pelluna {

class DownloadAgent;
class ICaching;
class Image;
struct ItemDescriptor;
class Label;
class PlxAsset;
class PlxAssetContainer;
class PlxItem;
class PlxStoreItem;
class RawPicture;
struct StoreItemDescriptor;

/// Every delivered asset comes through this component of the session root.
///
///     const auto model = co_await DownloadManager::LoadDefaultPrefab(item);
///     const auto settings = co_await DownloadManager::LoadFirst<POISettings>(point, AssetKinds::kJson);
///
/// Templates and TextureBundles stay in memory, counted by delivery id, until they are released or the place changes.
/// A load that fails, or is made without a manager, is rejected; none settles inside the call.
class DownloadManager final : public BaseController {
 public:
  using Assets = List<Ref<PlxAsset>>;
  using LoadAssetCallback = CallbackDelegate<Ref<Counted>>;
  using LoadAssetErrorCallback = CallbackDelegate<Reason>;
  template <class T>
  using Group = OrderedMap<PlxOID, List<std::pair<Ref<PlxAsset>, Ref<T>>>>;

  static constexpr int kMaxDownloads = 10;
  static constexpr int kMaxCallbacks = 10;
  static constexpr int64_t kBareMinimumDownloadSpeedPerSecond = 655360;

  /// One request.
  struct DownloadStruct {
    Ref<PlxAsset> asset;
    AssetType type;
    LoadAssetCallback callback;
    LoadAssetErrorCallback errorCallback;
    /// Whether stages that end later than `logTimeTimeout` seconds go to analytics.
    bool logTime = false;
    float logTimeTimeout = 0;
  };

  struct ResourceEntry {
    Ref<Counted> resource;
    bool doNotUnload = false;
    int refCount = 1;
  };

  /// The newest live manager.
  static Weak<DownloadManager> Instance();
  /// The disk cache, which outlives the managers.
  static Ref<ICaching> Cache();

  // Typed loads. T is Template, Bundle, TextureBundle, Texture, AudioClip, HttpRequest or a counted JSON record.

  template <class T>
  static Promise<Ref<T>> LoadAsset(const Ref<PlxAsset>& asset, bool immediate = false, bool logTime = false,
                                   float logTimeout = 0) {
    return Load(asset, AssetType::Of<T>(), immediate, logTime, logTimeout).Then(kNoOwner, &As<T>);
  }
  /// The container's first asset of one of the AssetKinds. Rejected when it has none.
  template <class T>
  static Promise<Ref<T>> LoadFirst(const Ref<PlxAssetContainer>& container, const String& kind) {
    return LoadAsset<T>(FirstAsset(container, kind));
  }
  /// An owner's pairs are in the order in which they arrived. Rejected without a reason when one load fails.
  template <class T>
  static Promise<Group<T>> LoadAssetGroup(OrderedMap<PlxOID, Assets> assets) {
    Group<T> group;
    std::vector<PromiseBase> loads;
    for (const auto& [owner, list] : assets) {
      auto pairs = group[owner] = List<std::pair<Ref<PlxAsset>, Ref<T>>>::Create();
      for (const Ref<PlxAsset>& asset : list) {
        loads.push_back(
            LoadAsset<T>(asset).Done(kNoOwner, [pairs, asset](Ref<T> loaded) mutable { pairs.Add({asset, loaded}); }));
      }
    }
    if (!co_await All(loads).Succeeds()) throw Rejected();
    co_return group;
  }
  template <class T>
  static Promise<> LoadAssetList(const Assets& assets) {
    std::vector<PromiseBase> loads;
    for (const Ref<PlxAsset>& asset : assets) loads.push_back(LoadAsset<T>(asset));
    return All(loads);
  }
  /// The container's first 3D template.
  template <class T = Template>
  static Promise<Ref<T>> LoadDefaultPrefab(const Ref<PlxAssetContainer>& container) {
    return LoadDefault(container, AssetType::Of<T>()).Then(kNoOwner, &As<T>);
  }
  template <class T = Template>
  static Promise<std::pair<Ref<T>, PlxOID>> LoadDefaultPrefabById(const Ref<PlxAssetContainer>& container) {
    return LoadDefaultPrefab<T>(container).Then(
        kNoOwner, [id = IdOf(container)](const Ref<T>& loaded) { return std::pair(loaded, id); });
  }
  /// None when there is no container, or it has no asset of that kind.
  static Ref<PlxAsset> FirstAsset(const Ref<PlxAssetContainer>& container, const String& kind);

  // Texts and pictures for controls. Those that promise an asset yield none when there was nothing to load.

  /// Fills those labels that are given from the container's ItemDescriptor.
  static void LoadText(const Ref<PlxAssetContainer>& container, const Weak<Label>& name, const Weak<Label>& description,
                       const Weak<Label>& function);
  static Promise<Ref<ItemDescriptor>> LoadItemDescriptor(const Ref<PlxItem>& item);
  static Promise<Ref<StoreItemDescriptor>> LoadStoreItemDescriptor(const Ref<PlxStoreItem>& item);
  /// The texture of a plain picture or of one in a bundle.
  static Promise<Ref<Texture>> LoadTexture(const Ref<PlxAsset>& asset);
  static Promise<Ref<PlxAsset>> LoadRawImage(Ref<PlxAsset> asset, Weak<RawPicture> control, bool resize = false);
  // These three fall back on the first asset of the list.
  static Promise<Ref<PlxAsset>> LoadIconAsRawImage(const Assets& assets, const Weak<RawPicture>& control,
                                                   bool resize = false);
  static Promise<Ref<PlxAsset>> LoadAssetGroupIconAsRawImage(const Assets& assets, const Weak<RawPicture>& control,
                                                             const String& groupName, bool resize = false);
  static Promise<Ref<PlxAsset>> LoadSpecificItemAsRawImage(const Assets& assets, const Weak<RawPicture>& control,
                                                           bool resize,
                                                           const std::function<bool(const Ref<PlxAsset>&)>& matches);
  /// The bundled picture of the group "Icon", else the plain picture of no group; rejected when there is neither.
  static Promise<Ref<PlxAsset>> LoadDefaultRawImage(Ref<PlxAssetContainer> container, Weak<RawPicture> control,
                                                    bool resize = false);
  static Promise<Ref<PlxAsset>> LoadImage(const Ref<PlxAssetContainer>& container, const Weak<Image>& control);
  static Promise<Ref<PlxAsset>> LoadImage(Ref<PlxAsset> asset, Weak<Image> control);
  /// The callback gets none for bytes that are no sound.
  static Routine GetClipFromBytes(Bytes bytes, CallbackDelegate<Ref<AudioClip>> onClipLoaded);

  // The resources in memory. Without a manager there are none.

  /// Counts one more user of the resource.
  static Ref<Counted> LoadAssetFromCache(const String& cdnId);
  static void ReleaseResource(const String& cdnId);
  /// Forgets a resource, whatever its count. Objects that were made from it live on.
  static void Unload(const String& cdnId);
  static Promise<> CleanAll();
  static OrderedMap<String, ResourceEntry> GetCachedObjects();

  /// Ends the downloads that are running, whose loads are rejected. Queued ones stay.
  static void CancelDownloads();
  /// Empties the disk cache and deletes the pictures in the data folder.
  static void ClearCache();
  static Weak<SceneObject> GetLoadingScreen();
  static void SetLoadingScreen(const Weak<SceneObject>& screen);

  /// A request without a type only fills the disk cache, and waits for all others.
  void Enqueue(const DownloadStruct& request, bool immediate = false);
  const List<String>& ActiveDownloadUrls() const { return activeDownloadUrls; }
  void RegisterLoadingCompletedHandler(const CallbackDelegate<>& handler) { onLoadingCompleted.Add(handler); }
  void UnregisterLoadingCompletedHandler(const CallbackDelegate<>& handler) { onLoadingCompleted.Remove(handler); }
  /// Drops the next delivery to this callback.
  void RemoveCallbackFromQueue(const LoadAssetCallback& callback) { abortedCallbacks.Add(callback); }
  void ExecuteCallback(const LoadAssetCallback& callback, const Ref<Counted>& object, bool queuing);
  void AddToResourceCache(const Ref<Counted>& resource, const String& cdnId);

  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class DownloadAgent;

  struct CallbackExecution {
    LoadAssetCallback callback;
    Ref<Counted> object;
  };

  template <class T>
  static Ref<T> As(const Ref<Counted>& object) {
    const Ref<T> typed = object.template As<T>();
    if (!typed) throw Rejected("The asset was loaded as another type before");
    return typed;
  }
  static Promise<Ref<Counted>> Load(const Ref<PlxAsset>& asset, AssetType type, bool immediate, bool logTime,
                                    float logTimeout);
  static Promise<Ref<Counted>> LoadDefault(const Ref<PlxAssetContainer>& container, AssetType type);
  static PlxOID IdOf(const Ref<PlxAssetContainer>& container);

  bool HasRoom() const { return activeDownloadUrls.Count() < kMaxDownloads; }
  void ServeHead(std::deque<DownloadStruct>& queue);
  void ServePreDownloads();
  void DeliverCompletions();
  void Begin(const DownloadStruct& request);
  Weak<DownloadAgent> CreateAgent();
  void CheckLoadingCompletion();

  List<String> activeDownloadUrls = List<String>::Create();
  OrderedMap<String, ResourceEntry> resourceCache;
  std::deque<DownloadStruct> downloadStructs;
  std::deque<DownloadStruct> downloadImmediateStructs;
  std::deque<DownloadStruct> preDownloadStructs;
  Event<> onLoadingCompleted;
  std::deque<CallbackExecution> callbackExecutionQueue;
  List<LoadAssetCallback> abortedCallbacks;
  Weak<SceneObject> loadingScreen;
};

}  // namespace pelluna
