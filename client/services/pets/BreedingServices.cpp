#include "client/services/pets/BreedingServices.h"

#include "client/session/SessionContext.h"
#include "client/session/SessionStage.h"
#include "client/session/TemplateCacheService.h"
#include "protocol/messages/commands/pets/PlxBreedAvatarSvc.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Welcome, 20, "BreedingServices",
                               [](SessionContext& root, const Ref<PlxPlayer>&) {
                                 root.AddService<BreedingServices>();
                               });

namespace {

Ref<PlxBreedAvatarSvc::PlxRequest> RequestFor(const PlxPlayerAvatar& first, const PlxPlayerAvatar& second) {
  const auto request = New<PlxBreedAvatarSvc::PlxRequest>();
  request->firstParentID = first.oid;
  request->secondParentID = second.oid;
  return request;
}

}  // namespace

Promise<List<Ref<PlxOIDIntPair>>> BreedingServices::CostEstimate(Ref<PlxPlayerAvatar> first,
                                                                 Ref<PlxPlayerAvatar> second) {
  const auto request = RequestFor(*first, *second);
  request->costOnly = true;
  co_return (co_await Call<PlxBreedAvatarSvc>(request))->cost;
}

ServiceManager::Answer<PlxBreedAvatarSvc> BreedingServices::GetPreviewAvatar(Ref<PlxPlayerAvatar> first,
                                                                             Ref<PlxPlayerAvatar> second,
                                                                             bool isPlush) {
  const auto request = RequestFor(*first, *second);
  request->preview = true;
  request->isPlush = isPlush;
  const auto answer = co_await Call<PlxBreedAvatarSvc>(request);
  const List<Ref<PlxPlayerAvatar>> family = {answer->babyAvatar, answer->firstParent, answer->secondParent};
  co_await Templates()->Resolve(family.Where([](const auto& pet) { return pet != nullptr; }));
  co_return answer;
}

}  // namespace pelluna
