/*
 * Runs the property editor: it loads the styles into one tab after another, turns on those the
 * property uses, previews each change and sends the choices on OK. OnEnable schedules FillTabs,
 * which sets `initialized` after the last tab; until then neither the preview nor OnOK reads the
 * toggles. From then on a change goes from StyleItemController::OnToggle to
 * EditProperty::UpdatePreview. Both that method and OnOK collect the toggles anew through
 * OwnedStyles, so the toggles themselves are the record of what is chosen. The name takes its own
 * path and does not wait for the tabs.
 */
#include "world/homes/editing/EditProperty.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/pointer/Focus.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/homes/PlxPlayerMazePiece.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxMazePiece.h"
#include "world/homes/editing/PropertyPreview.h"
#include "world/homes/property/HomeController.h"
#include "world/items/dock/NonDockItemCollectionController.h"
#include "world/items/dock/filters/ItemFilters.h"

namespace pelluna {
namespace {

struct Tab {
  int64_t category;
  const char* plainCaption;
  /// The end of the name of the theme's picture for the plain choice.
  const char* plainPicture;
};

// Matched by position to `controllers` and to the four category operations, so the order must
// agree and there may be no more controllers than rows. The last row has no picture, and its plain
// choice gets an empty asset instead.
constexpr Tab kTabs[] = {
    {9543680, "Default Ground Cover", "defaultGround"},
    {9543676, "Default Walls", "defaultWalls"},
    {9543678, "Default Fence", "defaultFence"},
    {9543679, "No Background", nullptr},
};

// Searches again on each call, so entries added since the last one are found. Inactive ones must
// count, because ShowTab leaves the other tabs inactive.
std::vector<Weak<StyleItemController>> EntriesOf(const Weak<ScrollView>& tab) {
  return tab->FindAllInChildren<StyleItemController>(Inactive::Include);
}

}  // namespace

PELLUNA_COMPONENT(StyleItemController);
PELLUNA_COMPONENT(EditProperty);

void StyleItemController::Describe(Type<StyleItemController>& type) {
  type.Field("itemToggle", &StyleItemController::itemToggle).Operation("OnToggle", &StyleItemController::OnToggle);
}

void StyleItemController::OnToggle(bool) {
  if (const auto editor = FindInParents<EditProperty>(Inactive::Include)) editor->UpdatePreview();
}

void EditProperty::Describe(Type<EditProperty>& type) {
  using Self = EditProperty;
  type.Field("editProperty", &Self::editProperty).Field("editPropertyNameButton", &Self::editPropertyNameButton);
  type.Field("editNameOk", &Self::editNameOk).Field("editNameCancel", &Self::editNameCancel);
  type.Field("propertyPreview", &Self::propertyPreview).Field("firstToggle", &Self::firstToggle);
  type.Field("controllers", &Self::controllers);
  type.Operation("EditName", &Self::EditName).Operation("OnEditNameOK", &Self::OnEditNameOK);
  type.Operation("OnEditNameCancel", &Self::OnEditNameCancel);
  type.Operation("OnFirstCategory", +[](Self& self, bool isOn) { self.ShowTab(0, isOn); });
  type.Operation("OnSecondCategory", +[](Self& self, bool isOn) { self.ShowTab(1, isOn); });
  type.Operation("OnThirdCategory", +[](Self& self, bool isOn) { self.ShowTab(2, isOn); });
  type.Operation("OnForthCategory", +[](Self& self, bool isOn) { self.ShowTab(3, isOn); });
}

void EditProperty::OnEnable() {
  OkCancelUIScript::OnEnable();
  // The property is taken once: enabling the dialog again keeps the toggles and the text in the
  // name field.
  if (currentPlayerMaze) return;
  currentPlayerMaze = FindInScene<HomeController>()->CurrentPlayerMaze();
  editProperty->SetText(currentPlayerMaze->name);
  propertyPreview->SetPropertyDefaults(currentPlayerMaze->homeTheme);
  // The lists below are created after this component.
  CallAfter(0, [this] { FillTabs(); });
}

Promise<> EditProperty::FillTabs() {
  const auto filter = New<DefaultItemCategoriesFilter>(List<String>{"Styles"}, false);
  for (int i = 0; i < controllers.Count(); ++i) {
    const Tab& tab = kTabs[i];
    const auto list = controllers[i]->FindInChildren<NonDockItemCollectionController>(Inactive::Include);
    // Turns the list's callback into a promise to wait for. The plain entry is added after the
    // loaded ones, and SelectStyleInUse then sees them all.
    const Deferred<> loaded;
    list->DisplayItems(filter, PlxOID(4, PlxZqObjectTypes::ITEMCATEGORY, 0, tab.category),
                       {this, [loaded] { loaded.Resolve(); }}, false);
    co_await loaded.GetPromise();
    // The dialog may have been destroyed during the wait, and its controls with it.
    if (!Object()) co_return;

    const auto picture =
        tab.plainPicture ? PropertyPreview::PictureOf(currentPlayerMaze->homeTheme, tab.plainPicture) : nullptr;
    const auto plain =
        list->AddDefaultItem(AssetKinds::kBundledPicture, picture ? picture : New<PlxAsset>(), tab.plainCaption);
    SelectStyleInUse(controllers[i], plain->GetComponent<StyleItemController>());
  }
  // Set after the last tab, so that toggles switched by SelectStyleInUse ask for no preview of
  // half-filled tabs. The first preview is therefore requested here, from the property's own
  // pieces.
  initialized = true;
  propertyPreview->UpdatePreview(currentPlayerMaze->GetMazePieces());
  firstToggle->SetOn(true);
}

// Falls back to `plain` when no piece of the property was made by a listed style. With entries
// plain, A and B and a piece whose styleID is A, A is chosen; if pieces match both A and B, the
// later entry, B, wins.
void EditProperty::SelectStyleInUse(const Weak<ScrollView>& tab, const Weak<StyleItemController>& plain) {
  Weak<StyleItemController> chosen = plain;
  for (const auto& entry : EntriesOf(tab)) {
    const PlxOID style = entry->GetItem(true)->item->oid;
    const auto isMadeByStyle = [&](const auto& piece) {
      return piece->mazePiece && piece->mazePiece->styleID == style;
    };
    if (entry != plain && currentPlayerMaze->GetMazePieces().Any(isMadeByStyle)) chosen = entry;
  }
  // Turned on before the others are turned off, so that the loop never passes through a state with
  // nothing on.
  chosen->itemToggle->SetOn(true);
  for (const auto& entry : EntriesOf(tab)) entry->itemToggle->SetOn(entry == chosen);
}

List<Weak<StyleItemController>> EditProperty::OwnedStyles() const {
  List<Weak<StyleItemController>> entries;
  for (const auto& tab : controllers) entries.AddRange(EntriesOf(tab));
  // Entries whose player item has no id drop out. A tab in which no owned style is on thus adds
  // nothing to the preview, which then shows that layer's plain picture.
  return entries.Where([](const auto& entry) { return entry->GetItem(true)->oid.IsSet(); });
}

void EditProperty::UpdatePreview() {
  if (!initialized) return;
  const auto chosen = OwnedStyles().Where([](const auto& entry) { return entry->itemToggle->IsOn(); });
  // The preview needs the id of the item's template, whereas OnOK sends the id of the player's own
  // item.
  propertyPreview->UpdatePreview(chosen.Select([](const auto& entry) { return entry->GetItem(true)->item->oid; }));
}

void EditProperty::ShowTab(int index, bool isOn) {
  // The toggle that goes off is ignored, as the one that goes on switches all tabs.
  if (!isOn) return;
  for (int i = 0; i < controllers.Count(); ++i) controllers[i]->Object()->SetActive(i == index);
}

void EditProperty::OnOK() {
  if (initialized && !IsClosing()) {
    auto styles = OwnedStyles().Select(
        [](const auto& entry) { return New<PlxOIDBooleanPair>(entry->GetItem(true)->oid, entry->itemToggle->IsOn()); });
    // Styles that are off are sent too, with false, but after those that are on: A off, B on
    // becomes B true, A false.
    styles.SortByDescending([](const auto& style) { return style->b; });
    currentPlayerMaze->UpdateMazePieces(styles);
  }
  OkCancelUIScript::OnOK();
}

void EditProperty::EnableEditing(bool enable) {
  editProperty->SetInteractable(enable);
  editNameOk->Object()->SetActive(enable);
  editNameCancel->Object()->SetActive(enable);
  editPropertyNameButton->SetInteractable(!enable);
  if (enable) Focus::Set(editProperty->Object());
}

void EditProperty::OnEditNameOK() {
  EnableEditing(false);
  // Kept by value, because the field may hold other text when the answer arrives. The property
  // takes the name only on success; on failure the field returns to the name the property still
  // has.
  const String name = editProperty->Text();
  FindInScene<HomeController>()
      ->PlayerHome()
      ->UpdatePropertyName(currentPlayerMaze->oid, name)
      .Done(this, [this, name] { currentPlayerMaze->name = name; })
      .Fail(this, [this] { editProperty->SetText(currentPlayerMaze->name); });
}

void EditProperty::OnEditNameCancel() {
  EnableEditing(false);
  editProperty->SetText(currentPlayerMaze->name);
}

}  // namespace pelluna
