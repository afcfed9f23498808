/*
 * Plays one line through an AudioList after the loading screen reports that it has finished. The
 * base class does the listening, and its subclasses differ only in PickLine, which names the
 * track: one draws from a table at random, the other has a fixed line.
 */
#include "world/characters/npcs/ShopGreeting.h"

#include <array>

#include "client/shell/loaders/LoadingScreenManager.h"
#include "core/math/Random.h"
#include "protocol/bus/NotificationService.h"
#include "world/characters/npcs/AudioList.h"

namespace pelluna {
namespace {

constexpr const char* kChannel = LoadingScreenManager::kLoadingScreenFinished;
constexpr std::array kAdoptionLines = {"oh_hello",
                                       "hello",
                                       "welcome_back_adoption_center",
                                       "welcome_back_pet_centre",
                                       "oh_what_a_lovely_pet",
                                       "so_good_to_see_you",
                                       "you_seem_to_be_doing_so_well"};

}  // namespace

PELLUNA_COMPONENT(ShopGreeting);
PELLUNA_COMPONENT(AdoptionEntryScript);
PELLUNA_COMPONENT(OddmentShopEntry);

void ShopGreeting::Describe(Type<ShopGreeting>& type) { type.Field("audioList", &ShopGreeting::audioList); }

void ShopGreeting::OnCreate() {
  NotificationService<bool>::AddListener(kChannel, {this, &ShopGreeting::OnLoadingScreenFinished});
}

void ShopGreeting::OnLoadingScreenFinished(bool finished) {
  // Unsubscribing comes first, so one report is all that a component acts on. A report of false
  // uses up that chance too and plays nothing.
  NotificationService<bool>::RemoveListener(kChannel, {this, &ShopGreeting::OnLoadingScreenFinished});
  if (finished && audioList) audioList->PlayTrack(PickLine());
}

String AdoptionEntryScript::PickLine() const { return Random::Shared().Pick(kAdoptionLines); }

}  // namespace pelluna
