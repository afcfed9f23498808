#include <gtest/gtest.h>

#include <mutex>

#include "core/data/Encoding.h"
#include "core/diagnostics/Log.h"
#include "core/system/Files.h"
#include "engine/platform/StoredSettings.h"
#include "tools/driver/Driver.h"
#include "tools/driver/JourneyStep.h"
#include "tools/driver/SandboxRun.h"

namespace pelluna {
namespace {

/// The password itself and the ways in which a program most easily writes it without meaning to.
std::vector<std::string> Disguises(const std::string& password) {
  std::vector<std::string> forms = {password, Hex::Encode(AsBytes(password)), Hex::EncodeLower(AsBytes(password)),
                                    Url::Encode(password), std::string(password.rbegin(), password.rend())};
  std::string wide;
  for (const char letter : password) wide += std::string{letter, '\0'};
  forms.push_back(wide);
  // In base 64 inside a longer text it may begin at any of three offsets; only the letters made of its bytes alone
  // are sure to show.
  for (int offset = 0; offset < 3; ++offset) {
    const std::string encoded = Base64::Encode(AsBytes(std::string(offset, 'x') + password));
    const size_t first = (8 * offset + 5) / 6;
    const size_t end = (8 * (offset + password.size())) / 6;
    forms.push_back(encoded.substr(first, end - first));
  }
  return forms;
}

TEST(SecretsTest, NoPasswordIsInAnyLogOrFile) {
  std::mutex mutex;
  std::string logged;
  const Log::Listener listener([&](Log::Level, std::string_view line) {
    const std::lock_guard lock(mutex);
    logged.append(line).append("\n");
  });
  {
    Driver driver({.name = "secrets"});
    driver.Extension<SandboxRun::DataFolder>().path = driver.PrivateFolder().PathOf("sandbox-data");
    for (const char* line : {"start as ada", "log out", "start as ada", "restart", "start as ada"})
      JourneyStep::Run(driver, line);
    StoredSettings::Save();
    const std::vector<std::string> files = Files::FilesBelow(driver.PrivateFolder().Path());
    // The profile with its settings, cache and analytics, and the sandbox's saved world and configuration, are all
    // there, so that a file written elsewhere cannot slip past.
    for (const char* part : {"/world.sqlite", "/ServerConfig.json", "/settings/", "/analytics.jsonl", "/AppCache/"}) {
      EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const auto& path) {
        return path.find(part) != std::string::npos;
      })) << part;
    }
    for (const std::string& form : Disguises(SandboxRun::kDemoPassword)) {
      for (const std::string& path : files) {
        const Bytes bytes = Files::ReadBytes(path);
        EXPECT_EQ(std::string_view(AsText(bytes)).find(form), std::string_view::npos) << form << " in " << path;
      }
    }
    driver.Finish();
  }
  const std::lock_guard lock(mutex);
  ASSERT_FALSE(logged.empty());
  for (const std::string& form : Disguises(SandboxRun::kDemoPassword)) {
    EXPECT_EQ(logged.find(form), std::string::npos) << form << " in the log";
  }
}

}  // namespace
}  // namespace pelluna
