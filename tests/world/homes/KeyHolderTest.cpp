#include <gtest/gtest.h>

#include "client/session/AuthenticationServices.h"
#include "core/crypto/RsaKey.h"
#include "core/data/Encoding.h"
#include "engine/scene/World.h"
#include "protocol/util/PlxTextUtils.h"
#include "tools/content/TestContent.h"

namespace pelluna {
namespace {

TEST(StringHolder, InstallsTheSceneKeyUnderTheLanguageIdAndGoes) {
  const RsaKey first = RsaKey::Generate(512);
  PlxTextUtils::Configure(Base64::Encode(first.Modulus()), Base64::Encode(first.Exponent()), 77);
  PlxTextUtils::GetConnectionProof();

  const RsaKey second = RsaKey::Generate(512);
  TestContent content;
  const auto holder = content.Instantiate(
      fmt::format("{{StringHolder: {{string1: '{}', string2: AQAB}}}}", Base64::Encode(second.Modulus())));
  World::Step();
  EXPECT_FALSE(holder);
  EXPECT_TRUE(PlxTextUtils::GetConnectionProof().starts_with(
      fmt::format("?key={}&", AuthenticationServices::LanguageID().ToLong())));
  EXPECT_EQ(second.Decrypt(PlxTextUtils::GetBytes("a")), ToBytes("a"));
}

}  // namespace
}  // namespace pelluna
