#include "engine/video/SampleVideo.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/synthesis/Score.h"
#include "engine/video/Codecs.h"

namespace pelluna {
namespace {

using codecs::Check;
using codecs::Owned;

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kSeconds = 4;
constexpr int kFrameRate = 25;
constexpr int kSamplesPerFrame = Score::kSampleRate / kFrameRate;

// Colours as the codec takes them: brightness, blue difference, red difference.
constexpr uint8_t kSky[] = {190, 156, 92};
constexpr uint8_t kLawn[] = {156, 92, 106};
constexpr uint8_t kBall[] = {130, 118, 196};

void DrawFrame(AVFrame& frame, float seconds) {
  constexpr int kHorizon = 130;
  constexpr int kRadius = 20;
  const float sinceBounce = std::fmod(seconds, 1.0f);
  const auto ballX = static_cast<int>(40 + 60 * seconds);
  const auto ballY = static_cast<int>(kHorizon - 400 * sinceBounce * (1 - sinceBounce));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool onBall = (x - ballX) * (x - ballX) + (y - ballY) * (y - ballY) < kRadius * kRadius;
      const uint8_t* colour = onBall ? kBall : y < kHorizon ? kSky : kLawn;
      frame.data[0][y * frame.linesize[0] + x] = colour[0];
      frame.data[1][y / 2 * frame.linesize[1] + x / 2] = colour[1];
      frame.data[2][y / 2 * frame.linesize[2] + x / 2] = colour[2];
    }
  }
}

AudioClip::SampleList Rings() {
  Score score{.length = kSeconds, .loops = true};
  for (const float hertz : {523.3f, 659.3f, 784.0f, 1046.5f}) {
    const auto second = static_cast<float>(score.notes.size());
    score.notes.push_back({.instrument = Instrument::Find("bell"),
                           .pitches = {hertz},
                           .start = second,
                           .length = 0.3f,
                           .attack = 0.002f});
  }
  return score.Render();
}

class SampleWriter {
 public:
  SampleWriter() {
    AVFormatContext* made = nullptr;
    Check(PELLUNA_AV(avformat_alloc_output_context2)(&made, nullptr, "matroska", nullptr));
    container.reset(made);
    AddPictureTrack();
    AddSoundTrack();
    Check(PELLUNA_AV(avio_open_dyn_buf)(&container->pb));
    Check(PELLUNA_AV(avformat_write_header)(made, nullptr));
  }

  void WritePicture(int number) {
    const Owned<AVFrame> frame(PELLUNA_AV(av_frame_alloc)());
    frame->format = encoder->pix_fmt;
    frame->width = kWidth;
    frame->height = kHeight;
    frame->pts = number;
    Check(PELLUNA_AV(av_frame_get_buffer)(frame.get(), 0));
    DrawFrame(*frame, static_cast<float>(number) / kFrameRate);
    const Owned<AVPacket> packet(PELLUNA_AV(av_packet_alloc)());
    Check(PELLUNA_AV(avcodec_send_frame)(encoder.get(), frame.get()));
    Check(PELLUNA_AV(avcodec_receive_packet)(encoder.get(), packet.get()));
    Write(*packet, 0, number);
  }

  void WriteSound(int number, const AudioClip::SampleList& samples) {
    const Owned<AVPacket> packet(PELLUNA_AV(av_packet_alloc)());
    Check(PELLUNA_AV(av_new_packet)(packet.get(), kSamplesPerFrame * sizeof(float)));
    std::copy_n(samples.begin() + number * kSamplesPerFrame, kSamplesPerFrame, reinterpret_cast<float*>(packet->data));
    Write(*packet, 1, number);
  }

  Bytes Finish() {
    Check(PELLUNA_AV(av_write_trailer)(container.get()));
    uint8_t* written = nullptr;
    const int size = PELLUNA_AV(avio_close_dyn_buf)(container->pb, &written);
    Bytes file(written, written + size);
    PELLUNA_AV(av_free)(written);
    return file;
  }

 private:
  void AddPictureTrack() {
    const AVCodec* const codec = PELLUNA_AV(avcodec_find_encoder)(AV_CODEC_ID_MPEG4);
    encoder.reset(PELLUNA_AV(avcodec_alloc_context3)(codec));
    encoder->width = kWidth;
    encoder->height = kHeight;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, kFrameRate};
    encoder->bit_rate = 800'000;
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(PELLUNA_AV(avcodec_open2)(encoder.get(), codec, nullptr));
    AVStream* const stream = PELLUNA_AV(avformat_new_stream)(container.get(), nullptr);
    stream->avg_frame_rate = {kFrameRate, 1};
    Check(PELLUNA_AV(avcodec_parameters_from_context)(stream->codecpar, encoder.get()));
  }

  void AddSoundTrack() {
    AVCodecParameters& sound = *PELLUNA_AV(avformat_new_stream)(container.get(), nullptr)->codecpar;
    sound.codec_type = AVMEDIA_TYPE_AUDIO;
    sound.codec_id = AV_CODEC_ID_PCM_F32LE;
    sound.sample_rate = Score::kSampleRate;
    PELLUNA_AV(av_channel_layout_default)(&sound.ch_layout, 1);
  }

  void Write(AVPacket& packet, int track, int number) {
    packet.stream_index = track;
    packet.pts = packet.dts =
        PELLUNA_AV(av_rescale_q)(number, encoder->time_base, container->streams[track]->time_base);
    Check(PELLUNA_AV(av_interleaved_write_frame)(container.get(), &packet));
  }

  Owned<AVFormatContext> container;
  Owned<AVCodecContext> encoder;
};

}  // namespace

Bytes MakeSampleVideo() {
  const AudioClip::SampleList sound = Rings();
  SampleWriter writer;
  for (int number = 0; number < kSeconds * kFrameRate; ++number) {
    writer.WritePicture(number);
    writer.WriteSound(number, sound);
  }
  return writer.Finish();
}

}  // namespace pelluna
