/*
 * Drives asset loading from end to end: a test puts files in a temporary folder, a loopback server
 * delivers them, and the download manager turns them into templates, pictures or descriptors while
 * frames run. The two disk caches are also tested alone, for their size limit, expiry, background
 * writing and handling of odd ids. The fixture points the session at the server first, and each
 * test then spawns its own manager or cache. Two tests at the end need neither server nor fixture:
 * one for the queue that shares a request among its waiters, one for the cache whose entries
 * expire.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/ItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/assets/LxpTimeReleaseCache.h"
#include "client/shell/assets/RequestQueue.h"
#include "client/shell/assets/StandaloneCache.h"
#include "client/shell/assets/TextureBundle.h"
#include "client/shell/assets/WebPlayerCache.h"
#include "client/shell/utilities/WWWFileLoad.h"
#include "core/system/Files.h"
#include "core/system/TemporaryFolder.h"
#include "core/time/Clock.h"
#include "engine/assets/BundleFormat.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Profile.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxAssetContainer.h"
#include "sandbox/server/AssetHost.h"
#include "tests/engine/scene/support/Frames.h"
#include "tools/content/Yaml.h"

namespace pelluna {
namespace {

/// A folder served on the loopback address stands in for the asset server.
class Downloads : public testing::Test {
 protected:
  void SetUp() override { Spawn<SessionContext>()->SessionMgr()->SetAssetDeliveryURL(host.Address()); }

  // The id doubles as the file's path under the served folder, so an asset named here without
  // being served makes its request fail.
  static Ref<PlxAsset> Named(const std::string& id) {
    const auto asset = New<PlxAsset>();
    asset->cdnId = id;
    asset->resName = "Chair";
    return asset;
  }
  Ref<PlxAsset> Serve(const std::string& id, const std::string& text) {
    Files::WriteText(server.PathOf(id), text);
    return Named(id);
  }
  // The id names only the served file. The entry inside the bundle stays Chair.yaml, in line with
  // the resource name that Named gives, so one bundle can be served under several ids.
  Ref<PlxAsset> ServeChair(const std::string& id = "chair") {
    const Bytes chair = BundleFormat::PackValue(ParseYaml("{tag: Seat}", "Chair.yaml"));
    Files::WriteBytes(server.PathOf(id), BundleFormat::Pack({{"delivered/Chair.yaml", chair}}));
    return Named(id);
  }
  /// Runs frames until `done` holds, each once every download begun before it has had its answer, as in a journey:
  /// the frames run on a simulated clock, which a loopback answer that takes long under load would otherwise leave
  /// far behind, past the limit.
  static bool RunAnswered(const std::function<bool()>& done) {
    return RunUntil([&] {
      HttpRequest::FinishTransfers(std::chrono::seconds(20));
      return done();
    });
  }
  // False means rejected. A load that never settles also returns false, but the expectation inside
  // has then already failed the test, so EXPECT_FALSE(Loads(...)) cannot pass on a mere timeout.
  static bool Loads(const PromiseBase& load) {
    EXPECT_TRUE(RunAnswered([&] { return !load.IsPending(); }));
    return load.IsResolved();
  }

  // The folder must be declared before the host: members are initialised in order, and the host
  // takes the folder's path.
  TemporaryFolder server;
  sandbox::AssetHost host{server.Path(), 0};
  // Ten bytes against the limit of 25 used below: two copies fit, a third does not.
  const Bytes kTenBytes = Bytes(10, 7);
};

TEST_F(Downloads, ATemplateIsSharedAndCountedAndThenComesFromTheDisk) {
  Spawn<DownloadManager>();
  const auto chair = ServeChair();
  // Both requests are made before a frame runs, so the second meets the first still under way.
  // They share one template but count as two uses.
  const auto first = DownloadManager::LoadAsset<Template>(chair), second = DownloadManager::LoadAsset<Template>(chair);
  ASSERT_TRUE(Loads(first) && Loads(second));
  EXPECT_TRUE(first.Value() == second.Value());
  // Each load needs its own release: the count goes from 2 to 1, and the second release removes
  // the entry.
  DownloadManager::ReleaseResource("chair");
  EXPECT_EQ(DownloadManager::GetCachedObjects().At("chair").refCount, 1);
  DownloadManager::ReleaseResource("chair");
  EXPECT_TRUE(DownloadManager::GetCachedObjects().IsEmpty());

  // With the served file gone, only the copy kept on the disk can answer this load.
  Files::Delete(server.PathOf("chair"));
  EXPECT_TRUE(Loads(DownloadManager::LoadAsset<Template>(chair)));
}

// Pictures are decoded while the frames go on; what is delivered is as the bundle or the file holds it.
TEST_F(Downloads, PicturesComeWholeFromABundleAndFromAFile) {
  Spawn<DownloadManager>();
  const Bytes png = Picture(30, 20, {200, 100, 50, 255}).EncodePng();
  Files::WriteBytes(server.PathOf("picture"), BundleFormat::Pack({{"delivered/Chair.png", png}}));
  Files::WriteBytes(server.PathOf("file"), Picture(7, 5, {1, 2, 3, 255}).EncodePng());
  const auto fromBundle = DownloadManager::LoadAsset<TextureBundle>(Named("picture"));
  const auto fromFile = DownloadManager::LoadAsset<Texture>(Named("file"));
  ASSERT_TRUE(Loads(fromBundle) && Loads(fromFile));

  const Ref<Texture> texture = fromBundle.Value()->GetTexture();
  EXPECT_EQ(texture->Name(), "Chair");
  // The far corner of a 30 by 20 picture, so a picture cut short or with swapped sides would show
  // here.
  EXPECT_EQ(texture->ReadPixels().At(29, 19), (Color32{200, 100, 50, 255}));
  EXPECT_EQ(fromFile.Value()->Width(), 7);
  EXPECT_EQ(fromFile.Value()->ReadPixels().At(0, 4), (Color32{1, 2, 3, 255}));
  EXPECT_FALSE(PictureDecoding::TakeDecoded(png)) << "the delivery took what was decoded for it";

  // A damaged picture fails its request as before.
  Files::WriteBytes(server.PathOf("damaged"), Bytes(png.begin(), png.begin() + 40));
  // Forty bytes hold the PNG signature (8) and the header chunk (25), then only seven bytes of
  // what follows: the size can be read, the pixels cannot.
  EXPECT_FALSE(Loads(DownloadManager::LoadAsset<Texture>(Named("damaged"))));
}

TEST_F(Downloads, ADamagedCopyIsFetchedAgain) {
  Spawn<DownloadManager>();
  // These ten bytes are no bundle, yet they lie in the cache under the id about to be asked for.
  // The load succeeds only if the manager gives up that copy and goes to the server.
  DownloadManager::Cache()->AddToCache("chair", kTenBytes);
  EXPECT_TRUE(Loads(DownloadManager::LoadAsset<Template>(ServeChair())));
}

TEST_F(Downloads, FailuresRejectAndFreeTheId) {
  const auto manager = Spawn<DownloadManager>();
  // Three failures of different kinds: no asset at all, a delivered text that does not parse, and
  // a container with nothing in it.
  EXPECT_FALSE(Loads(DownloadManager::LoadAsset<Template>(nullptr)));
  EXPECT_FALSE(Loads(DownloadManager::LoadAsset<ItemDescriptor>(Serve("broken", "{oops"))));
  EXPECT_FALSE(Loads(DownloadManager::LoadDefaultPrefab(New<PlxAssetContainer>())));

  const float start = Time::Real();
  // One member of the group is served and one is absent: a single failure rejects the whole group.
  EXPECT_FALSE(Loads(DownloadManager::LoadAssetGroup<Template>({{PlxOID(1), {ServeChair(), Named("absent")}}})));
  // Five attempts have four pauses between them, hence at least four seconds.
  EXPECT_GE(Time::Real() - start, 4) << "a second passes between each of five attempts";
  RunFrames();
  EXPECT_TRUE(manager->ActiveDownloadUrls().IsEmpty());
}

TEST_F(Downloads, OnlyImmediateRequestsPassTheLimitAndCancellingRejects) {
  const auto manager = Spawn<DownloadManager>();
  std::vector<PromiseBase> loads;
  // Twelve requests meet a limit of ten downloads at a time, so two are left waiting. None of the
  // ids is served.
  for (int i = 0; i < 12; ++i) loads.push_back(DownloadManager::LoadAsset<Template>(Named(fmt::format("absent{}", i))));
  RunFrames(3);
  EXPECT_EQ(manager->ActiveDownloadUrls().Count(), 10);
  // The last argument marks the request as immediate: it is answered although absent ids hold the
  // ten places.
  const auto urgent = DownloadManager::LoadAsset<ItemDescriptor>(Serve("texts", R"({"ItemName": "Pie"})"), true);
  ASSERT_TRUE(Loads(urgent));
  EXPECT_EQ(urgent.Value()->ItemName, "Pie");

  DownloadManager::CancelDownloads();
  RunFrames(3);
  // The first request held one of the ten places and is rejected by the cancelling. The last was
  // among the two beyond the limit and is not.
  EXPECT_TRUE(loads.front().IsRejected());
  EXPECT_TRUE(loads.back().IsPending());
}

TEST_F(Downloads, AnOldManagerDoesNotTakeTheNewOneWithIt) {
  const auto old = Spawn<DownloadManager>(), newer = Spawn<DownloadManager>();
  // The newer manager is the current instance by now, so the end of the old one must not clear
  // what Instance returns.
  DestroyNow(old);
  EXPECT_TRUE(DownloadManager::Instance() == newer);
}

TEST_F(Downloads, AnUnusableCacheFolderOnlyCostsTheCaching) {
  // A plain file under the cache folder's name keeps the folder from being made. The load must
  // then do without a copy.
  Files::WriteText(Profile::DataFolder() + "/AppCache", "in the way");
  Spawn<DownloadManager>();
  EXPECT_TRUE(Loads(DownloadManager::LoadAsset<Template>(ServeChair())));
}

TEST_F(Downloads, NoDeliveryIdLeadsOutOfACache) {
  const std::vector<Ref<ICaching>> caches{New<WebPlayerCache>(true), New<StandaloneCache>(true)};
  for (const auto& cache : caches) {
    // These ids climb out of the folder, name a path from the root, take the names of the index
    // and its lock, or contain the space that parts id and number in an index line. Each must
    // still work as a key, so refusing to store it would fail too.
    for (const char* id : {"../escaped", "..", ".", "", "/a/b", "Index.txt", "Index.lock", "two words"}) {
      EXPECT_FALSE(cache->IsVersionCached(id)) << id;
      cache->AddToCache(id, kTenBytes);
      EXPECT_TRUE(cache->IsVersionCached(id)) << id;
    }
  }
  EXPECT_FALSE(Files::Exists(Profile::DataFolder() + "/escaped") || Files::Exists(Profile::CacheFolder() + "/escaped"));
}

// The address comes from the server, which must not make the client read its own files as assets.
TEST_F(Downloads, AServerCannotLeadDownloadsToLocalFiles) {
  Spawn<DownloadManager>();
  const Ref<PlxAsset> chair = ServeChair();
  // The same folder is offered as a file address, with its scheme in capitals, and as a bare path.
  // A check for the exact lower-case scheme alone would miss the last two.
  for (const std::string& address :
       {HttpRequest::FileAddress(server.Path()).Str() + "/", "FILE://" + server.Path() + "/", server.Path() + "/"}) {
    BaseController::GetSession()->SetAssetDeliveryURL(address);
    EXPECT_FALSE(Loads(DownloadManager::LoadAsset<Template>(chair))) << address;
  }
  // The same asset loads once the address is the server's again, so the address was what caused
  // the refusals, and they do not stick to the id.
  BaseController::GetSession()->SetAssetDeliveryURL(host.Address());
  EXPECT_TRUE(Loads(DownloadManager::LoadAsset<Template>(chair)));
}

// The bundle diagnostic makes what it loads at once, so it takes nothing but the game's own deliveries.
TEST_F(Downloads, TheBundleDiagnosticCopiesOnlyDeliveredBundles) {
  // The two fields are set by name through the component's type, right after it is added and
  // before a frame runs, so the loader finds them filled in when it starts.
  const auto make = [](const String& first, const String& second) {
    const Weak<WWWFileLoad> loader = SceneObject::Create("Diagnostic")->AddComponent<WWWFileLoad>();
    const auto set = [&](std::string_view name, const String& value) {
      loader->GetType().FindField(name)->Edit(loader.Get(), [&](void* field) { *static_cast<String*>(field) = value; });
    };
    set("fileUrl", first);
    set("fileUrl2", second);
    return loader;
  };
  // Counts root objects by the start of their names, so whatever either bundle puts into the scene
  // is included.
  const auto copies = [] {
    int count = 0;
    for (const auto& root : Scenes::AllRoots()) count += root->Name().View().starts_with("Chair");
    return count;
  };
  ServeChair("Chair-1f2e.bundle");
  ServeChair("Chair-3a4b.bundle");
  const Weak<WWWFileLoad> loader = make("Chair-1f2e.bundle", "Chair-3a4b.bundle");
  ASSERT_TRUE(RunAnswered([&] { return loader->IsLoaded(); }));
  loader->GetSecoundObj();
  EXPECT_EQ(copies(), 20);

  // Refused in turn: a file address, a full web address, a climbing path, a subfolder, a name
  // without the suffix and a suffix without a name.
  for (const String& address :
       {HttpRequest::FileAddress(server.PathOf("Chair-1f2e.bundle")), String(host.Address() + "x.bundle"),
        String("../Chair-1f2e.bundle"), String("sub/Chair-1f2e.bundle"), String("Chair-1f2e"), String(".bundle")}) {
    EXPECT_FALSE(WWWFileLoad::IsDeliveryId(address)) << address.View();
    // Copies from before would spoil the count of zero below. The frame that follows carries out
    // their removal before the next loader is made.
    for (const auto& root : Scenes::AllRoots()) {
      if (root->Name().View().starts_with("Chair")) Destroy(root);
    }
    RunFrames(1);
    const Weak<WWWFileLoad> refused = make(address, address);
    RunSeconds(0.2f);
    EXPECT_FALSE(refused->IsLoaded()) << address.View();
    refused->GetSecoundObj();
    EXPECT_EQ(copies(), 0) << address.View();
  }
}

TEST_F(Downloads, AFullCacheDropsItsOldestCopy) {
  // Copies a and b take 20 of 25 bytes. With c it would be 30, so a, the oldest, goes and 20
  // remain.
  const auto cache = New<WebPlayerCache>(true, 25);
  for (const char* id : {"a", "b", "c"}) cache->AddToCache(id, kTenBytes);
  EXPECT_FALSE(cache->IsVersionCached("a"));
  EXPECT_TRUE(cache->IsVersionCached("b") && cache->IsVersionCached("c"));
}

// Copies go to the disk off the frame that gives them, yet each counts as held at once: the next request reads it, and
// a removal or a clearing is not undone by a writing that comes after it.
TEST_F(Downloads, ACopyIsHeldFromTheMomentItIsGiven) {
  Ref<WebPlayerCache> cache = New<WebPlayerCache>(true);
  const std::string folder = Profile::DataFolder() + "/AppCache";
  // Each copy is a mebibyte filled with its own number, so a file that is incomplete or holds
  // another copy's bytes compares unequal.
  const auto copy = [](int number) { return Bytes(size_t{1} << 20, static_cast<uint8_t>(number)); };
  for (int number = 0; number < 16; ++number) cache->AddToCache(fmt::format("copy{}", number), copy(number));
  // The odd copies are removed without waiting, so some of their writes may still be queued or
  // running.
  for (int number = 1; number < 16; number += 2) cache->RemoveFromCache(fmt::format("copy{}", number));
  for (int number = 0; number < 16; ++number) {
    const std::string id = fmt::format("copy{}", number);
    EXPECT_EQ(cache->IsVersionCached(id), number % 2 == 0) << id;
    if (number % 2 != 0) continue;
    // The request must point at a local file, and that file must be whole by the time the call
    // returns, since it is read straight afterwards.
    const Ref<HttpRequest> read = cache->LoadFromCacheOrDownload(id, AssetType::Of<Bundle>(), 0, false);
    EXPECT_TRUE(read->Address().View().starts_with("file://")) << id;
    EXPECT_EQ(Files::ReadBytes(Files::Join(folder, id)), copy(number)) << id;
  }
  cache->AwaitWrites();
  // Asked again once the disk is at rest, because a late write could have brought a removed copy
  // back. Only the even numbers from 0 to 14 may remain, which makes eight files.
  for (int number = 1; number < 16; number += 2) EXPECT_FALSE(cache->IsVersionCached(fmt::format("copy{}", number)));
  EXPECT_EQ(Files::FilesIn(folder).size(), 8u) << "no draft is left behind";

  for (int number = 16; number < 24; ++number) cache->AddToCache(fmt::format("copy{}", number), copy(number));
  cache->ClearCache();
  cache->AwaitWrites();
  EXPECT_TRUE(Files::FilesIn(folder).empty());

  // A cache that goes finishes its writing first.
  cache->AddToCache("last", copy(1));
  // This drops the only reference, so the cache is destroyed here. The file is read at once, with
  // no call to AwaitWrites in between.
  cache = nullptr;
  EXPECT_EQ(Files::ReadBytes(Files::Join(folder, "last")), copy(1));
}

// The room that a copy takes is given back when its writing fails or when it is removed, so that the cache does not
// make room, and wait for the disk to do it, before it is full.
TEST_F(Downloads, ACopyThatIsNotOnTheDiskTakesUpNoRoom) {
  const auto cache = New<WebPlayerCache>(true, 25);
  const std::string folder = Profile::DataFolder() + "/AppCache";
  // The folder is swapped for a plain file after the cache has been made, so it is the later write
  // that fails, not the setting up.
  Files::DeleteFolder(folder);
  Files::WriteBytes(folder, kTenBytes);
  cache->AddToCache("lost", kTenBytes);
  cache->AwaitWrites();
  EXPECT_FALSE(cache->IsVersionCached("lost"));
  EXPECT_EQ(cache->SpaceOccupied(), 0);

  Files::Delete(folder);
  Files::CreateFolder(folder);
  for (const char* id : {"a", "b"}) cache->AddToCache(id, kTenBytes);
  EXPECT_EQ(cache->SpaceOccupied(), 20);
  // With a removed, 10 bytes are counted and c brings them to 20, within the limit of 25. Were a
  // still counted, c would make it 30 and b would be dropped needlessly.
  cache->RemoveFromCache("a");
  EXPECT_EQ(cache->SpaceOccupied(), 10);
  cache->AddToCache("c", kTenBytes);
  EXPECT_EQ(cache->SpaceOccupied(), 20);
  EXPECT_TRUE(cache->IsVersionCached("b") && cache->IsVersionCached("c"));
}

// Another window on the profile writes each copy under a draft's name first, and a busy machine may keep it there for a
// while: making room takes away neither it nor room for it. A draft that a killed window left expires as a copy does.
TEST_F(Downloads, AFullCacheLeavesTheDraftOfAnotherWindowAlone) {
  const auto cache = New<WebPlayerCache>(true, 25);
  const std::string folder = Profile::DataFolder() + "/AppCache";
  // Writes ten bytes under the given name and moves the file's time back by the age, which may be
  // in hours or in days.
  const auto draft = [&](const char* name, auto age) {
    const std::string path = Files::Join(folder, name);
    Files::WriteBytes(path, kTenBytes);
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
    return path;
  };
  const std::string writing = draft(".draft-1-0", std::chrono::hours(1));
  const std::string left = draft(".draft-1-1", std::chrono::days(WebPlayerCache::kExpiryDays + 1));
  // The live draft's ten bytes are not counted: a goes to make room for c, and b and c stay. If
  // they were counted, b would have to go as well.
  for (const char* id : {"a", "b", "c"}) cache->AddToCache(id, kTenBytes);
  EXPECT_TRUE(Files::Exists(writing));
  EXPECT_FALSE(Files::Exists(left));
  EXPECT_FALSE(cache->IsVersionCached("a"));
  EXPECT_TRUE(cache->IsVersionCached("b") && cache->IsVersionCached("c"));
}

TEST_F(Downloads, TheIndexedCacheExpiresCopiesAndDistrustsWrongSizes) {
  ManualClock clock;
  // Each temporary cache stands for one run of the program and is gone at the end of its
  // statement, so the next one knows only what was left on the disk.
  New<StandaloneCache>(true)->AddToCache("old", kTenBytes);
  clock.Advance(TimeSpan::FromDays(2));
  New<StandaloneCache>(true)->AddToCache("recent", kTenBytes);
  clock.Advance(TimeSpan::FromDays(29));
  // Day 31: this run still measures age up to the run before it, on day 2, when the old copy was
  // two days old.
  EXPECT_TRUE(New<StandaloneCache>(true)->IsVersionCached("old")) << "counted up to the run before";

  const auto cache = New<StandaloneCache>(true);
  // The run before is now the one of day 31. The old copy counts as 31 days old and goes, while
  // the recent one, at 29 days, stays.
  EXPECT_FALSE(cache->IsVersionCached("old"));
  cache->LoadFromCacheOrDownload("recent", {}, 0, false);
  EXPECT_TRUE(cache->IsVersionCached("recent"));
  // A size of zero, as above, leaves the copy alone. Eleven does not match the ten bytes held, so
  // the copy is dropped.
  cache->LoadFromCacheOrDownload("recent", {}, 11, false);
  EXPECT_FALSE(cache->IsVersionCached("recent"));
}

// A damaged index loses at most its damaged lines: the cache goes on keeping copies.
TEST_F(Downloads, TheIndexedCacheOutlivesADamagedIndex) {
  New<StandaloneCache>(true)->AddToCache("kept", kTenBytes);
  const std::string index = Profile::CacheFolder() + "/Cache/Index.txt";
  const std::string good = Files::ReadText(index);
  // Each text follows the good line and mostly repeats its id with a bad number: negative, too
  // large, at the very end of the time range, or absent. The last one is a line cut in half.
  const std::string damaged[] = {
      "kept -1\n",   "kept 9223372036854775807\n",    fmt::format("kept {}\n", DateTime::kMaxTicks),
      "kept\n\n \n", good.substr(0, good.size() / 2),
  };
  for (const std::string& text : damaged) {
    Files::WriteText(index, good + text);
    const auto cache = New<StandaloneCache>(true);
    EXPECT_TRUE(cache->IsVersionCached("kept")) << text;
    cache->AddToCache("added", kTenBytes);
    EXPECT_TRUE(cache->IsVersionCached("added")) << text;
    // Taken out again so that the next round has to add it anew.
    cache->RemoveFromCache("added");
  }
}

TEST(RequestQueue, RunsAKeyOnceForAllWhoWait) {
  RequestQueue<int, int> queue;
  int runs = 0;
  // The context runs once for each key that is not already under way: for 1 and for 2, but not for
  // the second request of 1.
  queue.SetExecutionContext({kNoOwner, [&] { ++runs; }});
  const auto first = queue.AddRequest(1), second = queue.AddRequest(1), other = queue.AddRequest(2);
  queue.SetResponse(1, 42);
  EXPECT_EQ(first.Value() + second.Value(), 84);
  EXPECT_TRUE(other.IsPending());
  // The response has closed key 1, so asking again starts a third run instead of returning the old
  // answer.
  queue.AddRequest(1);
  EXPECT_EQ(runs, 3);
}

TEST(LxpTimeReleaseCache, PurgesWhatHasExpiredAndNeedsTheLock) {
  ManualClock clock;
  LxpTimeReleaseCache cache;
  cache.AquireBatchLock();
  cache.AddOrUpdate("lasting", 1);
  cache.AddOrUpdate("fixed", 2, Clock::Now().AddSeconds(10));
  cache.AddOrUpdate("sliding", 3, TimeSpan::FromSeconds(10));
  // The batch lock belongs to the thread that took it, so another thread's read throws even while
  // the lock is held.
  std::thread([&] { EXPECT_THROW(cache.Get("lasting"), InvalidOperationError); }).join();
  clock.AdvanceSeconds(8);
  // Reading at 8 seconds moves the sliding entry's end from 10 to 18. The fixed one still ends at
  // 10.
  EXPECT_EQ(std::any_cast<int>(cache.Get("sliding")) + std::any_cast<int>(cache.Get("fixed")), 5);
  cache.ReleaseBatchLock();

  // Purging as of second 13 removes the fixed entry only. Purging as of second 18 then takes the
  // sliding one at the very moment it ends, and the entry without an expiry outlives both.
  cache.RunPurge(Clock::Now().AddSeconds(5));
  EXPECT_TRUE(!cache.ContainsKey("fixed") && cache.ContainsKey("sliding"));
  cache.RunPurge(Clock::Now().AddSeconds(10));
  EXPECT_TRUE(!cache.ContainsKey("sliding") && cache.ContainsKey("lasting"));
}

}  // namespace
}  // namespace pelluna
