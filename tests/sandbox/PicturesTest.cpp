/*
 * Uploads pictures as Ada through PlxUploadPictureSvc and checks what the sandbox stores for her.
 * Png builds the bytes from PutChunk and PutBigEndian, Upload cuts them into successive calls, and
 * Kept reads the saved list back. Refusals surface as exceptions, which RefusalOf turns into codes
 * that a table can compare. The sandbox gathers one upload over several calls, so the tests also
 * check that a refused one does not spill into the next.
 */
#include <gtest/gtest.h>

#include "protocol/messages/commands/votes/PlxUploadPictureSvc.h"
#include "protocol/session/PlxAC.h"
#include "protocol/util/PlxCRC.h"
#include "sandbox/ScriptedPlayer.h"
#include "sandbox/domains/pets/Pictures.h"
#include "sandbox/domains/players/Pets.h"
#include "tests/sandbox/support/SmallWorld.h"

namespace pelluna::sandbox {
namespace {

// Most significant byte first, as PNG wants its numbers: 300 becomes 0, 0, 1, 44.
void PutBigEndian(Bytes& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(Bytes& png, std::string_view type, const Bytes& data) {
  PutBigEndian(png, static_cast<uint32_t>(data.size()));
  Bytes typed(type.begin(), type.end());
  // The checksum covers the type and the data but not the length, so these two are joined before
  // it is computed.
  typed.insert(typed.end(), data.begin(), data.end());
  png.insert(png.end(), typed.begin(), typed.end());
  PutBigEndian(png, static_cast<uint32_t>(PlxCRC::Compute(typed)));
}

/// A PNG of that size in the form that the booth sends: its stamp follows the end.
Bytes Png(uint32_t width = 2, uint32_t height = 2, bool ends = true) {
  Bytes png = {137, 80, 78, 71, 13, 10, 26, 10};
  Bytes header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});
  PutChunk(png, "IHDR", header);
  // With these 300 bytes the whole picture comes to 378, so chunks of 100 take four calls.
  PutChunk(png, "IDAT", Bytes(300, 7));
  if (ends) PutChunk(png, "IEND", {});
  PutChunk(png, "tEXt", Bytes{'S', 'o', 'u', 'r', 'c', 'e', 0, 'A', '1'});
  return png;
}

struct PicturesTest : testing::Test {
  PicturesTest() {
    ada.SignIn("ada", kTestPassword);
    ben.SignIn("ben", kTestPassword);
  }

  PlxOID PetOf(const ScriptedPlayer& player) const { return sandbox.Saved().Of<Pets>(player.Id()).pets.First()->oid; }
  const List<Ref<UploadedPicture>>& Kept() const { return sandbox.Saved().Of<Pictures>(ada.Id()).pictures; }

  /// Sends the picture in chunks of that many bytes, as the client does.
  void Upload(const Bytes& png, const String& description, PlxOID pet, size_t chunk = 1000) {
    // Only the call that reaches the end carries the flag for the last chunk. Empty bytes would
    // send no call at all.
    for (size_t at = 0; at < png.size(); at += chunk) {
      const size_t end = std::min(png.size(), at + chunk);
      ada.Call<PlxUploadPictureSvc>(description, Bytes(png.begin() + at, png.begin() + end), end == png.size(), pet,
                                    PlxOID(), quest);
    }
  }

  std::optional<int> RefusalOf(const std::function<void()>& action) {
    try {
      action();
      return std::nullopt;
    } catch (const Refusal& refusal) {
      return refusal.code;
    }
  }

  // It is mutable so that the const helpers can use it as a non-const object, and stands before
  // the players because they are built on it.
  mutable Sandbox sandbox{SmallWorld()};
  ScriptedPlayer ada{sandbox};
  ScriptedPlayer ben{sandbox};
  PlxOID quest{4, 20, 0, 77};
};

TEST_F(PicturesTest, AnUploadInChunksIsKeptForThePlayerUnderASafeName) {
  const Bytes png = Png();
  Upload(png, "../Tom{0}/at\\home..", PetOf(ada), 100);
  ASSERT_EQ(Kept().Count(), 1);
  EXPECT_EQ(Kept()[0]->name, "Tom0athome");
  // The stored bytes include the tEXt chunk after IEND, so nothing is trimmed.
  EXPECT_EQ(*Kept()[0]->png, png);
  EXPECT_EQ(Kept()[0]->pet, PetOf(ada));
  EXPECT_EQ(Kept()[0]->quest, quest);
  EXPECT_TRUE(sandbox.Saved().Of<Pictures>(ben.Id()).pictures.IsEmpty());
}

TEST_F(PicturesTest, WhatIsNoSoundPngNorTheirsIsRefusedAndTheNextUploadStartsAfresh) {
  Bytes brokenChecksum = Png();
  // Byte 40 is the last letter of the type IDAT: 8 bytes of signature, 25 of IHDR and 4 of length
  // come before its four letters. The lengths stay right and only the checksum fails.
  brokenChecksum[40] ^= 1;
  const std::vector<std::pair<int, std::function<void()>>> refused = {
      {PlxAC::INPUT, [&] { Upload(Bytes(200, 1), "noise", {}); }},
      {PlxAC::INPUT, [&] { Upload(brokenChecksum, "broken", {}); }},
      {PlxAC::INPUT, [&] { Upload(Png(2, 2, false), "unended", {}); }},
      {PlxAC::INPUT, [&] { Upload(Png(Pictures::kMostSide + 1, 2), "wide", {}); }},
      {PlxAC::INPUT, [&] { Upload(Bytes(Pictures::kMostBytes + 1, 0), "huge", {}, 1 << 20); }},
      {PlxUserAC::PLAYER_AVATAR_INVALID, [&] { Upload(Png(), "Ben's pet", PetOf(ben)); }},
  };
  for (const auto& [code, upload] : refused) EXPECT_EQ(RefusalOf(upload), code);
  EXPECT_TRUE(Kept().IsEmpty());

  // A refused chunk in the middle leaves nothing behind for the next picture.
  EXPECT_TRUE(RefusalOf([&] { Upload(Bytes(Pictures::kMostBytes + 1, 0), "huge", {}, 3 << 20); }));
  Upload(Png(), "fine", {});
  ASSERT_EQ(Kept().Count(), 1);
  EXPECT_EQ(Kept()[0]->name, "fine");
}

// However many pictures a player sends, the sandbox keeps the latest few, so that what it holds stays bounded.
TEST_F(PicturesTest, OnlyTheLatestPicturesAreKept) {
  const int sent = Pictures::kMostKept + 5;
  for (int number = 1; number <= sent; ++number) Upload(Png(), String(std::to_string(number)), {});
  ASSERT_EQ(Kept().Count(), Pictures::kMostKept);
  // Five more than the limit are sent, so numbers 1 to 5 are gone and the oldest one kept is 6.
  EXPECT_EQ(Kept().First()->name, std::to_string(sent - Pictures::kMostKept + 1));
  EXPECT_EQ(Kept().Last()->name, std::to_string(sent));
}

TEST_F(PicturesTest, ANameKeepsItsLettersAndNothingThatLeadsElsewhere) {
  // Dots, slashes and braces are dropped while spaces stay; a name of which nothing is left
  // becomes "picture".
  for (const auto& [typed, kept] : std::vector<std::pair<String, String>>{
           {"My Pet", "My Pet"}, {"..", "picture"}, {String(), "picture"}, {"a/../b", "ab"}, {"{0}{1}", "01"}}) {
    EXPECT_EQ(SafePictureName(typed), kept) << typed.View();
  }
}

}  // namespace
}  // namespace pelluna::sandbox
