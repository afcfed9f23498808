/*
 * Encodes pictures as MPEG-4 and stores mono sound as plain floats, both in a Matroska file that
 * grows in memory. The constructor sets up the tracks and writes the header; then pictures and
 * sound come in by picture number, from which Write works out their time. Finish comes last and
 * hands the bytes over. It leaves the container without its buffer, which tells the destructor
 * that there is nothing left to discard.
 */
#include "engine/video/VideoWriter.h"

#include <algorithm>

#include "engine/audio/synthesis/Score.h"
#include "engine/render/Picture.h"

namespace pelluna {

using codecs::Check;
using codecs::Owned;

VideoWriter::VideoWriter(int width, int height, int frameRate) : width(width), height(height), frameRate(frameRate) {
  if (width <= 0 || height <= 0 || width % 2 || height % 2 || frameRate <= 0)
    throw ArgumentError("A video is an even number of pixels wide and high, at a frame rate above 0");
  AVFormatContext* made = nullptr;
  Check(PELLUNA_AV(avformat_alloc_output_context2)(&made, nullptr, "matroska", nullptr));
  // Owned at once, so that the container is released if a later step throws.
  container.reset(made);
  // The order fixes the stream numbers: pictures get 0 and sound gets 1, as Encode and WriteSound
  // pass to Write.
  AddPictureTrack();
  AddSoundTrack();
  Check(PELLUNA_AV(avio_open_dyn_buf)(&container->pb));
  Check(PELLUNA_AV(avformat_write_header)(made, nullptr));
}

VideoWriter::~VideoWriter() {
  if (!container || !container->pb) return;
  uint8_t* written = nullptr;
  PELLUNA_AV(avio_close_dyn_buf)(container->pb, &written);
  // The buffer is gone after closing, so the container must not keep pointing at it.
  container->pb = nullptr;
  PELLUNA_AV(av_free)(written);
}

// Rounded down when the frame rate does not divide the sample rate. Callers slice their sound by
// this count.
int VideoWriter::SamplesPerPicture() const { return Score::kSampleRate / frameRate; }

Owned<AVFrame> VideoWriter::NewFrame(int number) const {
  Owned<AVFrame> frame(PELLUNA_AV(av_frame_alloc)());
  frame->format = encoder->pix_fmt;
  frame->width = width;
  frame->height = height;
  // Counted in the encoder's time base, where one unit is one picture.
  frame->pts = number;
  Check(PELLUNA_AV(av_frame_get_buffer)(frame.get(), 0));
  return frame;
}

void VideoWriter::WritePicture(int number, const Picture& picture) {
  if (picture.Width() != width || picture.Height() != height) throw ArgumentError("A picture of another size");
  converter.reset(PELLUNA_AV(sws_getCachedContext)(converter.release(), width, height, AV_PIX_FMT_RGBA, width, height,
                                                   AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr));
  WriteDrawn(number, [&](AVFrame& frame) {
    // The picture's top row is its last: read it from there upwards.
    const auto* top = reinterpret_cast<const uint8_t*>(picture.Pixels().data() + (height - 1) * width);
    const uint8_t* const rows[] = {top};
    // A negative stride walks from the last row in memory to the first: for a width of 512, 2048
    // bytes back each time.
    const int strides[] = {-4 * width};
    PELLUNA_AV(sws_scale)(converter.get(), rows, strides, 0, height, frame.data, frame.linesize);
  });
}

void VideoWriter::Encode(AVFrame& frame, int number) {
  const Owned<AVPacket> packet(PELLUNA_AV(av_packet_alloc)());
  Check(PELLUNA_AV(avcodec_send_frame)(encoder.get(), &frame));
  // Expects the packet of each frame at once, which holds as long as the encoder reorders nothing.
  // With B-frames it would hold frames back, and this call would fail.
  Check(PELLUNA_AV(avcodec_receive_packet)(encoder.get(), packet.get()));
  Write(*packet, 0, number);
}

void VideoWriter::WriteSound(int number, std::span<const float> samples) {
  const int count = SamplesPerPicture();
  const Owned<AVPacket> packet(PELLUNA_AV(av_packet_alloc)());
  Check(PELLUNA_AV(av_new_packet)(packet.get(), static_cast<int>(count * sizeof(float))));
  auto* const written = reinterpret_cast<float*>(packet->data);
  const size_t taken = std::min(samples.size(), static_cast<size_t>(count));
  std::copy_n(samples.begin(), taken, written);
  // A new packet's memory is not cleared, so samples that are lacking are filled with silence;
  // those beyond `count` are left out.
  std::fill(written + taken, written + count, 0.0f);
  Write(*packet, 1, number);
}

Bytes VideoWriter::Finish() {
  // The trailer is still written into the buffer, so this must come before closing it.
  Check(PELLUNA_AV(av_write_trailer)(container.get()));
  uint8_t* written = nullptr;
  const int size = PELLUNA_AV(avio_close_dyn_buf)(container->pb, &written);
  container->pb = nullptr;
  Bytes file(written, written + size);
  PELLUNA_AV(av_free)(written);
  return file;
}

void VideoWriter::AddPictureTrack() {
  const AVCodec* const codec = PELLUNA_AV(avcodec_find_encoder)(AV_CODEC_ID_MPEG4);
  encoder.reset(PELLUNA_AV(avcodec_alloc_context3)(codec));
  encoder->width = width;
  encoder->height = height;
  encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  encoder->time_base = {1, frameRate};
  encoder->bit_rate = 800'000;
  // Matroska keeps the codec's setup data in its header, not in the pictures. The flag must be set
  // before the encoder opens, and the parameters are copied afterwards, when that data exists.
  encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(PELLUNA_AV(avcodec_open2)(encoder.get(), codec, nullptr));
  AVStream* const stream = PELLUNA_AV(avformat_new_stream)(container.get(), nullptr);
  stream->avg_frame_rate = {frameRate, 1};
  Check(PELLUNA_AV(avcodec_parameters_from_context)(stream->codecpar, encoder.get()));
}

void VideoWriter::AddSoundTrack() {
  AVCodecParameters& sound = *PELLUNA_AV(avformat_new_stream)(container.get(), nullptr)->codecpar;
  sound.codec_type = AVMEDIA_TYPE_AUDIO;
  // Uncompressed, so no encoder is needed and WriteSound fills the packets itself, with floats as
  // a little-endian machine holds them.
  sound.codec_id = AV_CODEC_ID_PCM_F32LE;
  sound.sample_rate = Score::kSampleRate;
  PELLUNA_AV(av_channel_layout_default)(&sound.ch_layout, 1);
}

void VideoWriter::Write(AVPacket& packet, int track, int number) {
  packet.stream_index = track;
  // Writing the header may change a stream's time base, so it is read from the stream here. In
  // milliseconds, picture 3 at 25 a second becomes 120.
  packet.pts = packet.dts = PELLUNA_AV(av_rescale_q)(number, encoder->time_base, container->streams[track]->time_base);
  // This takes over the packet's data and leaves the packet blank, so the caller has just the
  // empty packet to free.
  Check(PELLUNA_AV(av_interleaved_write_frame)(container.get(), &packet));
}

}  // namespace pelluna
