#pragma once

#include "client/shell/assets/DownloadManager.h"
#include "engine/render/PictureDecoding.h"

namespace pelluna {

/// Carries out one request of the download manager, and then destroys its object.
class DownloadAgent final : public Component {
 public:
  static constexpr int kDefaultReconnectRetries = 5;
  /// Seconds between attempts.
  static constexpr float kDefaultWaitTime = 1;

  void StartLoadAssetCoroutine(const Weak<DownloadManager>& manager, const DownloadManager::DownloadStruct& download);
  void OnDestroy() override;

 private:
  Routine LoadAssetFromWeb();
  /// Leaves the answer in `www`, or none after the last failed attempt.
  Routine Fetch();
  /// The error of the attempt that has just ended; empty when it brought what was wanted.
  String Receive();
  /// Lets a picture be decoded off the main thread before it is delivered, so that the frames go on meanwhile.
  Routine DecodePicture();
  void Deliver();
  Ref<Counted> GetAssetFromWWW() const;
  void ReportProgress(float fraction) const;
  void ReportTiming(const char* stage) const;

  Weak<DownloadManager> parent;
  DownloadManager::DownloadStruct request;
  Ref<HttpRequest> www;
  Ref<Bundle> bundle;
  Ref<PictureDecoding> decoding;
  float startTime = 0;
  String errorMessage;
};

}  // namespace pelluna
