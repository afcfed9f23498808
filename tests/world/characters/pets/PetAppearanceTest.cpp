/*
 * Has the real puppy put on accents that are built in memory, then checks the coat's material, the
 * parts hung on the body and the reference counts left in the download cache. A test first fills
 * the list of accents, with each asset's resource already in the cache, and then awaits
 * ReplacePetTexture on the whole list. The coat is read through the renderer at each check,
 * because dressing the pet can put a different material there.
 */
#include "engine/render/Graphics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "protocol/model/templates/PlxAsset.h"
#include "tests/support/Failures.h"
#include "tests/world/characters/pets/PetFixture.h"
#include "world/characters/pets/PetAppearance.h"

namespace pelluna {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

class PetAppearanceTest : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    downloads = Spawn<DownloadManager>();
  }

  Ref<PlxAvatarAccent> AddAccent(int16_t type) {
    // The id comes from the length of the list, so the first accent gets 1, the next 2, and no two
    // in a test are alike. The list holds the same object that is returned, so a test can go on
    // changing an accent after adding it.
    const auto accent = WithId<PlxAvatarAccent>(IdOf(ObjectTypes::AVATAR_ACCENT, accents.Count() + 1));
    accent->accentType = type;
    accents.Add(accent);
    return accent;
  }

  /// Gives the accent an asset that is in the download manager's memory already.
  String Deliver(PlxAvatarAccent& accent, const char* kind, const String& group, const Ref<Counted>& resource) {
    const auto asset = New<PlxAsset>();
    // The counter goes up before it is used, giving asset1, asset2 and so on. Each delivery thus
    // has a cache entry of its own, and the returned id finds that entry's reference count later.
    asset->cdnId = fmt::format("asset{}", ++assetCount);
    asset->groupName = group;
    accent.assetMap[kind].Add(asset);
    downloads->AddToResourceCache(resource, asset->cdnId);
    return asset->cdnId;
  }

  // Hands back the texture inside the bundle, not the bundle, since the texture is what the
  // material is compared with.
  Ref<Texture> AddPicture(PlxAvatarAccent& accent, const String& group = "", Picture picture = {2, 2, kRed}) {
    const auto texture = New<Texture>(std::move(picture));
    Deliver(accent, AssetKinds::kBundledPicture, group, New<TextureBundle>(texture));
    return texture;
  }

  Ref<Material> Coat() const { return body->FindInChildren<SkinnedMeshRenderer>()->SharedMaterial(); }

  Weak<DownloadManager> downloads;
  List<Ref<PlxAvatarAccent>> accents;
  int assetCount = 0;
};

