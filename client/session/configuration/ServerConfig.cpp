/*
 * Gets the configuration through a chain of fallbacks. Address picks one source, a local file
 * before the web endpoint, and Download fetches either through the same request class. On null,
 * Load turns to the built-in resource and then to an empty configuration. The source is chosen
 * only once: a file that exists but cannot be parsed leads to the built-in text, not to the next
 * folder.
 */
#include "client/session/configuration/ServerConfig.h"

#include <cstdlib>

#include "core/diagnostics/Log.h"
#include "core/object/Resets.h"
#include "core/system/Files.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Profile.h"

namespace pelluna {
namespace {

constexpr const char* kBuiltIn = "DefaultServerConfig";

String chosenFolder;
// After shutdown the choice is gone, and Address looks at the environment variable again.
const Reset kReset(Reset::OnShutdown, [] { chosenFolder = nullptr; });

String ResourceText(const char* path) {
  const auto asset = Resources::Load<TextAsset>(path);
  // Trimmed because a line break at the end of the resource would otherwise become part of the
  // endpoint's address.
  return asset ? Text::Trim(asset->Text()) : "";
}

// Null covers three cases alike: no address, a failed request and a text that Parse rejects.
Promise<Ref<VersionConfiguration>> Download(String address) {
  if (address.IsEmpty()) co_return nullptr;
  const auto request = HttpRequest::Get(address);
  request->SetTimeout(ServerConfig::kTimeoutSeconds);
  if (co_await request->Send().Succeeds()) co_return ServerConfig::Parse(address, request->BodyText());
  Log::Error("Failed to download configuration file {}", address);
  Log::Error("Configuration file not loaded, fallback to default file");
  co_return nullptr;
}

}  // namespace

void ServerConfig::SetFolder(const String& folder) { chosenFolder = folder; }

String ServerConfig::Address() {
  const String first = chosenFolder.IsEmpty() ? String(std::getenv("PELLUNA_CONFIG_FOLDER")) : chosenFolder;
  for (const std::string& folder :
       {first.Str(), Files::WorkingFolder(), Files::ProgramFolder(), Profile::DataFolder()}) {
    const std::string path = Files::Join(folder, kFileName);
    if (!folder.empty() && Files::Exists(path)) return HttpRequest::FileAddress(Files::Absolute(path));
  }
  const String endpoint = ResourceText("ConfigurationEndpoint");
  if (endpoint.IsEmpty()) return "";
  // The time keeps caches on the way from answering with an old copy.
  return fmt::format("{}?{}", endpoint, Clock::UtcNow().Ticks());
}

Promise<Ref<VersionConfiguration>> ServerConfig::Load() {
  auto configuration = co_await Download(Address());
  if (!configuration) configuration = Parse(kBuiltIn, ResourceText(kBuiltIn));
  co_return configuration ? configuration : New<VersionConfiguration>();
}

Ref<VersionConfiguration> ServerConfig::Parse(const String& name, const String& text) {
  try {
    return FromJson<Ref<VersionConfiguration>>(text);
  } catch (const Error& error) {
    Log::Error("Failed to serialize configuration file {}\n{}", name, error.what());
    return nullptr;
  }
}

}  // namespace pelluna
