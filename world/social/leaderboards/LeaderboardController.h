#pragma once

#include "core/object/Event.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerVoted;
class RawPicture;
class Template;

/// A window of the best entries of a contest at one template, such as a game's quest: each owner's world name,
/// votes and rank, under the template's logo.
class LeaderboardController : public BaseController {
 public:
  static constexpr int kGroupGameVotes = 7;
  static constexpr int kArcadeVotes = 11;
  static constexpr int kMostEntries = 20;
  static constexpr const char* kWindow = "UI/Controls/Leaderboard/Leaderboard";
  static constexpr const char* kItem = "UI/Controls/Leaderboard/LeaderboardItem";

  /// Opens the window for a template.
  static Weak<LeaderboardController> Open(PlxOID templateId, int voteType);

  static void Describe(Type<LeaderboardController>& type);
  void Start() override;

  /// Before the window starts.
  void Initialize(PlxOID templateId, int voteType);
  void Instantiate(const Ref<PlxPlayerVoted>& info, const Ref<Template>& itemTemplate);
  void Close();

  /// Raised as the player closes the window.
  Event<> Closed;

 private:
  Promise<> Fill();
  Promise<> ShowLogo();

  Weak<SceneObject> content;
  Weak<RawPicture> logo;
  Weak<SceneObject> emptyNote;  // shown when the contest has no entries yet, so an empty board does not look broken
  PlxOID templateId;
  int voteType = 0;
};

}  // namespace pelluna
