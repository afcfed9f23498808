/*
 * Collects the chunks of a picture upload in live memory, one buffer per player, and turns them
 * into a saved picture when the final chunk comes. The buffer is given up when it would grow too
 * large, and also before the finished bytes are checked, so that the next upload starts empty.
 * IsSoundPng walks the file chunk by chunk, and SafePictureName makes its name from the
 * description.
 */
#include "sandbox/domains/pets/Pictures.h"

#include <algorithm>
#include <unordered_map>

#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "protocol/messages/commands/votes/PlxUploadPictureSvc.h"
#include "protocol/util/PlxCRC.h"
#include "sandbox/domains/players/Pets.h"

namespace pelluna::sandbox {
namespace {

constexpr uint8_t kSignature[] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr const char* kUnnamed = "picture";

uint32_t BigEndianAt(ByteView bytes, size_t at) {
  return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

/// What has come of each player's upload so far. A refused chunk ends the upload, so this is no saved state.
struct PendingUploads {
  std::unordered_map<PlxOID, Bytes> received;
};

/// A picture comes in chunks; the last one stores it for the player, if it is a sound PNG within the bound and shows
/// one of the player's pets, or none.
const Handler<PlxUploadPictureSvc> kUpload([](Call& call, auto& request, auto&) {
  auto& uploads = call.sandbox.Live<PendingUploads>().received;
  Bytes& received = uploads[call.player];
  const size_t size = request.picture ? request.picture->size() : 0;
  // Checked before the chunk is added, so that the buffer never holds more than 4 << 20 = 4194304
  // bytes. The erase destroys what `received` refers to, so nothing may use it afterwards.
  if (received.size() + size > Pictures::kMostBytes) {
    uploads.erase(call.player);
    throw Refusal(PlxAC::INPUT);
  }
  if (request.picture) received.insert(received.end(), request.picture->begin(), request.picture->end());
  if (!request.finalChunk) return;

  // The bytes are moved out first, since the erase destroys the buffer.
  Bytes png = std::move(received);
  uploads.erase(call.player);
  Require(IsSoundPng(png), PlxAC::INPUT);
  if (request.objectID) call.My<Pets>().Pet(request.objectID);
  const auto picture = New<UploadedPicture>();
  picture->name = SafePictureName(request.description);
  picture->png = std::move(png);
  picture->pet = request.objectID;
  picture->quest = request.questID;
  picture->uploaded = Clock::UtcNow();
  auto& kept = call.My<Pictures>().pictures;
  kept.Add(picture);
  if (kept.Count() > Pictures::kMostKept) kept.RemoveRange(0, kept.Count() - Pictures::kMostKept);
});

}  // namespace

bool IsSoundPng(ByteView file) {
  if (file.size() < std::size(kSignature) || !std::equal(std::begin(kSignature), std::end(kSignature), file.begin()))
    return false;
  bool ended = false;
  for (size_t at = std::size(kSignature); at < file.size();) {
    // A chunk takes at least 12 bytes: length, type and checksum of 4 each. With that ensured, the
    // subtraction of 12 below cannot wrap round.
    if (file.size() - at < 12) return false;
    const uint32_t length = BigEndianAt(file, at);
    if (length > file.size() - at - 12) return false;
    const ByteView typeAndData = file.subspan(at + 4, 4 + length);
    // The checksum covers type and data but not the length. In a chunk with 13 bytes of data it
    // stands 21 bytes after the chunk's start.
    if (static_cast<uint32_t>(PlxCRC::Compute(typeAndData)) != BigEndianAt(file, at + 8 + length)) return false;
    const std::string_view type = AsText(typeAndData.first(4));
    if (at == std::size(kSignature)) {
      if (type != "IHDR" || length != 13) return false;
      const uint32_t width = BigEndianAt(file, at + 8), height = BigEndianAt(file, at + 12);
      if (width == 0 || height == 0 || width > Pictures::kMostSide || height > Pictures::kMostSide) return false;
    }
    ended = ended || type == "IEND";
    at += 12 + length;
  }
  return ended;
}

String SafePictureName(const String& description) {
  std::string name(description ? description.View() : std::string_view());
  std::erase_if(name, [](unsigned char letter) {
    return letter < ' ' || letter == 127 || std::string_view("/\\{}").find(letter) != std::string_view::npos;
  });
  // Must follow the removal above, which can bring two dots together: "./." becomes ".." there and
  // is emptied here, so that the name falls back to `kUnnamed`.
  name = Text::Replace(name, "..", "");
  return name.empty() ? String(kUnnamed) : String(name);
}

}  // namespace pelluna::sandbox
