/*
 * Keeps a home's properties, first as the received list and later in a managed collection, and
 * tracks which one is shown. InitializeMazes has to come before AddProperty and
 * UpdatePropertyName, which go straight to the collection.
 */
#include "protocol/model/homes/PlxPlayerHome.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/collections/RecordServices.h"

namespace pelluna {

void PlxPlayerHome::Fields(Wire& wire) {
  wire(defaultPlayerMazeID, playerName, acceptVisitors, tradingAllowed, playerID, playerMazes, playerAvatarCount);
}

List<Ref<PlxPlayerMaze>> PlxPlayerHome::Properties() const {
  return propertyCollection ? propertyCollection->GetManagedCollection() : playerMazes;
}

void PlxPlayerHome::SetCurrrentPlayerMaze(Ref<PlxPlayerMaze> property) {
  // Showing the same property again must not drop its pets, hence the comparison.
  if (currentPlayerMaze && currentPlayerMaze != property) currentPlayerMaze->CleanupAvatars();
  currentPlayerMaze = property;
}

void PlxPlayerHome::InitializeMazes() {
  // A repeated call keeps the collection, with whatever was added to it since.
  if (propertyCollection) return;
  propertyCollection = RecordServices::Get().NewProperties();
  propertyCollection->SetCollectionId(playerID, playerMazes);
}

void PlxPlayerHome::AddProperty(Ref<PlxPlayerMaze> newProperty) { propertyCollection->TryAddDataObject(newProperty); }

Promise<Ref<PlxPlayerMaze>> PlxPlayerHome::UpdatePropertyName(PlxOID playerMazeId, String newName) {
  const auto property = propertyCollection->GetDataObject(playerMazeId);
  if (!property) return Promise<Ref<PlxPlayerMaze>>::Rejected("No such property");
  // The rename is made on a copy, so the record held by the collection is not altered before the
  // update is tried.
  const auto renamed = New<PlxPlayerMaze>(property);
  renamed->name = newName;
  return propertyCollection->TryUpdateDataObject(renamed);
}

void PlxPlayerHome::Cleanup() {
  if (propertyCollection) propertyCollection->Cleanup();
  if (currentPlayerMaze) currentPlayerMaze->Cleanup();
}

}  // namespace pelluna
