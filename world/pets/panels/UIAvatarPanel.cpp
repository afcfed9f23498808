/*
 * Loads a pet's model for display in a panel and dresses labels and icons by rarity. DisplayAvatar
 * is the main path: Render3DObject picks, loads and skins a copy, then the controller of a
 * separately loaded animation set is put on it and a happy mood follows at the end of the frame.
 * Both are coroutines that take their arguments by value, so these survive the waits. Objects held
 * weakly may vanish during a wait and are checked again afterwards. The rarity helpers keep no
 * state.
 */
#include "world/pets/panels/UIAvatarPanel.h"

#include "client/shell/assets/DownloadManager.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "core/diagnostics/Log.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxAvatarAccent.h"

namespace pelluna {
namespace {

constexpr const char* kRarityFolder = "UI/Skins/Rarity/";
constexpr const char* kAnimationKind = "Animation";

struct RarityDecoration {
  int16_t rarity;
  const char* name;
  const char* icon;
  Color color;
};

constexpr Color kGreen{0, 1, 0.47f, 1};
constexpr Color kBlue{0.23f, 0.78f, 1, 1};
constexpr Color kPink{1, 0.31f, 1, 1};
constexpr Color kOrange{1, 0.47f, 0.23f, 1};

// DecorationOf searches these rows, and a rarity without a row looks common. The plush kinds share
// the colour of their plain counterparts but have their own name and icon.
constexpr RarityDecoration kDecorations[] = {
    {PlxAvatar::RARITY_UNCOMMON, "Uncommon", "rarityUncommon", kGreen},
    {PlxAvatar::RARITY_RARE, "Rare", "rarityRare", kBlue},
    {PlxAvatar::RARITY_RARE_PLUSH, "Rare Plush", "rarityRarePlush", kBlue},
    {PlxAvatar::RARITY_SUPER_RARE, "Super Rare", "raritySuperRare", kPink},
    {PlxAvatar::RARITY_ULTRA_RARE, "Ultra Rare", "rarityUltraRare", kOrange},
    {PlxAvatar::RARITY_ULTRA_RARE_PLUSH, "LE Plush", "rarityLEPlush", kOrange},
};
constexpr RarityDecoration kCommon{PlxAvatar::RARITY_COMMON, "Common", "rarityCommon", {1, 1, 1, 1}};

const RarityDecoration& DecorationOf(int16_t rarity) {
  for (const RarityDecoration& each : kDecorations) {
    if (each.rarity == rarity) return each;
  }
  return kCommon;
}

}  // namespace

String UIAvatarPanel::GetRarityIconPath(int rarity) {
  // Rarity 3 gives "UI/Skins/Rarity/rarityRare"; a number outside 2 to 4 gives the common icon.
  const char* icon = rarity == 2   ? "rarityUncommon"
                     : rarity == 3 ? "rarityRare"
                     : rarity == 4 ? "raritySuperRare"
                                   : "rarityCommon";
  return String(kRarityFolder) + icon;
}

Color UIAvatarPanel::GetTextColorForRarity(int rarity) {
  if (rarity == 2) return kGreen;
  if (rarity == 3) return kBlue;
  if (rarity == 4) return kPink;
  return Color::White();
}

String UIAvatarPanel::GetRarityName(int16_t rarity) { return DecorationOf(rarity).name; }

void UIAvatarPanel::SetRarityDecoration(int16_t rarity, const Weak<RawPicture>& rarityIcon,
                                        const Weak<Label>& textField, const Weak<Label>& rarityName) {
  const RarityDecoration& look = DecorationOf(rarity);
  if (rarityName) rarityName->SetText(look.name);
  // The icon is loaded only when there is a picture to put it on.
  if (rarityIcon) rarityIcon->SetTexture(Resources::Load<Texture>(String(kRarityFolder) + look.icon));
  if (textField) textField->SetColor(look.color);
}

Ref<PlxAsset> UIAvatarPanel::ChooseModel(const PlxAvatar& avatar, const String& assetGroupName) {
  const List<Ref<PlxAsset>> models = avatar.assetMap.Get(AssetKinds::kTemplate);
  if (models.IsEmpty()) return nullptr;
  if (!assetGroupName.IsEmpty()) {
    // An unknown group is no error: with models in groups "A" and "B", asking for "C" falls
    // through to the first model, the one in "A".
    if (const auto inGroup = models.Find([&](const auto& each) { return each->groupName == assetGroupName; }))
      return inGroup;
  }
  return models.First();
}

Promise<Weak<SceneObject>> UIAvatarPanel::Render3DObject(Ref<PlxAvatar> avatar, String assetGroupName,
                                                         std::optional<List<Ref<PlxAvatarAccent>>> accents) {
  const Ref<PlxAsset> asset = avatar ? ChooseModel(*avatar, assetGroupName) : nullptr;
  if (!asset) throw Rejected("The species has no model");
  const Ref<Template> model = co_await DownloadManager::LoadAsset<Template>(asset, false, false);

  const Weak<SceneObject> copy = Instantiate(model);
  // Hidden at once, so that the model is not seen before the caller has placed it.
  copy->SetActive(false);
  copy->SetLayerWithChildren(Layer::kUI);
  // The half turn about the vertical axis is added to the model's own rotation instead of
  // replacing it.
  copy->SetLocalRotation(copy->LocalRotation() * Quaternion::Euler(0, 180, 0));
  // No accents at all leaves the model's texture alone, while an empty list is still passed on to
  // ReplacePetTexture.
  if (!accents) co_return copy;
  if (const auto behaviour = copy->GetComponent<IPetBehaviour>()) co_await behaviour->ReplacePetTexture(*accents);
  co_return copy;
}

Promise<Weak<SceneObject>> UIAvatarPanel::DisplayAvatar(Ref<PlxAvatar> avatar,
                                                        std::optional<List<Ref<PlxAvatarAccent>>> accents,
                                                        String assetGroupName) {
  const Weak<SceneObject> model = co_await Render3DObject(avatar, assetGroupName, accents);
  if (!model) throw Rejected("The model is gone");
  // Physics and navigation must not move a model that only stands in a panel.
  if (const auto body = model->GetComponent<RigidBody>()) body->SetKinematic(true);
  if (const auto agent = model->GetComponent<NavAgent>()) agent->SetEnabled(false);
  petController = model->GetComponent<IPetBehaviour>();

  // The avatar cannot be none here, since Render3DObject rejects that case and the wait above
  // would have thrown.
  const List<Ref<PlxAsset>> sets = avatar->assetMap.Get(kAnimationKind);
  // The match is case-sensitive and may lie anywhere in the name; the first such set wins.
  const Ref<PlxAsset> uiSet =
      sets.Find([](const auto& each) { return each->resName.View().find("UI") != std::string_view::npos; });
  // Without a set an already rejected promise stands in, so a missing set and a failed download
  // take the same branch below.
  const auto download = uiSet ? DownloadManager::LoadAsset<Template>(uiSet) : Promise<Ref<Template>>::Rejected();
  if (!co_await download.Succeeds()) {
    Log::Error("Cannot load ZMART Avatar Animation");
    co_return nullptr;
  }
  if (!Object()) {
    // Nobody takes the model of a panel that went while it loaded.
    Destroy(model);
    throw Rejected("The panel is gone");
  }

  const Weak<SceneObject> rig = Instantiate(download.Value());
  // The model is still inactive, so a search of active objects alone could miss its animator.
  const auto source = rig->FindInChildren<Animator>(Inactive::Include);
  const auto target = model->FindInChildren<Animator>(Inactive::Include);
  if (source && target) target->SetController(source->Controller());
  StartRoutine(OnSetAnimationState());
  // The rig was needed only to hand over its controller.
  DestroyNow(rig);
  co_return model;
}

Routine UIAvatarPanel::OnSetAnimationState() {
  // The wait lets DisplayAvatar finish first; the model may be gone by then, hence the check that
  // follows.
  co_await FrameEnd();
  if (petController) petController->SetMood(PlxPlayerAvatar::Mood::Happy);
}

void UIAvatarPanel::DeleteChildren(const Weak<SceneObject>& object) {
  if (object) object->DestroyChildren();
}

}  // namespace pelluna
