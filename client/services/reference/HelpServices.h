/*
 * Declares calls for help content and feedback; the content type is only forward declared, so
 * callers that read a result must include its full definition.
 */
#pragma once

#include <optional>

#include "client/session/ServiceManager.h"

namespace pelluna {

class PlxOID;
struct PlxWebContent;

/// Help texts, and the player's feedback.
class HelpServices : public ServiceManager {
 public:
  Promise<List<Ref<PlxWebContent>>> GetWebContent(List<String> keywords, std::optional<bool> faqs);
  Promise<List<Ref<PlxWebContent>>> GetWebContentById(List<PlxOID> ids);
  Promise<> SendFeedback(int16_t rating, String comment);
};

}  // namespace pelluna
