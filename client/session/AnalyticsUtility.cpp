/*
 * Writes named events with JSON parameters to the analytics file, and builds a text report on the
 * machine and the program. The event methods only shape their parameters and end in CustomEvent,
 * which stamps the current user id on them. That id is shared by the whole process: it is set at
 * sign-in or registration and returns to zero on logout. The report is separate from the events,
 * and is returned rather than recorded.
 */
#include "client/session/AnalyticsUtility.h"

#include "client/session/configuration/BuildVersion.h"
#include "core/object/Resets.h"
#include "core/system/Files.h"
#include "core/text/Text.h"
#include "engine/platform/AnalyticsFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Profile.h"
#include "engine/render/GraphicsAdapter.h"
#include "engine/scene/Scenes.h"

namespace pelluna {
namespace {

/// The signed-in player's: once the player has logged out, what happens belongs to nobody until the next login.
int64_t userId = 0;
// Without this, events after a logout would still be counted for the player who left.
const Reset kReset(Reset::OnLogout, [] { userId = 0; });

// Drops the engine's mark for copied objects, so that "Door(Clone)" and "Door" are reported under
// one name.
std::string WithoutClone(const String& name) { return Text::Replace(name, "(Clone)", ""); }

// Takes the function rather than its text, so that the work happens inside the try. One failing
// part then costs only itself: if the system query throws, the report has "OS[Failed to retrieve]"
// there and the other sections stay whole. The label is used only in that case.
std::string Section(std::string_view label, std::string (*describe)()) {
  try {
    return describe();
  } catch (const std::exception&) {
    return fmt::format("{}[Failed to retrieve]", label);
  }
}

// The editor flag, product id, installer name and install mode are constants in the text. Version
// is the build's number and GameVersion its label.
std::string DescribeApplication() {
  const String version = BuildVersion::Label();
  return fmt::format(
      "Engine[Platform: {}, Version: {}, GameVersion: {}, IsEditor: False, ID: pelluna, InstallerName: , InstallMode: "
      "Unknown, Internet: {}, Language: {}, Scene: {}]",
      Device::PlatformName(), BuildVersion::Number(), version, Device::HasNetwork() ? "Reachable" : "NotReachable",
      Device::Language(), Scenes::Current()->Name());
}

std::string DescribeDevice() {
  return fmt::format("Device[Type: {}, Model: {}, Name: {}, UID: {}]", Device::TypeName(), Device::Model(),
                     Device::Name(), Device::UniqueId());
}

std::string DescribeSystem() {
  return fmt::format("OS[Name: {}, Family: {}, Type: {}, ProcessorsCount: {}, ProcessorsFrequency: {}Hz, RAM: {}MB]",
                     Device::OperatingSystem(), Device::PlatformName(), Device::ProcessorType(),
                     Device::ProcessorCount(), Device::ProcessorMegahertz(), Device::MemoryMegabytes());
}

std::string DescribeGraphics() {
  const GraphicsAdapter adapter = GraphicsAdapter::Current();
  // The label's spelling is what readers of the reports search for. The graphics interface tells no memory size or id.
  return fmt::format("Graphiscs[Version: {}, Renderer: {}, Vendor: {}, VRAM: 0MB, Driver: 0]", adapter.version,
                     adapter.name, adapter.vendor);
}

std::string DescribeStorage() {
  // The log goes to the standard error stream, which has no path.
  return fmt::format("Storage[DataPath: {}, CachePath: {}, LogPath: ]", Files::ProgramFolder(), Profile::CacheFolder());
}

}  // namespace

void AnalyticsUtility::Initialize(const String& environment) {
  // Recorded directly, not through CustomEvent, so this entry carries no user id.
  AnalyticsFile::Record("environment", Json::Object().Set("Name", environment));
}

void AnalyticsUtility::SetUserId(int64_t playerId) { userId = playerId; }

void AnalyticsUtility::CustomEvent(std::string_view name, Json parameters) {
  // Events recorded while nobody is signed in carry the id 0.
  AnalyticsFile::Record(name, parameters.Set("userOID", userId));
}

// Does not set the user id. The event carries whatever id is current, so a successful login is
// tied to its player only if SetUserId was called before.
void AnalyticsUtility::Login(const String& outcome, int errorCode) {
  CustomEvent("Login", Json::Object().Set("Type", outcome).Set("ErrorCode", errorCode));
}

void AnalyticsUtility::RegistrationSucessful(int64_t playerId) {
  // Must come before the event, which would otherwise be recorded under the previous id.
  SetUserId(playerId);
  CustomEvent("registration_successful");
}

void AnalyticsUtility::TutorialStart(const String& tutorialId) {
  CustomEvent("tutorial_start", Json::Object().Set("tutorial_id", tutorialId));
}

// `extra` is the base of the event, and the tutorial and the step are added to what the caller put
// in it.
void AnalyticsUtility::TutorialStep(int step, const String& tutorialId, Json extra) {
  CustomEvent("tutorial_step", extra.Set("tutorial_id", tutorialId).Set("step_index", step));
}

void AnalyticsUtility::TutorialSkip(const String& tutorialId, const String& skippedPart) {
  CustomEvent("tutorial_skip", Json::Object().Set("tutorial_id", tutorialId).Set("tutorial_skipped", skippedPart));
}

void AnalyticsUtility::TutorialComplete(const String& tutorialId, int loginType) {
  CustomEvent("tutorial_complete", Json::Object().Set("tutorial_id", tutorialId).Set("LoginType", loginType));
}

void AnalyticsUtility::GameFinished(const String& name, int score, int cashWon, int ticketsAwarded, bool isTokenPlay,
                                    float seconds) {
  Json parameters = Json::Object();
  parameters.Set("Name", name).Set("Score", score).Set("CashWon", cashWon).Set("TicketsAwarded", ticketsAwarded);
  // The duration has the same key, "floatDuration", as in Unload and Timing, and is in seconds in
  // all three.
  CustomEvent("GameFinished", parameters.Set("IsTokenPlay", isTokenPlay).Set("floatDuration", seconds));
}

void AnalyticsUtility::BreedPet(const String& name, bool useTokens, const String& context) {
  CustomEvent("BreedPet", Json::Object().Set("Name", name).Set("UseTokens", useTokens).Set("Type", context));
}

void AnalyticsUtility::SendToDaycare(const String& name, bool isBaby) {
  // The age group is sent as a word under the same "Type" key that other events use for their own
  // kinds.
  CustomEvent("SendToDaycare", Json::Object().Set("Name", name).Set("Type", isBaby ? "Baby" : "Kid"));
}

void AnalyticsUtility::OnClick(const String& objectName, const String& type) {
  CustomEvent("Click", Json::Object().Set("Name", WithoutClone(objectName)).Set("Type", type));
}

// The shared end of UnloadZone and UnloadUI. It records the name unchanged, so a caller with a
// cloned object has to strip the name first.
void AnalyticsUtility::Unload(const String& name, const String& type, float seconds) {
  CustomEvent("Unload", Json::Object().Set("Name", name).Set("Type", type).Set("floatDuration", seconds));
}

void AnalyticsUtility::UnloadZone(const String& sceneName, float seconds) { Unload(sceneName, "Location", seconds); }

void AnalyticsUtility::UnloadUI(const String& screenName, float seconds) {
  // The kind is guessed from the screen's name, whatever its case: "PetShopPanel(Clone)" is
  // recorded as "PetShopPanel" of type "Shop", and "Settings" as "UI". Any name with "shop" inside
  // it counts, "Workshop" too.
  Unload(WithoutClone(screenName), Text::ContainsIgnoreCase(screenName, "shop") ? "Shop" : "UI", seconds);
}

void AnalyticsUtility::GenericError(const String& type, int errorCode) {
  CustomEvent("Error", Json::Object().Set("Type", type).Set("ErrorCode", errorCode));
}

// The frame number travels as the error code, so these errors differ from others only by their
// type.
void AnalyticsUtility::SiteFrameError(int siteFrame) { GenericError("SiteFrame", siteFrame); }

void AnalyticsUtility::Timing(float seconds, const String& type, float threshold) {
  // Only what took longer than the threshold is recorded. With a threshold of 2, a time of 2.5
  // seconds is written and one of exactly 2 is not.
  if (seconds > threshold) CustomEvent("Timing", Json::Object().Set("Type", type).Set("floatDuration", seconds));
}

String AnalyticsUtility::RetreiveSystemInformation() {
  // The sections are built in the order listed, each guarded on its own, and then joined with a
  // blank line between them. The report therefore has five parts even when some of them fail.
  const std::string sections[] = {Section("Engine", DescribeApplication), Section("Device", DescribeDevice),
                                  Section("OS", DescribeSystem), Section("Graphics", DescribeGraphics),
                                  Section("Storage", DescribeStorage)};
  return Text::Join("\n\n", sections);
}

}  // namespace pelluna
