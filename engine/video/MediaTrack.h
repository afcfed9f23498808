#pragma once

// Private to this module.

#include "core/data/Bytes.h"
#include "engine/video/Codecs.h"

namespace pelluna::codecs {

/// The decoded frames of one track of a file in memory, from first to last.
class MediaTrack {
 public:
  /// Throws FormatError. `file` must outlive the track.
  MediaTrack(ByteView file, AVMediaType type);
  MediaTrack(const MediaTrack&) = delete;
  MediaTrack& operator=(const MediaTrack&) = delete;

  /// False when the file has no track of that type that can be decoded.
  bool Exists() const { return codec != nullptr; }
  /// Null after the last frame. Throws FormatError.
  Owned<AVFrame> NextFrame();
  /// In seconds from the start of the file.
  double TimeOf(const AVFrame& frame) const;
  double FrameSeconds() const;

 private:
  static int Read(void* self, uint8_t* target, int size);
  static int64_t Seek(void* self, int64_t offset, int whence);
  void OpenContainer();
  void FeedDecoder();

  ByteView file;
  int64_t position = 0;
  Owned<AVIOContext> access;
  Owned<AVFormatContext> container;
  Owned<AVCodecContext> codec;
  AVStream* stream = nullptr;
};

}  // namespace pelluna::codecs
