#pragma once

#include <optional>

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// An entry of the help.
struct PlxWebContent : PlxAssetContainer {
  String answer;
  std::optional<bool> faq;
  String question;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
