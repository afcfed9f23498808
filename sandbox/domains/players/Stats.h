#pragma once

#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// A kind of statistic, with the level that everybody starts on.
struct StatType : PlxPlayerStatsType {
  int start = 0;
  /// Hours in which a full meter of a pet's runs out with nothing done; 0 for one that stays as it is.
  int hoursToEmpty = 0;
  /// What an award of it is called in a rule tree, where the client looks a currency up by it.
  String expression;
};

extern const Section<StatType> kStats;
extern const Section<PlxCurrency> kCurrencies;

/// The level of a player's statistic, or of one of their pets'.
int StatLevel(Sandbox& sandbox, PlxOID player, PlxOID type, PlxOID pet = {});
/// Changes it and tells the player. Refuses to go below 0, for lack of funds.
void AddToStat(Sandbox& sandbox, PlxOID player, PlxOID type, int64_t change, PlxOID pet = {},
               const String& context = {});
/// Changes a pet's care statistic within its meter, 0 to 100, and tells the player when it moved.
void ChangeCare(Sandbox& sandbox, PlxOID player, PlxOID type, int change, PlxOID pet);

}  // namespace pelluna::sandbox
