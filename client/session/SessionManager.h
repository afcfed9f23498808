#pragma once

#include <deque>
#include <functional>

#include <optional>

#include "core/collections/List.h"
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"
#include "core/object/Event.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "engine/scene/Component.h"
#include "protocol/model/PlxOID.h"
#include "protocol/session/ISessionManager.h"
#include "protocol/session/SessionHandlers.h"

namespace pelluna {

struct PlatformSettings;
class PlxClientNotify;
struct PlxEnterBuildingSvcResponse;
struct PlxInitLocationSvcResponse;
struct PlxLoginSvcResponse;
struct PlxOIDIntPair;
class PlxParentAccount;
class PlxPlayer;
class PlxPlayerHome;
class PlxPlayerInfoTO;
class PlxITransport;
class PlxSession;
struct PlxServiceRequest;
class PlxTier;
class PlxZoneInstance;
struct STTSettings;
enum class ServiceClass;

/// Owns the sessions to the two servers, routes calls to them, and posts their pushes on the bus. It also keeps the
/// login's answer and where the player is.
class SessionManager : public Component, public ISessionManager {
 public:
  static constexpr int kMaxVisibility = 35;

  /// Why a change of place failed.
  enum class Error {
    CANNOT_REACH_LOCATION,
    INVALID_POSITION,
    SERVER_REFUSED_CONNECTION,
    INIT_LOCATION_FAILED,
    SYNC_LOGIN_FAILED,
    SYNC_LOGOUT_FAILED,
    NO_HANDLE,
    DEFAULT_LOCATION_ERROR
  };

  /// Holds exactly one of the three.
  struct LocationResult {
    Ref<PlxZoneInstance> zone;
    Ref<PlxPlayerHome> home;
    std::optional<Error> error;
  };
  using LocationCallback = CallbackDelegate<LocationResult>;

  /// The pets that go into a building, and where each will stand.
  struct Arrivals {
    List<PlxOID> petIds;
    List<Vector3> positions;
    List<Quaternion> rotations;
    List<Ref<PlxOIDIntPair>> parentOrdinalPairs;
  };

  // What the screens remember for the length of a session.
  bool freshLogin = true;  ///< Until the first landing at home.
  bool greetingGiven = false;
  bool isNewPlayer = false;
  bool isTradingPaused = false;
  bool isVoiceControlInstructionsShown = false;
  bool isKindleGalaInstructionsShown = false;
  bool hasGivenFeedback = false;
  bool announcementsAreDone = false;
  bool babyJustBred = false;  ///< Cleared by the screen that reacts to it.
  String lastSceneName;
  String password;  ///< For finalising a new account. Never stored.
  Ref<PlxParentAccount> parentAccount;

  // A session is disconnected once it has given up; while it is lost, it is still trying.
  Event<Ref<PlxSession>> OnUserServerDisconnected;
  Event<Ref<PlxSession>> OnUserServerConnectionLost;
  Event<> OnUserServerConnectionRestored;
  Event<> OnSyncServerDisconnected;
  Event<> OnSyncServerConnectionLost;
  Event<> OnSyncServerConnectionRestored;

  /// Gives each new session its connection: a WebSocket, unless this is set.
  std::function<Ref<PlxITransport>()> makeTransport;
  /// The same for the sessions of every manager that does not set its own, such as for a driver that plays the game
  /// frame by frame.
  static inline std::function<Ref<PlxITransport>()> makeEveryTransport;

  // Both are none before login.
  Ref<PlxPlayer> Player() const;
  Ref<PlxPlayerInfoTO> PlayerInfoTO() const;
  void SetSessionStatus(Ref<PlxLoginSvcResponse> response);
  void SetSessionStatus(Ref<PlxPlayerInfoTO> playerInfo);
  /// Whether a player or a parent is signed in.
  bool IsAuthenticated() const { return Player() || parentAccount; }
  /// The login's address wins over one that was set.
  String AssetDeliveryURL() const;
  void SetAssetDeliveryURL(String url) { assetDeliveryUrl = std::move(url); }

  // These throw before login.
  std::optional<DateTime> LoginServerTime() const;
  bool IsChatAllowed() const;
  bool IsChatBlockedByParent() const;
  String Username() const;
  void SetUsername(String name);
  String Greeting() const;
  void SetGreeting(String greeting);
  String GetWorldName() const;
  void SetWorldName(String name);
  int GetWorldNameSequence() const;

  /// None until the tiers have arrived, and for a tier that the server does not list.
  const Ref<PlxTier>& GetCurrentTier() const { return currentTier; }
  void SetCurrentTier(const Ref<PlxTier>& tier, std::optional<DateTime> expiry);

  /// Whether keyboard assistance is on.
  bool TksEnabled() const { return tksEnabled; }
  void SetTksSettings(const Ref<PlatformSettings>& settings) { tksEnabled = GetSettings(settings); }
  /// Whether speech to text is on.
  bool SttEnabled() const { return sttEnabled; }
  const Ref<STTSettings>& SttSettings() const { return sttSettings; }
  void SetSTTSettings(const Ref<STTSettings>& settings);
  /// Whether the settings switch their feature on for this platform.
  static bool GetSettings(const Ref<PlatformSettings>& settings);

