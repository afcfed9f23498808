#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxPoint.h"
#include "sandbox/domains/quests/Awards.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// An event character's visit to its zone, under the character's name: from when a player comes, it walks `route`,
/// points of its point set as `[group, point]`, a step every `step` seconds, for `stay` seconds. Its events, such as
/// `Do.Click`, give their awards once a day to each player.
struct Visit : PlxZqObject {
  PlxOID npc;
  List<Ref<PlxPoint>> route = List<Ref<PlxPoint>>::Create();
  int step = 6;
  int stay = 120;
  EventAwards events;
};

extern const Section<Visit> kVisits;

/// The day on which each visiting character last gave this player its awards.
struct VisitorAwards : PlxTransportObject {
  static constexpr const char* kName = "visitorAwards";
  List<Ref<PlxOIDLongPair>> days = List<Ref<PlxOIDLongPair>>::Create();

  void Fields(Wire& wire) override { wire(days); }
};

/// Tells the player what the visiting characters of a zone do, as the sync server would when they come, and, when
/// each one's stay is over, that it stops.
void SendVisits(Call& call, PlxOID zone);
/// What an event on a visiting character gives: its awards the first time on a day, then nothing.
Granted OnVisitorEvent(Call& call, PlxOID npc, const String& event);

}  // namespace pelluna::sandbox
