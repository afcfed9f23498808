#pragma once

#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/hud/GUIStackController.h"
#include "client/shell/nodes/IQuestView.h"
#include "engine/scene/Routine.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class Label;
class NPCAnimationController;
class PlxItem;
class PlxStoreItem;
class RawPicture;

/// Mirabel's offer for a gem that the player has found: the view of the gem-selling quest. It shows the gem, how many
/// of it the player holds, what her gem shop pays for it and how rare it is, and she says what she thinks of it. The
/// player sells it to her or keeps it.
class MirabelGemOffer : public OkCancelUIScript, public IQuestView {
 public:
  static void Describe(Type<MirabelGemOffer>& type);

  static constexpr PlxOID kGemShop{4, 72, 0, 9596273};
  static constexpr const char* kLastGemKept = "LastGemKept";
  static constexpr float kKeepSeconds = 3;

  void OnEnable() override;
  void OnDestroy() override;

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override;

  /// The voice line that the offer's tags call for, or none.
  static String VoiceForGemOffer(const PlxStoreItem& offer);
  /// The rarity word of the offer's tags, or none.
  static String RarityOf(const PlxStoreItem& offer);
  /// What the shop pays, as the player is shown it.
  static int64_t PriceOf(const PlxStoreItem& offer);
  static bool IsLowValue(const PlxStoreItem& offer);
  static bool IsAvgValue(const PlxStoreItem& offer);
  static bool IsGoodValue(const PlxStoreItem& offer);

  void PlayVoiceForGemOffer(const PlxStoreItem& offer);
  void PlayVoiceForGemSale();
  void PlayVoiceForGemKeep();
  void OnSell();
  void OnKeep();

  PlxOID NpcId() const { return npcId; }
  const Ref<PlxStoreItem>& GemStoreItem() const { return gemStoreItem; }

 private:
  Promise<> Fill();
  Promise<> Sell();
  Routine Keep();
  void SendReset();
  void Say(const String& line);
  Weak<NPCAnimationController> Npc();

  Weak<RawPicture> gem;
  Weak<Label> text;
  Weak<Label> description;
  Weak<Label> price;
  Weak<Label> quantityText;
  Weak<QuestController> controller;
  PlxOID npcId;
  Ref<PlxStoreItem> gemStoreItem;
  Weak<NPCAnimationController> _npc;

  Ref<PlxItem> gemItem;
  PermissionSet hudHidden;
};

}  // namespace pelluna
