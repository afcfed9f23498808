#pragma once

#include <optional>

#include "core/async/Promise.h"
#include "core/text/Enum.h"
#include "core/time/DateTime.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class AudioSource;
class AuthenticationServices;
class Button;
class InputField;
class PlxPlayer;
class ServerSelection;
class Template;
class TimelinePlayer;

/// The login panel: the way from the title screen into the game. Its work is in three files:
///
/// - LoginScreen.cpp prepares the screen over a short-lived probe connection,
/// - Login.cpp signs a player in, or registers a guest,
/// - LoginStartUp.cpp builds the running game on the session root.
class Login : public BaseController {
 public:
  enum class RevisionCondition { Allowed, AllowedButNotify, NotifyAndExit };

  static constexpr const char* kSessionRootName = "SessionContextParent";
  static constexpr const char* kProbeName = "TempSession";

  static void Describe(Type<Login>& type);

  // The panel

  /// Derives the login type from what the device remembers.
  void SetupLoginType();
  /// The same, after which the screen is prepared anew.
  void RefreshLoginLook();
  /// Shows the controls of the current login type.
  void SelectLoginPanel(bool enable);
  int LoginType() const { return loginType; }

  void OnClickLogin();
  void OnDefaultLogin();
  void OnQuorLogin();
  void OnClickImNew();
  void LoadParentsArea();

  // Sessions

  /// Makes the session root and connects it. Gives none when there is a root already.
  Promise<Weak<SessionManager>> CreateSession();
  Promise<Weak<SessionContext>> CreateTempSession();
  void CloseSession(Weak<SessionContext> context);

  /// Restores a device account on this device.
  Promise<> GetRecoveryName(String recoveryKey);

  /// `clientVersion` is the newest revision and whether it is mandatory: "18342.true".
  static RevisionCondition ResolveClientRevision(const String& clientVersion, int ownRevision);
  static String GetTitle(int code);
  static String GetErrorMessage(int code);

  /// The last stage of the start-up.
  void OnLoginAnimationComplete(bool useTutorial);
  /// The end of the login timeline, which asks for the last stage as soon as the tutorials are known.
  void OnLoginTimelineEnded();

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  static constexpr const char* kLoadFailure = "We could not load your game. Please try again.";

  // LoginScreen.cpp
  void OnDropdownValueChange();
  Promise<> PrepareScreen(int attempt);
  Promise<> CheckRevision(Weak<SessionContext> probe);
  /// True when the player chose an update that was optional.
  Promise<bool> DisplayRedirectMessage(bool exit);
  Promise<> GetSiteFrame(Weak<SessionContext> probe);
  Promise<> LoadAds(Weak<SessionContext> probe);
  void PrepareLoginFields();
  void LeaveForUpdate();
  Promise<> DestroySceneObject(String name);

  // Login.cpp
  Weak<SessionContext> AddSessionObject(const String& name);
  Promise<> SignIn(String userName, String userPassword);
  void LoginSvc(const String& userName, const String& userPassword, int type);
  Promise<> OnLoginFailure(int code);
  Promise<> AskForNewPassword();
  /// The credentials are those of an older-edition account, if any.
  void NewPlayer(int type, const String& userName, const String& userPassword);
  Promise<> RegisterGuest(String userName, String userPassword);
  Promise<> SignSvc(Weak<SessionManager> manager);
  /// Ends an attempt, so that the player can make another.
  Promise<> ReturnToPanel();

  // LoginStartUp.cpp
  Promise<> OnLoginSuccess(Ref<PlxPlayer> player);
  void AddGameServices(const Ref<PlxPlayer>& player);
  void CheckDodirNotice();
  void OnDodirActionAck();
  Promise<> WelcomePlayer(Ref<PlxPlayer> player);
  Routine WaitForTutorialInitialization();

  Weak<Button> newButton;
  Weak<Button> loginButton;
  Weak<Button> parentsAreaButton;
  Weak<InputField> username;
  Weak<InputField> password;
  Weak<TimelinePlayer> animationSequence;
  Ref<Template> audioMixer;
  Weak<ServerSelection> serverSelection;
  Weak<SceneObject> changePasswordPanel;
  Weak<AudioSource> loginSuccessSound;
  Weak<AudioSource> loginFailSound;
  Weak<SceneObject> parentAreaGroup;
  Weak<Button> defaultLoginButton;
  Weak<Button> quorLoginButton;
  Weak<SceneObject> heirloomPlayers;
  /// The game's store page, if it is not the one that Browser knows.
  String updateUrl;

  /// The session root or probe that was made last.
  Weak<SessionContext> sessionContext;
  int loginType = 0;
  /// The birth date for a guest's registration.
  std::optional<DateTime> datetime;
  /// Counts the preparations, so that one which was overtaken can tell.
  int preparation = 0;
  /// The art and promotions that the selected server sent.
  std::vector<Weak<SceneObject>> decorations;
  /// Once the list of tutorials has loaded: whether the player has one to do.
  std::optional<bool> tutorialsLoaded;
};

}  // namespace pelluna
