#include "world/social/profiles/ProfileAvatar.h"

#include "client/services/players/OtherPlayerServices.h"
#include "client/session/SessionManager.h"
#include "client/shell/hud/Tooltip.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/players/PlayerInstancesController.h"

namespace pelluna {

PELLUNA_COMPONENT(ProfileAvatar);

void ProfileAvatar::Describe(Type<ProfileAvatar>& type) {
  using Self = ProfileAvatar;
  type.Field("background", &Self::background).Field("image", &Self::image).Field("border", &Self::border);
  type.Field("playerText", &Self::playerText).Field("additionalText", &Self::additionalText);
}

Promise<> ProfileAvatar::SetData(PlxOID otherPlayerId, String text) {
  if (!otherPlayerId) {
    co_await SetData(Ref<IPlayer>(), text);
    co_return;
  }
  const auto session = GetSession();
  if (session && session->Player() && session->Player()->oid == otherPlayerId) {
    co_await SetData(Ref<IPlayer>(session->Player()), text);
    co_return;
  }
  const auto instances = PlayerInstancesController::Instance();
  Ref<IPlayer> found;
  if (instances && instances->otherPlayerServices) {
    try {
      found = co_await instances->otherPlayerServices->GetOtherPlayerDetails(otherPlayerId);
    } catch (const std::exception&) {
      found = nullptr;
    }
  }
  co_await SetData(found, text);
}

Promise<> ProfileAvatar::SetData(Ref<IPlayer> shown, String text) {
  if (!Object()) {
    co_await Delay(0.01f);
    co_return;
  }
  player = shown;
  const String name = shown ? shown->WorldName() : String(kAnonymous);
  if (playerText) playerText->SetText(name);
  if (const auto tooltip = Object()->GetComponent<Tooltip>()) tooltip->SetText(name);
  SetText(text);
}

void ProfileAvatar::SetText(const String& text) {
  if (!additionalText) return;
  additionalText->Object()->SetActive(!text.IsEmpty());
  additionalText->SetText(text);
}

}  // namespace pelluna
