/*
 * Fills the list of a home's properties and leads from an entry to that property or its editor.
 * Start creates the entries in order of creation date, and SetPlayerMaze fills each one and
 * decides which buttons it offers by comparing the property with the session's current location.
 */
#include "world/homes/editing/PropertySelect.h"

#include "client/session/SessionManager.h"
#include "client/shell/loaders/HomeLoader.h"
#include "client/shell/scrolling/ScrollButtonList.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "world/homes/editing/EditModeControl.h"
#include "world/homes/editing/PropertyPreview.h"
#include "world/homes/property/HomeController.h"

namespace pelluna {

PELLUNA_COMPONENT(PropertyListItem);
PELLUNA_COMPONENT(PropertySelect);

void PropertyListItem::Describe(Type<PropertyListItem>& type) {
  using Self = PropertyListItem;
  type.Field("propertyName", &Self::propertyName).Field("propertyPreview", &Self::propertyPreview);
  type.Field("jumpButton", &Self::jumpButton)
      .Field("editButton", &Self::editButton)
      .Field("currentMaze", &Self::currentMaze);
  type.Operation("OnClick", &Self::OnClick).Operation("OnEditClick", &Self::OnEditClick);
}

void PropertyListItem::SetPlayerMaze(const Ref<PlxPlayerMaze>& property) {
  playerMaze = property;
  propertyName->SetText(property->name.IsEmpty() ? String("Default name") : property->name);
  propertyPreview->SetPropertyDefaults(property->homeTheme);
  propertyPreview->UpdatePreview(property->GetMazePieces());
  // In the player's own current property the mark and the edit button show; in someone else's,
  // just the mark; for a property elsewhere, just the jump button. IsCurrentHome reads
  // `playerMaze`, which must be set by now.
  const bool isHere = property->oid == GetSession()->CurrentLocation();
  jumpButton->Object()->SetActive(!isHere);
  editButton->Object()->SetActive(IsCurrentHome());
  currentMaze->SetActive(isHere);
}

bool PropertyListItem::IsCurrentHome() const {
  return playerMaze->oid == GetSession()->CurrentLocation() && GetSession()->IAmHome();
}

void PropertyListItem::OnClick() {
  Object()->SendUpRequired("OnCancel");
  const auto loader = BaseLoader::Add<HomeLoader>();
  loader->targetHomeId = playerMaze->playerId;
  loader->buildingId = playerMaze->oid;
  loader->landingPosition = HomeLoader::kDefaultTile;
}

void PropertyListItem::OnEditClick() {
  Object()->SendUpRequired("OnCancel");
  // No property is passed on. That works because the edit button shows only for the current one,
  // which is also the one EditProperty opens.
  PropertyModeControl::OnEditProperty();
}

void PropertySelect::Start() {
  // Sorts a copy, so the home's own list keeps its order.
  auto properties = FindInScene<HomeController>()->PlayerHome()->Properties().Clone();
  properties.SortBy([](const auto& property) { return property->createDate; });
  // Stays 0, the oldest, when the player is in none of these as owner. With three properties and
  // the player at home in the newest, it becomes 2.
  int targetIndex = 0;
  for (int i = 0; i < properties.Count(); ++i) {
    if (InstantiatePlayerMaze(properties[i])->IsCurrentHome()) targetIndex = i;
  }
  if (const auto list = FindInParents<ScrollButtonList>()) list->UpdateViewComponents(properties.Count(), targetIndex);
}

Weak<PropertyListItem> PropertySelect::InstantiatePlayerMaze(const Ref<PlxPlayerMaze>& property) {
  const auto object = Instantiate(Resources::Load<Template>("UI/Controls/PropertyListItem"), Object());
  AddObject(property->oid, object);
  const auto entry = object->GetComponent<PropertyListItem>();
  entry->SetPlayerMaze(property);
  return entry;
}

}  // namespace pelluna
