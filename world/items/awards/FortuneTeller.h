#pragma once

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/hud/GUIStackController.h"
#include "client/shell/nodes/IQuestView.h"
#include "core/math/Random.h"
#include "engine/scene/Routine.h"

namespace pelluna {

class Animator;
class AudioSource;
class Button;
class Label;

/// The fortune teller's booth: while its quest may hand something out (its "Harvest" count), the player may ask for a
/// fortune, which is spoken, and a while later printed on a ticket in the fortune teller's own award window.
class FortuneTeller : public OkCancelUIScript, public IQuestView {
 public:
  static void Describe(Type<FortuneTeller>& type);

  /// The character whose animator the booth drives.
  static constexpr const char* kCharacter = "oddm005";
  static constexpr float kBubbleSeconds = 5;
  static constexpr float kTicketSeconds = 11;

  void Start() override;
  void OnDestroy() override;

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;

  void GetFortuneClicked();
  void DoRandomGreeting();
  void DoRandomFortune();
  void DoRandomAlreadyPlayed();
  void ClearSpeechBubble();
  void showTicketUI();
  Promise<> GetAward();
  void ResetUI();

 private:
  /// Each line's voice is a source of its own, as a character's lines are.
  using Clips = List<Weak<AudioSource>>;
  using Texts = List<String>;

  Promise<> CheckWhetherDue();
  /// Says one line of a kind, picked at random.
  void Say(const Clips& clips, const Texts& texts, bool talking);
  Routine HideBubbleLater();
  Routine ShowTicketLater();

  Weak<Button> fortuneButton;
  Weak<SceneObject> speechPanel;
  Weak<Label> speechText;
  Clips GreetingsClips;
  Texts GreetingsText;
  Clips FortuneClips;
  Texts FortuneTexts;
  Clips AlreadyPlayedClips;
  Texts AlreadyPlayedText;
  Weak<AudioSource> fortuneTellerAnimationSFX;
  Weak<AudioSource> fortuneReceivedSFX;

  Weak<Animator> animator;
  Weak<QuestController> controller;
  RoutineHandle animationDelay;
  RoutineHandle speechBubbleDelay;
  PermissionSet hudHidden;
  Random random;
};

}  // namespace pelluna