  /// Resolves when the connection is open, and is rejected when the session gives up or is closed before that.
  Promise<> CreateUserServerSession(const String& host, int port);
  /// Closes both sessions. Calls that are under way are rejected.
  void CloseUserServerSession();
  void CloseSyncServerSession();
  // A session that is still opening counts as open.
  bool IsUserServerOpen() const;
  bool IsSyncServerOpen() const;

  /// Without a session of that class the call is dropped, and with it the context's deferred, which rejects.
  virtual void ServiceCall(int messageType, ServiceClass serviceClass, const Ref<PlxServiceRequest>& request,
                           const SessionResponseHandler& handler, const SessionErrorHandler& errorHandler,
                           const ViewContext& viewContext);
  virtual void NotificationCall(ServiceClass serviceClass, const Ref<PlxRequestMessage>& request);
  void QueueNotify(const Ref<PlxClientNotify>& notify) override { clientNotifyQueue.push_back(notify); }

  /// Drives both sessions, then posts their pushes for as long as a frame can spare.
  void UpdateSession();
  /// The session to that server; none before it opens and after it closes.
  Ref<PlxSession> SessionOf(ServiceClass serviceClass) const;
  /// Pushes that have arrived and are not yet posted, which a later frame does.
  size_t PushesToPost() const { return clientNotifyQueue.size(); }

  // Places, in SessionLocation.cpp.

  /// Goes to a zone, or to the home of the player with that id, and signs in to its sync server. The callback always
  /// runs, and at once when the player is there already.
  void EnterZone(PlxOID id, const LocationCallback& callback);
  /// Goes into a building of the current place, unless the player is in it.
  void SetCurrentLocation(PlxOID building, const Arrivals& arrivals, const LocationCallback& callback);
  /// Always asks the server. A refusal rejects with an Error.
  Promise<Ref<PlxEnterBuildingSvcResponse>> EnterBuilding(PlxOID building, Arrivals arrivals);
  void ExitBuilding() { currentLocation = nullptr; }
  /// Sets how many other players the sync server shows. It resolves even when the limit stays as it was.
  Promise<> SetMaxVisibility(int count);
  /// Rejected without a sync session.
  Promise<> SyncLogout();

  /// The zone instance, or in a home its owner.
  PlxOID CurrentZoneInstanceId() const;
  /// None outside a zone.
  PlxOID CurrentZoneTemplateId() const;
  bool IAmHome() const;
  /// None outside a home.
  const Ref<PlxPlayerHome>& CurrentHome() const { return currentHome; }
  /// The building that the player is in; none outside.
  PlxOID CurrentLocation() const { return currentLocation; }
  void SetCurrentLocation(PlxOID building) { currentLocation = building; }
  /// The zone or home that the player came from; none in the first place after login.
  PlxOID PreviousLocation() const { return previousLocation; }
  void SetPreviousLocation(PlxOID place) { previousLocation = place; }
  /// The building that is being entered.
  PlxOID PendingLocation() const { return pendingLocation; }
  void SetPendingLocation(PlxOID building) { pendingLocation = building; }

  void OnDestroy() override;

 protected:
  Ref<PlxPlayerHome> currentHome;

 private:
  struct SyncServer {
    String host;
    int port = 0;
    String token;
    bool isSignedIn = false;
  };

  Promise<> OpenSession(Ref<PlxSession>& slot, const String& host, int port);
  void SessionDisconnectedHandler(Ref<PlxSession> session);
  void SessionConnectionLostHandler(Ref<PlxSession> session);
  void SessionConnectionRestoredHandler(Ref<PlxSession> session);
  void SupplyReLogin(Ref<PlxSession> session, Ref<PlxRequestMessage>* message);
  void HandleNotifyQueue();

  LocationResult CurrentPlace() const;
  bool IsIn(PlxOID place) const;
  List<PlxOID> PetsFor(PlxOID place) const;
  Promise<> Travel(PlxOID place);
  void Arrive(const PlxInitLocationSvcResponse& location);
  Promise<> JoinSyncServer(SyncServer server);
  Promise<> GoInside(PlxOID building, Arrivals arrivals);
  Promise<Ref<PlxEnterBuildingSvcResponse>> AskToEnter(PlxOID building, const Arrivals& arrivals);
  void Report(const Promise<>& change, const LocationCallback& callback);

  Ref<PlxSession> userSession;
  Ref<PlxSession> syncSession;
  SyncServer syncServer;
  std::deque<Ref<PlxClientNotify>> clientNotifyQueue;

  Ref<PlxLoginSvcResponse> loginResponse;
  String assetDeliveryUrl;
  Ref<PlxTier> currentTier;
  Ref<STTSettings> sttSettings;
  bool tksEnabled = false;
  bool sttEnabled = false;

  Ref<PlxZoneInstance> currentZone;
  PlxOID currentLocation;
  PlxOID previousLocation;
  PlxOID pendingLocation;
  int currentVisibility = kMaxVisibility;
};

}  // namespace pelluna
