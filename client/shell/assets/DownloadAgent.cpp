/*
 * Runs one download from request to delivery as a chain of coroutines. LoadAssetFromWeb waits for
 * the disk cache, lets Fetch retry until Receive reports no error, has pictures decoded, and then
 * hands the object to the manager through Deliver. The members `www` and `bundle` carry the data
 * between these steps, and a null `www` after Fetch means that the attempts are used up. Success
 * and failure both end in destruction of the agent's object, and OnDestroy then frees the id in
 * the manager.
 */
#include "client/shell/assets/DownloadAgent.h"

#include "client/session/AnalyticsUtility.h"
#include "client/shell/assets/ICaching.h"
#include "client/shell/assets/TextureBundle.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Bundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/HttpRequest.h"
#include "engine/scene/Time.h"
#include "protocol/model/templates/PlxAsset.h"

namespace pelluna {
namespace {

using Kind = AssetType::Kind;

/// A sound is delivered as a template whose root plays it, or as the clip itself.
Ref<AudioClip> ClipOf(Bundle& bundle) {
  // A bundle without a main template, or whose template has no AudioSource, is taken to hold the
  // clip itself.
  const auto player = bundle.LoadMain<Template>();
  const auto source = player ? player->GetComponent<AudioSource>() : nullptr;
  return source ? source->Clip() : bundle.LoadMain<AudioClip>();
}

}  // namespace

PELLUNA_COMPONENT(DownloadAgent);

void DownloadAgent::StartLoadAssetCoroutine(const Weak<DownloadManager>& manager,
                                            const DownloadManager::DownloadStruct& download) {
  parent = manager;
  request = download;
  StartRoutine(LoadAssetFromWeb());
}

Routine DownloadAgent::LoadAssetFromWeb() {
  startTime = Time::Real();
  try {
    co_await Until([] { return DownloadManager::Cache()->Ready(); });
    ReportTiming("LoadAssetCacheReady");
    co_await Fetch();
    ReportTiming("LoadAssetCacheOrDownload");
    ReportProgress(1);
    // Throwing here sends a failed download through the same error callback as a failed decode.
    if (!www) throw Rejected(errorMessage.Str());
    co_await DecodePicture();
    Deliver();
  } catch (const Error& error) {
    // Fetch has already logged its own failures and left `www` null, so this logs just what went
    // wrong after the data arrived.
    if (www) Log::Error("{}: {}", request.asset->cdnId, error.what());
    request.errorCallback.InvokeGuarded(www ? error.what() : errorMessage.Str());
  }
  Destroy(Object());
  ReportTiming("LoadAssetAll");
}

Routine DownloadAgent::Fetch() {
  const Ref<PlxAsset> asset = request.asset;
  const Ref<ICaching> cache = DownloadManager::Cache();
  // Five attempts have four pauses of one second between them, as there is no pause after the
  // last.
  for (int attempt = 1; attempt <= kDefaultReconnectRetries; ++attempt) {
    www = cache->LoadFromCacheOrDownload(asset->cdnId, request.type, asset->fileSize, attempt > 1);
    www->Send();
    while (!www->IsDone()) {
      co_await FrameEnd();
      // The request may have finished during the frame, in which case the caller reports 1
      // instead.
      if (!www->IsDone()) ReportProgress(www->Progress());
    }
    errorMessage = Receive();
    if (errorMessage.IsEmpty()) co_return;

    Log::Error("Path: {}= = {} isDone = True   error = {}", asset->cdnId, asset->resName, errorMessage);
    www = nullptr;
    if (attempt < kDefaultReconnectRetries) co_await RealSeconds(kDefaultWaitTime);
    // Drops the stored copy, so that the next attempt does not read the same bad data again.
    cache->RemoveFromCache(asset->cdnId);
  }
}

String DownloadAgent::Receive() {
  if (!www->Succeeded()) return www->ErrorText();
  try {
    // Opening the bundle here makes a damaged one count as a failed attempt, which Fetch then
    // repeats.
    if (request.type.IsBundled()) bundle = Bundle::Open(www->Body());
  } catch (const FormatError& error) {
    return error.what();
  }
  // Reached after a bundle has opened, so a damaged one is not stored. Pre-downloads are stored
  // unopened; pictures and records are not stored here.
  if (bundle || request.type.kind == Kind::None)
    DownloadManager::Cache()->AddToCache(request.asset->cdnId, www->Body());
  return "";
}

Routine DownloadAgent::DecodePicture() {
  const Bytes* file = nullptr;
  if (request.type.kind == Kind::Texture) {
    // The pointer looks into `www` or `bundle`, which are members and so outlive the wait below.
    file = &www->Body();
  } else if (request.type.kind == Kind::TextureBundle) {
    Bundle::File* inside = bundle->FindAsset(request.asset->resName.View(), typeid(Texture));
    file = inside ? &inside->Contents() : nullptr;
  }
  if (!file) co_return;
  decoding = New<PictureDecoding>(*file);
  if (!decoding->IsDone()) co_await Until([this] { return decoding->IsDone(); });
}

void DownloadAgent::Deliver() {
  const Ref<Counted> object = GetAssetFromWWW();
  if (request.type.kind != Kind::None) {
    // A pre-download has no object and passes; for the other kinds null is an error, which
    // LoadAssetFromWeb catches.
    if (!object) throw FormatError("Could not create asset:{}", request.asset->cdnId);
    if (request.type.IsShared()) parent->AddToResourceCache(object, request.asset->cdnId);
    ReportTiming("LoadAssetAddToCache");
  }
  if (request.callback) parent->ExecuteCallback(request.callback, object, true);
}

Ref<Counted> DownloadAgent::GetAssetFromWWW() const {
  const String& name = request.asset->resName;
  switch (request.type.kind) {
    case Kind::None: return nullptr;
    case Kind::Request: return www;
    case Kind::Bundle: return bundle;
    case Kind::TextureBundle: {
      const auto picture = New<TextureBundle>(name.View(), *bundle);
      // Null makes Deliver fail rather than hand out a picture without a texture.
      return picture->GetTexture() ? picture : nullptr;
    }
    case Kind::Texture: {
      const auto texture = Texture::Decode(www->Body());
      texture->SetName(name);
      return texture;
    }
    case Kind::AudioClip: return ClipOf(*bundle);
    case Kind::Template: return bundle->Load<Template>(name.View());
    case Kind::Record: return request.type.readRecord(www->BodyText().View());
  }
  return nullptr;
}

void DownloadAgent::ReportProgress(float fraction) const {
  const auto screen = DownloadManager::GetLoadingScreen();
  if (const auto manager = screen ? screen->GetComponent<LoadingScreenManager>() : nullptr) {
    manager->DownloadAssetProgress(request.asset->resName, fraction, false);
  }
}

void DownloadAgent::ReportTiming(const char* stage) const {
  if (request.logTime) AnalyticsUtility::Timing(Time::Real() - startTime, stage, request.logTimeTimeout);
}

void DownloadAgent::OnDestroy() {
  if (www) www->Abort();
  // A caller who asked for the bundle itself now owns its use; for other kinds it was a mere
  // container.
  if (bundle && request.type.kind != Kind::Bundle) bundle->Unload();
  if (!parent || !request.asset) return;
  // The id must go before the check, which looks for an empty set. Requests queued for the same id
  // can now proceed.
  parent->activeDownloadUrls.Remove(request.asset->cdnId);
  parent->CheckLoadingCompletion();
}

}  // namespace pelluna
