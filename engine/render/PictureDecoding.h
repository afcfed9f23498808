#pragma once

#include <memory>
#include <optional>
#include <span>

#include "core/data/Bytes.h"
#include "core/object/Ref.h"
#include "engine/render/Picture.h"

namespace pelluna {

/// A picture file that a thread of the engine's own decodes while the frames go on, so that a frame that receives many
/// downloaded pictures does not wait for them. `Picture::Decode` of the same bytes, once this is done, takes the result
/// instead of decoding again; until then a simulated clock waits for it as it does for a download. Whatever is not a
/// PNG or JPEG file is done at once, and decoding it is left to the caller, who reports what is wrong with it.
class PictureDecoding : public Counted {
 public:
  explicit PictureDecoding(Bytes file);
  /// Drops a result that nobody took.
  ~PictureDecoding() override;

  bool IsDone() const;

  /// Makes each new decoding return only once it is done, still off the calling thread: for a driver whose frames must
  /// find each picture where it found it when the main thread decoded it.
  static void SetAwaitEach(bool value);

  /// The picture decoded from these bytes by a decoding that is done, which it gives up; none when there is none, or
  /// when that decoding failed.
  static std::optional<Picture> TakeDecoded(std::span<const uint8_t> file);

  struct Job;

 private:
  std::shared_ptr<Job> job;
};

}  // namespace pelluna
