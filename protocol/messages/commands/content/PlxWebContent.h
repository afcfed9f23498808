#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// An entry of the help.
struct PlxWebContent : PlxAssetContainer {
  String answer;
  std::optional<bool> faq;
  String question;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(answer, faq, question);
  }
};

}  // namespace pelluna