TEST_F(PetAppearanceTest, LaysPicturesOnTheCoatAndDyesThoseThatInheritColour) {
  const auto back = AddAccent(3), chest = AddAccent(4), main = AddAccent(1);
  // The second back colour cannot be read as a colour and is expected to come out white. The chest
  // has a colour here too, but its accent does not set inheritColor, so is_Chest ends at 1 while
  // _chestUseColor stays 0.
  main->param = R"({"back_color1": "#ff0000", "back_color2": "nonsense", "chest_color1": "#00ff00"})";
  back->inheritColor = true;
  const auto backPicture = AddPicture(*back), normals = AddPicture(*main, "Accent_Normal");
  const auto mainPicture = AddPicture(*main);
  AddPicture(*chest);
  // The group Accent_Forehead leads to the body's object named Forehead. The part delivered next
  // names a group without such an anchor, and no clone of it may appear.
  const auto partId = Deliver(*AddAccent(10), AssetKinds::kTemplate, "Accent_Forehead",
                              content.MakeTemplate("{name: Horn, SkinnedMeshRenderer: , material: sun}"));
  Deliver(*AddAccent(10), AssetKinds::kTemplate, "NoAnchor", content.MakeTemplate("{name: Lost}"));

  Await(pet->ReplacePetTexture(accents));
  EXPECT_EQ(Coat()->GetTexture("_MainTex"), mainPicture);
  EXPECT_EQ(Coat()->GetTexture("_NormalMap"), normals);
  EXPECT_EQ(Coat()->GetTexture("_BackTex"), backPicture);
  EXPECT_EQ(Coat()->GetColor("_back_color1"), Color::Red());
  EXPECT_EQ(Coat()->GetColor("_back_color2"), Color::White());
  for (const char* flag : {"is_Back", "_backUseColor", "is_Chest"}) EXPECT_EQ(Coat()->GetFloat(flag), 1) << flag;
  for (const char* flag : {"_chestUseColor", "is_Face", "is_Reflective"}) EXPECT_EQ(Coat()->GetFloat(flag), 0) << flag;

  const auto horn = SceneObject::FindWithTag("AccentPrefab");
  EXPECT_EQ(horn->Parent()->Name(), "Forehead");
  // The part keeps a material of its own and is not painted with the coat.
  EXPECT_NE(horn->GetComponent<Renderer>()->SharedMaterial(), Coat());
  EXPECT_FALSE(body->FindDescendant("Lost(Clone)"));

  // The count is 2 while the pet wears the part. Once the body is destroyed each entry must be
  // back at 1, so the pet has to release exactly what it took.
  EXPECT_EQ(DownloadManager::GetCachedObjects()[partId].refCount, 2);
  DestroyNow(body);
  for (const auto& [id, entry] : DownloadManager::GetCachedObjects()) EXPECT_EQ(entry.refCount, 1) << id.View();
}

TEST_F(PetAppearanceTest, MergesReflectiveLayersInOrder) {
  // Blue fills 4 of the 8 rows, from row 0. Scaled to 128 rows that is rows 0 to 63, so row 10
  // must show the second layer's blue and row 118 the red of the layer beneath.
  Picture halfBlue(8, 8);
  halfBlue.Paste({8, 4, kBlue}, 0, 0);
  for (const Picture& fabric : {Picture(2, 2, kRed), halfBlue}) {
    const auto accent = AddAccent(10);
    accent->isReflective = true;
    for (const char* group : {"Accent_Fabric", "Accent_Mask", "Accent_Normal"}) AddPicture(*accent, group, fabric);
  }
  // The quality level is global, so it is put back as soon as the merge is done. At level 0 the
  // merged picture is expected to be 128 wide.
  const int quality = Graphics::QualityLevel();
  Graphics::SetQualityLevel(0);
  Await(pet->ReplacePetTexture(accents));
  Graphics::SetQualityLevel(quality);

  EXPECT_EQ(Coat()->GetFloat("is_Reflective"), 1);
  const Picture merged = Coat()->GetTexture("_ReflectiveTex")->ReadPixels();
  EXPECT_EQ(merged.Width(), 128);
  EXPECT_EQ(merged.At(64, 10), kBlue);
  EXPECT_EQ(merged.At(64, 118), kRed);
}

TEST_F(PetAppearanceTest, NothingThatFailsKeepsTheCallerWaiting) {
  // With no accents the pet keeps the very material it had.
  const Ref<Material> bare = Coat();
  Await(pet->ReplacePetTexture(accents));
  EXPECT_EQ(Coat(), bare);

  const auto main = AddAccent(1);
  AddPicture(*main);
  // Unreadable colours cost one caught failure but not the picture: the wait still ends and the
  // coat gets a new material.
  main->param = "{broken";
  Await(pet->ReplacePetTexture(accents));
  EXPECT_EQ(TakeCaughtFailures(), 1);
  const Ref<Material> undyed = Coat();
  EXPECT_NE(undyed, bare);

  // Clearing the colours leaves the destroyed download manager as the only obstacle. The wait must
  // still end, with the coat as it was.
  main->param = nullptr;
  DestroyNow(downloads->Object());
  Await(pet->ReplacePetTexture(accents));
  EXPECT_EQ(Coat(), undyed);
}

}  // namespace
}  // namespace pelluna
