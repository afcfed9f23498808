/*
 * Hands encoded pictures to a worker that decodes them ahead, then asks for each result by the
 * bytes of the file. A result can be taken once, and only while its decoding object is alive;
 * otherwise the caller decodes for itself. PendingWork must be back at its starting count once a
 * decoding is done or dropped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/async/PendingWork.h"
#include "core/diagnostics/Error.h"
#include "engine/render/PictureDecoding.h"

namespace pelluna {
namespace {

/// The worker's thread gets there in real time, however the frames go.
bool Finishes(const PictureDecoding& decoding) {
  // Gives up after 10 s, so that a stuck worker fails the test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!decoding.IsDone()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(PictureDecodings, DecodeAheadAndGiveTheResultOnceToTheSameBytes) {
  const Bytes png = Picture(40, 30, {10, 20, 30, 255}).EncodePng();
  const Bytes other = Picture(40, 30, {10, 20, 31, 255}).EncodePng();
  const int pendingBefore = PendingWork::Count();
  const auto decoding = New<PictureDecoding>(png);
  ASSERT_TRUE(Finishes(*decoding));
  EXPECT_EQ(PendingWork::Count(), pendingBefore) << "a simulated clock waits only while it decodes";

  EXPECT_FALSE(PictureDecoding::TakeDecoded(other)) << "only the very same file";
  EXPECT_FALSE(PictureDecoding::TakeDecoded(ByteView(png).first(png.size() - 1)));
  const std::optional<Picture> taken = PictureDecoding::TakeDecoded(png);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->Width(), 40);
  EXPECT_EQ(taken->At(39, 29), (Color32{10, 20, 30, 255}));
  EXPECT_FALSE(PictureDecoding::TakeDecoded(png)) << "given up once";
  EXPECT_EQ(Picture::Decode(png).At(0, 0), (Color32{10, 20, 30, 255})) << "decoded anew";

  PictureDecoding::SetAwaitEach(true);
  const auto awaited = New<PictureDecoding>(other);
  // The switch is static, so it goes back at once; left on, it would make later decodings wait as
  // well.
  PictureDecoding::SetAwaitEach(false);
  EXPECT_TRUE(awaited->IsDone()) << "done as it returns, for a driver";
  EXPECT_TRUE(PictureDecoding::TakeDecoded(other));
}

TEST(PictureDecodings, ThoseThatFailOrAreDroppedLeaveTheDecodingToTheCaller) {
  const Bytes png = Picture(9, 9, {1, 2, 3, 4}).EncodePng();
  const int pendingBefore = PendingWork::Count();

  // 40 bytes hold the PNG signature (8) and the header chunk (25) but no pixel data, so the start
  // looks like a PNG and the failure comes in decoding.
  const Bytes cut(png.begin(), png.begin() + 40);
  const auto damaged = New<PictureDecoding>(cut);
  ASSERT_TRUE(Finishes(*damaged));
  EXPECT_FALSE(PictureDecoding::TakeDecoded(cut));
  EXPECT_THROW(Picture::Decode(cut), FormatError) << "the caller hears what is wrong";

  // Neither PNG nor JPEG: nothing to wait for.
  const auto text = New<PictureDecoding>(Bytes{'G', 'I', 'F', '8'});
  EXPECT_TRUE(text->IsDone());
  EXPECT_EQ(PendingWork::Count(), pendingBefore);

  auto dropped = New<PictureDecoding>(png);
  ASSERT_TRUE(Finishes(*dropped));
  // Lets go of the only reference, which destroys the decoding along with its untaken result.
  dropped = nullptr;
  EXPECT_FALSE(PictureDecoding::TakeDecoded(png)) << "a result that nobody took goes with its decoding";
  EXPECT_EQ(PendingWork::Count(), pendingBefore);

  // Dropped before its turn, as when a scene goes with its downloads: nothing is kept, and no clock waits for it.
  const Bytes large = Picture(512, 512, {5, 6, 7, 255}).EncodePng();
  // Each is a temporary that dies at the end of its statement, so all eight are dropped before the
  // next decoding is asked for.
  for (int each = 0; each < 8; ++each) New<PictureDecoding>(large);
  const auto after = New<PictureDecoding>(png);
  ASSERT_TRUE(Finishes(*after)) << "decoded in the order asked, so the dropped ones are behind it";
  EXPECT_EQ(PendingWork::Count(), pendingBefore);
  EXPECT_FALSE(PictureDecoding::TakeDecoded(large));
  EXPECT_TRUE(PictureDecoding::TakeDecoded(png));
}

}  // namespace
}  // namespace pelluna
