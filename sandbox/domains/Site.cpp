// What the client asks for around the game itself: version, site frames, help, announcements and plain assets.

#include "sandbox/domains/Site.h"

#include "core/text/Text.h"
#include "protocol/messages/commands/content/PlxMarkAnnouncementReadSvc.h"
#include "protocol/messages/commands/content/PlxSiteFrame.h"
#include "protocol/messages/commands/content/PlxWebContent.h"
#include "protocol/messages/commands/votes/PlxAddCommentSvc.h"
#include "protocol/messages/commands/votes/PlxView.h"
#include "protocol/messages/queries/messages/PlxGetWebContentByKeywordsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAnnouncementsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAssetsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetClientVersionInfoSvc.h"
#include "protocol/messages/queries/reference/PlxGetSiteFrameSvc.h"
#include "protocol/messages/queries/reference/PlxGetViewsSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/notifications/PlxAnnouncement.h"
#include "protocol/model/notifications/PlxAnnouncementType.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {
namespace {

using Types = PlxZqObjectTypes;

// The type is what a request names a frame by, see kGetSiteFrame.
const Section<PlxSiteFrame> kSiteFrames("siteFrames", Types::SITE_FRAME, [](const Entry& entry, PlxSiteFrame& frame) {
  frame.typeValue = entry["type"].Int();
});

// The key of the entry is itself the tag, which kGetViews compares with the filter of the request.
const Section<PlxView> kViews("views", Types::VIEW,
                              [](const Entry& entry, PlxView& view) { view.ptag = entry.Name(); });

const Section<PlxWebContent> kHelp("help", Types::WEB_CONTENT, [](const Entry& entry, PlxWebContent& help) {
  // The key is the question in full, and its words are what kGetHelp searches.
  help.question = entry.Name();
  help.answer = entry["answer"].Text();
  help.faq = entry["faq"].Bool();
});

const Section<PlxAnnouncement> kAnnouncements("announcements", Types::ANNOUNCEMENT,
                                              [](const Entry& entry, PlxAnnouncement& announcement) {
                                                announcement.ordinal = entry["ordinal"].Int();
                                                announcement.repeatRead = entry["repeat"].Bool();
                                                // Each announcement gets a type object of its own,
                                                // which must exist before the name and the assets
                                                // are written to it. The assets of "typeAssets" thus
                                                // belong to the type and not to the announcement.
                                                announcement.type = New<PlxAnnouncementType>();
                                                // kGetAnnouncements selects by this name, so an
                                                // entry without a type is found as a "Login" one.
                                                announcement.type->typeName = entry["type"].Text("Login");
                                                entry["typeAssets"].ReadAssets(*announcement.type);
                                              });

const Handler<PlxGetClientVersionInfoSvc> kGetVersion(
    [](Call& call, auto&, auto& answer) { answer.clientVersionInfo = call.sandbox.Live<NewestClient>().version; },
    Access::Anyone);

const Handler<PlxGetSiteFrameSvc> kGetSiteFrame(
    [](Call& call, auto& request, auto& answer) {
      const auto isWanted = [&](const Ref<PlxSiteFrame>& frame) { return frame->typeValue == request.typeValue; };
      // A type that no frame has ends the request with NOT_FOUND.
      answer.siteFrame = Require(call.GetCatalogue().All(kSiteFrames).Find(isWanted), PlxAC::NOT_FOUND);
      answer.assetDeliveryURL = call.sandbox.Assets().Address();
    },
    Access::Anyone);

const Handler<PlxGetAssetsByOIDsSvc> kGetAssets(
    [](Call& call, auto& request, auto& answer) {
      // The answer has one container for each id asked for. An id that is unknown, or that names
      // something other than an asset container, gives a container with nothing but the id filled
      // in.
      answer.assets = request.oids.Select([&](PlxOID id) {
        const auto assets = New<PlxAssetContainer>();
        // The record of the catalogue is copied into a new container, so that setting the id below
        // does not write to the catalogue.
        if (const auto known = call.GetCatalogue().Find(id).As<PlxAssetContainer>()) assets->Copy(known);
        assets->oid = id;
        return assets;
      });
    },
    Access::Anyone);

const Handler<PlxGetViewsSvc> kGetViews([](Call& call, auto& request, auto& answer) {
  answer.views =
      call.GetCatalogue().All(kViews).Where([&](const Ref<PlxView>& view) { return view->ptag == request.filter; });
});

const Handler<PlxGetWebContentByKeywordsSvc> kGetHelp(
    [](Call& call, auto& request, auto& answer) {
      answer.webContents = call.GetCatalogue().All(kHelp).Where([&](const Ref<PlxWebContent>& help) {
        // A request for the FAQ entries ignores the keywords.
        if (request.faqs == true) return help->faq == true;
        const List<String> words = Text::SplitAny(Text::ToLower(help->question), " ,.?!");
        // Words of up to three characters never match, which keeps "how" or "the" from finding
        // nearly everything. It also means that "pet" finds nothing.
        return request.keywords.Any([&](const String& word) { return word.Length() > 3 && words.Contains(word); });
      });
    },
    Access::Anyone);

const Handler<PlxAddCommentSvc> kAddComment([](Call& call, auto& request, auto&) {
  auto& comments = call.My<Correspondence>().comments;
  comments.Add(request.comment);
  // New comments go to the end, so the oldest are at the front: with 51 comments, the first one is
  // removed.
  if (comments.Count() > Correspondence::kMostComments)
    comments.RemoveRange(0, comments.Count() - Correspondence::kMostComments);
});

const Handler<PlxGetAnnouncementsSvc> kGetAnnouncements([](Call& call, auto& request, auto& answer) {
  const auto& read = call.My<Correspondence>().readAnnouncements;
  answer.announcements = call.GetCatalogue().All(kAnnouncements).Where([&](const Ref<PlxAnnouncement>& each) {
    // A mark is a pair of the announcement's id and the survey answer; its presence alone means
    // read.
    const bool wasRead = read.Any([&](const Ref<PlxOIDIntPair>& pair) { return pair->a == each->oid; });
    // The requested type is a prefix, so "Log" would also match "Login". An announcement with
    // `repeat` is sent even after it was read.
    return each->type->typeName.View().starts_with(request.type.View()) && (each->repeatRead || !wasRead);
  });
});

const Handler<PlxMarkAnnouncementReadSvc> kMarkRead([](Call& call, auto& request, auto&) {
  // Checked before anything is changed, so that no mark is stored for an announcement the
  // catalogue does not have.
  Require(call.GetCatalogue().Find(kAnnouncements, request.announcementID), PlxAC::NOT_FOUND);
  auto& read = call.My<Correspondence>().readAnnouncements;
  // Removing the old mark first keeps at most one for each announcement. A second survey answer
  // replaces the first, and when no new mark is added below, the announcement counts as unread
  // again.
  read.RemoveAll([&](const Ref<PlxOIDIntPair>& pair) { return pair->a == request.announcementID; });
  if (request.read) read.Add(New<PlxOIDIntPair>(request.announcementID, request.surveyAnswer));
});

}  // namespace

}  // namespace pelluna::sandbox
