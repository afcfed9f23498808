#pragma once

#include "core/data/Json.h"
#include "core/text/String.h"

namespace pelluna {

/// Records what the player does, as named events in the profile's analytics file. Each carries the player's id.
class AnalyticsUtility {
 public:
  /// Notes the environment of the chosen server, for the events that follow.
  static void Initialize(const String& environment);
  /// The packed id of the player.
  static void SetUserId(int64_t playerId);
  static void CustomEvent(std::string_view name, Json parameters = Json::Object());

  static void Login(const String& outcome, int errorCode);
  static void RegistrationSucessful(int64_t playerId);
  static void TutorialStart(const String& tutorialId);
  static void TutorialStep(int step, const String& tutorialId, Json extra = Json::Object());
  static void TutorialSkip(const String& tutorialId, const String& skippedPart);
  static void TutorialComplete(const String& tutorialId, int loginType);
  static void GameFinished(const String& name, int score, int cashWon, int ticketsAwarded, bool isTokenPlay,
                           float seconds);
  static void BreedPet(const String& name, bool useTokens, const String& context);
  static void SendToDaycare(const String& name, bool isBaby);
  static void OnClick(const String& objectName, const String& type);
  static void Unload(const String& name, const String& type, float seconds);
  static void UnloadZone(const String& sceneName, float seconds);
  static void UnloadUI(const String& screenName, float seconds);
  static void GenericError(const String& type, int errorCode);
  static void SiteFrameError(int siteFrame);
  /// Records only what took longer than the threshold.
  static void Timing(float seconds, const String& type, float threshold);

  /// The description of the program and the machine that goes with a player's report.
  static String RetreiveSystemInformation();
};

}  // namespace pelluna
