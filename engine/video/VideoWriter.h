#pragma once

#include <span>

#include "core/data/Bytes.h"
#include "engine/video/Codecs.h"

namespace pelluna {

class Picture;

/// Writes a Matroska file in memory: MPEG-4 pictures and a track of one channel of sound at the synthesiser's rate,
/// which the decoder of this module reads.
class VideoWriter {
 public:
  VideoWriter(int width, int height, int frameRate);
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;
  /// Also frees what was written of a file that was not finished.
  ~VideoWriter();

  int Width() const { return width; }
  int Height() const { return height; }
  int FrameRate() const { return frameRate; }
  /// The sound that goes with one picture.
  int SamplesPerPicture() const;

  /// Draws picture `number` in the codec's colours.
  template <class Draw>
  void WriteDrawn(int number, Draw&& draw) {
    const codecs::Owned<AVFrame> frame = NewFrame(number);
    draw(*frame);
    Encode(*frame, number);
  }
  /// A picture of the writer's size, its lowest row first as everywhere in the engine.
  void WritePicture(int number, const Picture& picture);
  /// SamplesPerPicture samples, or silence for what `samples` lacks.
  void WriteSound(int number, std::span<const float> samples);
  Bytes Finish();

 private:
  codecs::Owned<AVFrame> NewFrame(int number) const;
  void Encode(AVFrame& frame, int number);
  void AddPictureTrack();
  void AddSoundTrack();
  void Write(AVPacket& packet, int track, int number);

  int width;
  int height;
  int frameRate;
  codecs::Owned<AVFormatContext> container;
  codecs::Owned<AVCodecContext> encoder;
  codecs::Owned<SwsContext> converter;
};

}  // namespace pelluna
