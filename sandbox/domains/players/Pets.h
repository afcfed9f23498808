#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

extern const Section<PlxAvatar> kSpecies;
extern const Section<PlxAvatarAccent> kAccents;

/// A player's pets and their outfits.
struct Pets : PlxTransportObject {
  static constexpr const char* kName = "pets";
  List<Ref<PlxPlayerAvatar>> pets;
  PlxOID current;
  List<Ref<PlxPlayerAvatarOutfit>> outfits;

  /// These refuse the call when the player has no such thing.
  Ref<PlxPlayerAvatar> Pet(PlxOID id) const;
  Ref<PlxPlayerAvatarOutfit> Outfit(PlxOID id) const;

  void Fields(Wire& wire) override { wire(pets, current, outfits); }
};

/// A pet that belongs to nobody yet: a grown one of the species, with the species' accents but for those given.
Ref<PlxPlayerAvatar> DraftPet(const PlxAvatar& species, const List<Ref<PlxAvatarAccent>>& accents = {});
/// Stores a copy of the draft as the player's. The first becomes the current pet.
Ref<PlxPlayerAvatar> GivePet(Sandbox& sandbox, PlxOID player, const Ref<PlxPlayerAvatar>& draft);
/// Makes an empty outfit, which the pet wears from now on.
Ref<PlxPlayerAvatarOutfit> GiveOutfit(Sandbox& sandbox, PlxPlayerAvatar& pet);

}  // namespace pelluna::sandbox
