#pragma once

#include "client/shell/nodes/NodeController.h"
#include "core/async/Promise.h"
#include "core/text/Enum.h"
#include "protocol/model/PlxOID.h"
#include "world/characters/players/IPlayerController.h"

namespace pelluna {

class PlxPlayerAvatar;
class Template;

/// What every pet list shares: which of the player's pets to show, the pages, and the building of one page of cards.
class PetListBase : public NodeController, public IPlayerController {
 public:
  PELLUNA_ENUM(GetAvatarsType, Baby, BabyAllStates, Kid, Adult, All, Breedable);
  using Pets = List<Ref<PlxPlayerAvatar>>;

  static void Describe(Type<PetListBase>& type);

  Ref<IPlayer> GetPlayer() const override;
  virtual void Init();
  virtual void InitPageInfo(const Pets& list);
  virtual Promise<> GetAvatars(GetAvatarsType type);
  virtual void OnAvatarsReceived() {}
  virtual void PetCardsFinishedBuilding() {}
  virtual void BuildPetCard(const Ref<PlxPlayerAvatar>& pet, int index, Deferred<> work) {}

  /// Keeps the pets of that type, in the order received.
  static Pets OfType(const Pets& pets, GetAvatarsType type, PlxOID currentLocation);
  Routine BuildPetCards(Pets list);
  void BuildPetCardsPromise(const Pets& list);

  int CurrentPage() const { return currentPage; }
  int NumberOfPages() const { return numberOfPages; }
  const Pets& UnsortedAvatars() const { return unsortedAvatars; }

  void OnDisable() override;

 protected:
  std::pair<int, int> PageRange(int count) const;

  Pets currentAvatarList;
  Pets unsortedAvatars;
  Ref<Template> myPetsCardTemplate;
  String templateLocation = "UI/Controls/MyPetsCard";
  int windowSize = 5;
  int currentPage = 0;
  int numberOfPages = 1;
  RoutineHandle listBuilder;
};

}  // namespace pelluna
