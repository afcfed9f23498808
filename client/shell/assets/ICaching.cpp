#include "client/shell/assets/ICaching.h"

#include "client/session/SessionManager.h"
#include "core/data/Encoding.h"
#include "engine/platform/HttpRequest.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

String ICaching::DownloadAddress(const String& fileName) {
  return fmt::format("{}{}", BaseController::GetSession()->AssetDeliveryURL(), fileName);
}

Ref<HttpRequest> ICaching::Download(const String& fileName) {
  return HttpRequest::GetRemote(DownloadAddress(fileName));
}

std::string ICaching::CopyName(const String& fileName) {
  const std::string name = Url::Encode(fileName.View());
  if (name.empty()) return "%";
  // Neither a folder nor the index of a cache or its lock may be named.
  if (name[0] == '.' || name == "Index.txt" || name == "Index.lock")
    return fmt::format("%{:02X}{}", static_cast<int>(name[0]), name.substr(1));
  return name;
}

}  // namespace pelluna
