#pragma once

#include "protocol/model/PlxZqObject.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// What a skill card teaches. The entry has the card's name: `Speed Card: {skill: Speed, points: 5}`, where the skill
/// is the item that stands for it on a pet.
struct SkillCardType : PlxZqObject {
  PlxOID card;
  PlxOID skill;
  int points = 1;
};

extern const Section<SkillCardType> kSkillCards;

}  // namespace pelluna::sandbox
