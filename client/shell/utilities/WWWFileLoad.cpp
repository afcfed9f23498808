#include "client/shell/utilities/WWWFileLoad.h"

#include "core/diagnostics/Log.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/platform/HttpRequest.h"
#include "engine/scene/Template.h"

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

Routine WWWFileLoad::Load(String address, Ref<Template> WWWFileLoad::* slot) {
  const Ref<HttpRequest> download = co_await HttpRequest::Get(address)->Send();
  const Ref<Bundle> bundle = Bundle::Open(download->Body());
  this->*slot = bundle->LoadMain<Template>();
  co_await NextFrame();
  bundle->Unload();
}

void WWWFileLoad::GetSecoundObj() {
  for (int i = 0; i < kCopies; ++i) {
    Instantiate(obj);
    Instantiate(obj2);
  }
  Resources::ReleaseUnused();
}

}  // namespace pelluna
