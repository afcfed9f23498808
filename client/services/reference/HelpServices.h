#pragma once

#include "client/session/ServiceManager.h"
#include "protocol/messages/commands/content/PlxWebContent.h"

namespace pelluna {

/// Help texts, and the player's feedback.
class HelpServices : public ServiceManager {
 public:
  Promise<List<Ref<PlxWebContent>>> GetWebContent(List<String> keywords, std::optional<bool> faqs);
  Promise<List<Ref<PlxWebContent>>> GetWebContentById(List<PlxOID> ids);
  Promise<> SendFeedback(int16_t rating, String comment);
};

}  // namespace pelluna
