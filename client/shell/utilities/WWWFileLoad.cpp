/*
 * Start runs two independent Load routines, one for each id, and each writes its template into the
 * slot that a member pointer names. GetSecoundObj copies whichever templates have come by then, so
 * it also works with one or none.
 */
#include "client/shell/utilities/WWWFileLoad.h"

#include <algorithm>

#include "client/session/SessionManager.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/platform/HttpRequest.h"
#include "engine/scene/Template.h"
#include "protocol/components/BaseController.h"

namespace pelluna {
namespace {

constexpr int kCopies = 10;

}  // namespace

PELLUNA_COMPONENT(WWWFileLoad);

void WWWFileLoad::Describe(Type<WWWFileLoad>& type) {
  using Self = WWWFileLoad;
  type.Field("fileUrl", &Self::fileUrl)
      .Field("fileUrl2", &Self::fileUrl2)
      .Operation("GetSecoundObj", &Self::GetSecoundObj);
}

void WWWFileLoad::Start() {
  Log::Info("Start");
  StartRoutine(Load(fileUrl, &WWWFileLoad::obj));
  StartRoutine(Load(fileUrl2, &WWWFileLoad::obj2));
}

// Without slashes, colons, question marks or percent signs, an id cannot lead to another path:
// "a.bundle" passes, while ".bundle" fails for its leading dot and "x/a.bundle" for its slash.
bool WWWFileLoad::IsDeliveryId(const String& name) {
  const std::string_view text = name.View();
  if (text.empty() || text.front() == '.' || !text.ends_with(".bundle")) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  });
}

Routine WWWFileLoad::Load(String deliveryId, Ref<Template> WWWFileLoad::* slot) {
  const Weak<SessionManager> session = BaseController::GetSession();
  // Checked before any request goes out. The slot is left as it was, so IsLoaded stays false after
  // a refusal at Start.
  if (!IsDeliveryId(deliveryId) || !session) {
    Log::Error("Not a delivered bundle: {}", deliveryId);
    co_return;
  }
  // The delivery address may only lead to http or https.
  const Ref<HttpRequest> download = co_await HttpRequest::GetRemote(session->AssetDeliveryURL() + deliveryId)->Send();
  const Ref<Bundle> bundle = Bundle::Open(download->Body());
  this->*slot = bundle->LoadMain<Template>();
  co_await NextFrame();
  bundle->Unload();
}

void WWWFileLoad::GetSecoundObj() {
  for (int i = 0; i < kCopies; ++i) {
    if (obj) Instantiate(obj);
    if (obj2) Instantiate(obj2);
  }
  Resources::ReleaseUnused();
}

}  // namespace pelluna
