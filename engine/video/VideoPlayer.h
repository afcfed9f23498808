#pragma once

#include <memory>

#include "core/object/Event.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Texture;

/// Plays a video on a texture, which it also puts on the renderer of its object. The sound goes through the object's
/// AudioSource, which is added when there is none. Disabling it stops the video.
class VideoPlayer : public Component {
 public:
  /// The address of the stand-in that MakeSampleVideo draws.
  static constexpr const char* kSampleAddress = "sample:";
  /// Before the path of a built-in video recipe, which is made into a video when it plays.
  static constexpr std::string_view kBuiltInPrefix = "builtin:";

  VideoPlayer();
  ~VideoPlayer() override;

  static void Describe(Type<VideoPlayer>& type);

  /// An http, https or file address, or a built-in video, for the next Play.
  const String& Address() const { return address; }
  void SetAddress(const String& value) {
    address = value;
    remoteOnly = false;
  }
  /// An address that a server or a peer gave: it is fetched over http or https only, so that it never names a file of
  /// this machine. Built-in videos still play.
  void SetOutsideAddress(const String& value) {
    address = value;
    remoteOnly = true;
  }

  /// Downloads the video and plays it from its start.
  void Play();
  void Stop();
  /// True from Play on, also while the video is still loading.
  bool IsPlaying() const { return playback != nullptr; }
  /// Seconds into the video.
  float Position() const;
  /// Black until the first picture; the last one stays.
  const Ref<Texture>& GetTexture();

  void OnEnable() override;
  void Update() override;
  void OnDisable() override { Stop(); }

  /// Raised at the end of the video, each time round when it loops.
  Event<> Ended;
  /// Raised, after a line in the log, when the video cannot be fetched or decoded.
  Event<> Failed;

 private:
  struct Playback;

  /// False while the video is not ready.
  bool Load();
  void StartFromBeginning();
  void ShowDuePicture();
  void Finish();

  String address;
  bool remoteOnly = false;
  bool playOnEnable = false;
  bool loop = false;

  Ref<Texture> texture;
  std::unique_ptr<Playback> playback;
};

}  // namespace pelluna
