#include "world/quests/npcs/NPCQuestAvailable.h"

#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Image.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/inworld/QuestTemplatePath.h"

namespace pelluna {

PELLUNA_COMPONENT(NPCQuestAvailable);

void NPCQuestAvailable::Describe(Type<NPCQuestAvailable>& type) {
  using Self = NPCQuestAvailable;
  type.Field("questAvailable", &Self::questAvailable).Field("questInProgress", &Self::questInProgress);
  type.Field("ownSpeechBubble", &Self::ownSpeechBubble);
}

void NPCQuestAvailable::Initialize(const Weak<QuestController>& quest, bool) {
  controller = quest;
  animator = FindInParents<Animator>(Inactive::Include);
  if (controller->IsAborted() || controller->IsFailed()) {
    controller->CloseQuest();
    Object()->SendUp("Refresh", false);
    Destroy(Object());
    return;
  }
  UpdateIcon();
  // The icon turns back to the offer's sign as soon as the errand is done, not at the next tap, so that the player
  // sees that the quest is ready to hand in.
  controller->OnQuestCompleted.Remove(this, &NPCQuestAvailable::OnQuestDone);
  controller->OnQuestCompleted.Add(this, &NPCQuestAvailable::OnQuestDone);
  FindInteractiveObject();
}

void NPCQuestAvailable::OnQuestDone(Ref<PlxPlayerQuest>) { UpdateIcon(); }

void NPCQuestAvailable::OnDestroy() {
  if (controller) controller->OnQuestCompleted.Remove(this, &NPCQuestAvailable::OnQuestDone);
  NPCInteractiveAward::OnDestroy();
}

void NPCQuestAvailable::UpdateIcon() {
  if (!image || !controller) return;
  // A quest giver makes the instance only when the player first comes to talk, so a quest without one is on offer too.
  const auto status = controller->GetQuestStatus();
  const bool offered = status == QuestController::State::AVAILABLE || status == QuestController::State::COMPLETED ||
                       status == QuestController::State::NOT_AN_INSTANCE;
  image->SetSprite(offered ? questAvailable : questInProgress);
}

void NPCQuestAvailable::SetAnimatorBool(const char* name) {
  if (animator) animator->SetBool(name, true);
}

void NPCQuestAvailable::OnTargetReached(bool) { SetAnimatorBool("openTrigger"); }

Promise<> NPCQuestAvailable::CreateThen(void (NPCQuestAvailable::*next)(), void (NPCQuestAvailable::*refused)()) {
  const Weak<NPCQuestAvailable> self = this;
  const bool made = co_await controller->CreateQuest(false, 0).Succeeds();
  if (!self || !controller) co_return;
  if (!made) {
    if (refused) (this->*refused)();
    co_return;
  }
  UpdateIcon();
  (this->*next)();
}

void NPCQuestAvailable::OnZoomInReached(bool reached) {
  if (!controller) return;
  if (reached) {
    if (controller->GetPlayerQuest()) {
      ShowBubble();
    } else {
      // A visit that the camera has swung in for, with the HUD hidden, ends when the quest cannot be made: there is
      // no bubble to end it.
      CreateThen(&NPCQuestAvailable::ShowBubble, &NPCQuestAvailable::EndInteraction);
    }
    ShowIcon(false);
  } else {
    ShowIcon(true);
    SetAnimatorBool("closeTrigger");
  }
}

void NPCQuestAvailable::ShowBubble() {
  const auto settings = controller->GetQuestSettings();
  if (settings && !settings->npcUI.IsEmpty()) {
    ownSpeechBubble = LoadControl::InstantiateTemplate(QuestTemplatePath::Load(settings->npcUI.View()), false);
  } else if (const auto bubble = Resources::Load<Template>(kDefaultBubble)) {
    ownSpeechBubble = Instantiate(bubble, Object());
  }
  if (!ownSpeechBubble) return;
  if (const auto view = ownSpeechBubble->FindInChildren<IQuestView>(Inactive::Include))
    view->Initialize(controller, false);
  const auto buttons = ButtonsOf(ownSpeechBubble);
  if (!buttons) return;
  buttons->OnOKCallback({this, [this] { Accept(); }});
  buttons->OnCancelCallback({this, &NPCQuestAvailable::EndInteraction});
  // Handing in keeps the bubble until the close has answered; while the quest is under way the button only ends the
  // visit, and the bubble goes with it rather than hang over the character's head.
  buttons->OnActionCallback({this, [this, buttons] {
                               if (controller && controller->IsCompleted()) {
                                 HandIn();
                               } else {
                                 if (buttons) buttons->Unload();
                                 EndInteraction();
                               }
                             }});
}

Promise<> NPCQuestAvailable::Accept() {
  const Weak<NPCQuestAvailable> self = this;
  if (controller && controller->GetQuestStatus() == QuestController::State::AVAILABLE) {
    const auto accepted = controller->AcceptQuest(false);
    EndInteraction();
    co_await accepted;
    if (self) UpdateIcon();
  } else {
    EndInteraction();
  }
}

Promise<> NPCQuestAvailable::HandIn() {
  // A second press while the first is on its way waits for that one's answer, so that the awards show once and a
  // refusal ends the visit once.
  if (handingIn) co_return;
  handingIn = true;
  const Weak<NPCQuestAvailable> self = this;
  controller->OnQuestClosed.Remove(this, &NPCQuestAvailable::OnHandedIn);
  controller->OnQuestClosed.Add(this, &NPCQuestAvailable::OnHandedIn);
  const bool closed = co_await controller->CloseQuest().Succeeds();
  if (!self) co_return;
  handingIn = false;
  if (closed || !controller) co_return;
  // A refused hand-in ends the visit, and her mark offers it again: the bubble's one button would only ask once more,
  // and with the HUD hidden a player whom the server kept refusing could not leave.
  controller->OnQuestClosed.Remove(this, &NPCQuestAvailable::OnHandedIn);
  if (const auto buttons = ButtonsOf(ownSpeechBubble)) buttons->Unload();
  EndInteraction();
}

void NPCQuestAvailable::OnHandedIn(List<Ref<PlxQuestAwardElement>> granted, Ref<PlxPlayerQuest> closed) {
  controller->OnQuestClosed.Remove(this, &NPCQuestAvailable::OnHandedIn);
  AwardController::Instantiate(granted, AwardController::AwardDisplayType::Default, closed->oid, {}, {}, true);
  Object()->SendUp("Refresh", false);
  EndInteraction();
}

void NPCQuestAvailable::OnClick() {
  if (controller && controller->GetPlayerQuest()) {
    UpdateIcon();
    StartInteraction();
  } else if (controller) {
    CreateThen(&NPCQuestAvailable::StartInteraction);
  }
  PlayClickSound();
}

}  // namespace pelluna
