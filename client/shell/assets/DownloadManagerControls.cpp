// The part of DownloadManager that fills labels and pictures.

#include "client/session/settings/ItemDescriptor.h"
#include "client/session/settings/StoreItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/assets/SizeLerp.h"
#include "client/shell/assets/TextureBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {
namespace {

constexpr const char* kIconGroup = "Icon";

// With no JSON asset in the container the promise resolves to none instead of being rejected, so a
// caller can tell "nothing to load" from a load that failed.
template <class Descriptor>
Promise<Ref<Descriptor>> LoadDescriptor(const Ref<PlxAssetContainer>& container) {
  const auto asset = DownloadManager::FirstAsset(container, AssetKinds::kJson);
  return asset ? DownloadManager::LoadAsset<Descriptor>(asset) : Promise<Ref<Descriptor>>::Resolved(nullptr);
}

// Uses the control unchecked, so callers test the weak reference right before the call. White
// replaces whatever tint the control had.
void Show(const Ref<Texture>& texture, const Weak<RawPicture>& control, bool resize) {
  control->SetTexture(texture);
  control->SetColor(Color::White());
  // A SizeLerp takes the scale at the time it is enabled as its target. A second one added halfway
  // through would settle on an in-between scale, hence one component per object.
  if (resize) control->Object()->GetOrAddComponent<SizeLerp>();
}

}  // namespace

void DownloadManager::LoadText(const Ref<PlxAssetContainer>& container, const Weak<Label>& name,
                               const Weak<Label>& description, const Weak<Label>& function) {
  // The weak labels are copied into the callback and tested only when the texts arrive, so a label
  // that was not given or has been destroyed meanwhile is passed over.
  LoadDescriptor<ItemDescriptor>(container).Done(kNoOwner, [=](const Ref<ItemDescriptor>& texts) {
    if (!texts) return;
    if (name) name->SetText(texts->ItemName);
    if (description) description->SetText(texts->ItemDescription);
    if (function) function->SetText(texts->ItemFunctional);
  });
}

Promise<Ref<ItemDescriptor>> DownloadManager::LoadItemDescriptor(const Ref<PlxItem>& item) {
  return LoadDescriptor<ItemDescriptor>(item);
}

Promise<Ref<StoreItemDescriptor>> DownloadManager::LoadStoreItemDescriptor(const Ref<PlxStoreItem>& item) {
  return LoadDescriptor<StoreItemDescriptor>(item);
}

Promise<Ref<Texture>> DownloadManager::LoadTexture(const Ref<PlxAsset>& asset) {
  // Every other kind, and also a missing asset, goes on to the bundle load, which rejects a
  // missing one. The null test here only guards the look at assetTypeName.
  if (asset && asset->assetTypeName == AssetKinds::kPng) return LoadAsset<Texture>(asset);
  return LoadAsset<TextureBundle>(asset).Then(kNoOwner,
                                              [](const Ref<TextureBundle>& bundle) { return bundle->GetTexture(); });
}

// Asset and control are taken by value because the coroutine still needs them after its caller has
// moved on; references could dangle across the co_await.
Promise<Ref<PlxAsset>> DownloadManager::LoadRawImage(Ref<PlxAsset> asset, Weak<RawPicture> control, bool resize) {
  if (!asset) co_return nullptr;
  const auto texture = co_await LoadTexture(asset);
  // The control may have been destroyed during the download, so this test has to follow the
  // co_await.
  if (!control) throw Rejected();
  Show(texture, control, resize);
  co_return asset;
}

Promise<Ref<PlxAsset>> DownloadManager::LoadIconAsRawImage(const Assets& assets, const Weak<RawPicture>& control,
                                                           bool resize) {
  return LoadAssetGroupIconAsRawImage(assets, control, kIconGroup, resize);
}

Promise<Ref<PlxAsset>> DownloadManager::LoadAssetGroupIconAsRawImage(const Assets& assets,
                                                                     const Weak<RawPicture>& control,
                                                                     const String& groupName, bool resize) {
  // Capturing groupName by reference holds only because LoadSpecificItemAsRawImage is no coroutine
  // and finishes its search before it returns.
  return LoadSpecificItemAsRawImage(assets, control, resize,
                                    [&](const Ref<PlxAsset>& asset) { return asset->groupName == groupName; });
}

Promise<Ref<PlxAsset>> DownloadManager::LoadSpecificItemAsRawImage(
    const Assets& assets, const Weak<RawPicture>& control, bool resize,
    const std::function<bool(const Ref<PlxAsset>&)>& matches) {
  // For groups "Map" and "Icon", a search for "Icon" picks the second asset and a search for
  // "Door" falls back on the first. An empty list passes none on, which LoadRawImage turns into a
  // result of none.
  const auto match = assets.Find(matches);
  return LoadRawImage(match ? match : assets.FirstOrDefault(), control, resize);
}

// The container is used unchecked and must be given.
Promise<Ref<PlxAsset>> DownloadManager::LoadDefaultRawImage(Ref<PlxAssetContainer> container, Weak<RawPicture> control,
                                                            bool resize) {
  const auto isIcon = [](const Ref<PlxAsset>& asset) { return asset->groupName == kIconGroup; };
  if (const auto icon = container->assetMap.Get(AssetKinds::kBundledPicture).Find(isIcon)) {
    const auto bundle = co_await LoadAsset<TextureBundle>(icon);
    // On this path a control that has gone only skips the drawing, and the icon is still the
    // result. On the path through LoadRawImage it is a rejection.
    if (control) Show(bundle->GetTexture(), control, resize);
    co_return icon;
  }
  const auto isDefault = [](const Ref<PlxAsset>& asset) { return asset->groupName.IsEmpty(); };
  const auto picture = container->assetMap.Get(AssetKinds::kPng).Find(isDefault);
  if (!picture) throw Rejected("No default item for: " + container->oid.ToString());
  co_return co_await LoadRawImage(picture, control, resize);
}

// A missing container makes both searches yield none, which the other overload resolves to none
// without a load.
Promise<Ref<PlxAsset>> DownloadManager::LoadImage(const Ref<PlxAssetContainer>& container, const Weak<Image>& control) {
  const auto bundled = FirstAsset(container, AssetKinds::kBundledPicture);
  return LoadImage(bundled ? bundled : FirstAsset(container, AssetKinds::kPng), control);
}

Promise<Ref<PlxAsset>> DownloadManager::LoadImage(Ref<PlxAsset> asset, Weak<Image> control) {
  if (!asset) co_return nullptr;
  const auto texture = co_await LoadTexture(asset);
  if (!control) throw Rejected(fmt::format("image null for asset {}", asset->resName));
  const auto sprite = New<Sprite>(texture);
  sprite->pivot = {0, 0};
  sprite->SetName(texture->Name());
  control->SetSprite(sprite);
  co_return asset;
}

// Waiting for a frame keeps onClipLoaded from running inside the call, so the caller can finish
// its own work first. The bytes are owned by the routine, since they are decoded only after the
// wait.
Routine DownloadManager::GetClipFromBytes(Bytes bytes, CallbackDelegate<Ref<AudioClip>> onClipLoaded) {
  co_await NextFrame();
  onClipLoaded(AudioClip::TryDecode(std::move(bytes)));
}

}  // namespace pelluna
