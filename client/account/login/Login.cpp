/*
 * Signs a player in with a remembered or typed account, or registers a guest under a generated
 * name and password. Both ways disable the panel, let CreateSession build and connect a session
 * root, and end in LoginSvc, whose outcome comes back through OnLoginSuccess or OnLoginFailure. A
 * failed attempt passes through ReturnToPanel, which destroys the root, since CreateSession gives
 * none while one stands. The steps share sessionContext, the root or probe made last, and
 * loginType, which decides both the visible controls and the kind of login.
 */
#include "client/account/login/Login.h"

#include "client/account/login/PasswordChangePanel.h"
#include "client/account/login/RememberedLogin.h"
#include "client/account/login/SystemConfirmBirthMessageController.h"
#include "client/account/start/ReadRevision.h"
#include "client/account/start/ServerSelection.h"
#include "client/services/account/PublicServices.h"
#include "client/services/pets/ShowcaseServices.h"
#include "client/services/reference/CMSServices.h"
#include "client/session/AnalyticsUtility.h"
#include "client/session/AuthenticationServices.h"
#include "client/session/DevicePassword.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/TemplateCacheService.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/connection/OnSessionDisconnect.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/followers/SafeAreaController.h"
#include "client/shell/outside/DeepLinking.h"
#include "client/shell/sound/MusicController.h"
#include "core/crypto/SecureRandom.h"
#include "core/data/Encoding.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/platform/StoredSettings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/Pointers.h"
#include "protocol/messages/PlxUserAC.h"
#include "protocol/model/RootConst.h"
#include "world/homes/property/HomeSettings.h"

namespace pelluna {
namespace {

using Messages = SystemMessageManager;

// SignSvc encodes these bytes as hex, two characters each, so 16 bytes make a password of 32
// characters.
constexpr size_t kGuestPasswordBytes = 16;

void HideSpeechBubbles() { Destroy(SceneObject::Find("PetTalking")); }

}  // namespace

PELLUNA_COMPONENT(Login);

void Login::Describe(Type<Login>& type) {
  using Self = Login;
  type.Field("newButton", &Self::newButton).Field("loginButton", &Self::loginButton);
  type.Field("parentsAreaButton", &Self::parentsAreaButton);
  type.Field("username", &Self::username).Field("password", &Self::password);
  type.Field("animationSequence", &Self::animationSequence).Field("audioMixer", &Self::audioMixer);
  type.Field("serverSelection", &Self::serverSelection).Field("changePasswordPanel", &Self::changePasswordPanel);
  type.Field("loginSuccessSound", &Self::loginSuccessSound).Field("loginFailSound", &Self::loginFailSound);
  type.Field("parentAreaGroup", &Self::parentAreaGroup).Field("heirloomPlayers", &Self::heirloomPlayers);
  type.Field("defaultLoginButton", &Self::defaultLoginButton).Field("quorLoginButton", &Self::quorLoginButton);
  type.Field("updateUrl", &Self::updateUrl);
  type.Operation("OnClickLogin", &Self::OnClickLogin).Operation("OnDefaultLogin", &Self::OnDefaultLogin);
  type.Operation("OnQuorLogin", &Self::OnQuorLogin).Operation("OnClickImNew", &Self::OnClickImNew);
  type.Operation("LoadParentsArea", &Self::LoadParentsArea);
  type.Operation("OnLoginAnimationComplete", &Self::OnLoginAnimationComplete);
  // This name is registered a second time, here for the method that takes no argument; the one
  // above takes a bool.
  type.Operation("OnLoginAnimationComplete", &Self::OnLoginTimelineEnded);
}

void Login::OnCreate() {
  // loginType still has its initial 0 here, because SetupLoginType runs last;
  // OnDropdownValueChange selects the controls again with the derived type.
  SelectLoginPanel(false);
  const int defaultQuality = RootConst::DefaultGraphicsQuality(Input::IsMobile());
  // A stored choice wins over the default for the kind of device. It is kept as a float, so the
  // cast cuts it to a whole level.
  Graphics::SetQualityLevel(
      static_cast<int>(StoredSettings::GetFloat("GraphicsQuality", static_cast<float>(defaultQuality))));
  // The mixer and the subscriber below outlive the scene, so a later visit to the login finds them
  // by name and makes no second one.
  if (!SceneObject::Find("AudioMixer")) {
    const auto mixer = Instantiate(audioMixer);
    mixer->KeepAcrossScenes();
    // Must be the name that the search above uses, or each visit would add another mixer.
    mixer->SetName("AudioMixer");
  }
  if (!SceneObject::Find("DeepLinkSubscriber")) {
    const auto subscriber = SceneObject::Create("DeepLinkSubscriber");
    subscriber->AddComponent<DeepLinking>();
    subscriber->KeepAcrossScenes();
  }
  // The parent object has to carry a Label, which is removed once found. Without it the game quits
  // when the message is closed, whichever way, as the callback ignores its argument.
  if (const auto qaOnly = Object()->Parent()->GetComponent<Label>()) {
    Destroy(qaOnly);
  } else {
    Messages::DoSystemMessage("Cannot continue", "Missing QA_ONLY text. ", "Okay", Messages::NEGATIVE_FEEBACK_BUTTON,
                              {this, [](bool) { World::RequestQuit(); }});
  }
  SetupLoginType();
}

// Enabling the object starts a new preparation of the screen; RefreshLoginLook relies on this.
void Login::OnEnable() { OnDropdownValueChange(); }

void Login::Start() {
  // A change of server takes the same way as OnEnable, so the screen is prepared again for the new
  // one.
  serverSelection->GetComponent<DropDown>()->onChanged.Add(this, &Login::OnDropdownValueChange);
  SceneObject::FindWithTag("UICamera")->AddComponent<SafeAreaController>();
}

// Return counts only for the typed login and while its button can be pressed, so the key cannot
// start a second attempt during one that disabled the panel.
void Login::Update() {
  // Tab belongs to the fields themselves.
  if (loginType != SessionContext::cLoginWithPrefsTraditional || !loginButton->IsInteractable()) return;
  if (!Input::KeyPressed(Key::Return) && !Input::KeyPressed(Key::KeypadEnter)) return;
  // Return presses the button as a tap would: not through the options' window or a message that lies over it.
  const PointerHit top = Pointers::TopHitAt(loginButton->GetComponent<UiRect>()->ScreenArea().Center());
  // The topmost hit may be a part within the button, so the test is for being inside it and not
  // for being the same object.
  if (top.object && top.object->IsInside(loginButton->Object())) OnClickLogin();
}

// Only the default type empties the fields. For other types they keep their text until
// PrepareLoginFields fills in what is remembered.
void Login::SetupLoginType() {
  loginType = RememberedLogin::LoginType();
  if (loginType != SessionContext::cDefaultLogin) return;
  username->SetText("");
  password->SetText("");
}

void Login::RefreshLoginLook() {
  // Switching the object off and on again makes OnEnable run. The type is derived in between, so
  // that the preparation already shows the controls that belong to it.
  Object()->SetActive(false);
  SetupLoginType();
  Object()->SetActive(true);
}

// The type decides what is visible; enable decides only whether it reacts. For a type that is none
// of the three below, the default button shows but stays disabled even with enable true, which is
// why ReturnToPanel first maps unfinished types back.
void Login::SelectLoginPanel(bool enable) {
  const bool named = loginType == SessionContext::cLoginWithPrefsTraditional;
  const bool fresh = loginType == SessionContext::cDefaultLogin;
  const bool device = loginType == SessionContext::cLoginWithPrefsUUID;

  for (const auto& part : {loginButton->Object(), heirloomPlayers, username->Object(), password->Object()})
    part->SetActive(named);
  // The selected server may refuse registrations, so this depends on more than the type and has to
  // be selected again when the server changes.
  newButton->Object()->SetActive(named && serverSelection->GetCurrentServer()->allowNewRegistrations);
  quorLoginButton->Object()->SetActive(fresh);
  defaultLoginButton->Object()->SetActive(!named);

  if (named) {
    loginButton->SetInteractable(enable);
    newButton->SetInteractable(enable);
  } else {
    quorLoginButton->SetInteractable(enable && fresh);
    defaultLoginButton->SetInteractable(enable && (fresh || device));
  }
  if (parentsAreaButton) parentsAreaButton->SetInteractable(enable);
  // The corner's other entries wait with it: a recovery key, say, needs a session of its own, which would take the
  // place of the one that is signing in.
  if (parentAreaGroup) {
    for (const auto& button : parentAreaGroup->FindAllInChildren<Button>(Inactive::Include))
      button->SetInteractable(enable);
  }
}

void Login::OnQuorLogin() {
  loginType = SessionContext::cLoginWithPrefsTraditional;
  // Comes before the focus because it activates the name field, which is hidden for the default
  // type.
  SelectLoginPanel(true);
  username->TakeFocus();
}

void Login::OnClickLogin() {
  // The trimmed text is written back to the fields because OnLoginFailure and AskForNewPassword
  // read them again later and must see the same credentials that were sent.
  username->SetText(Text::Trim(username->Text()));
  password->SetText(Text::Trim(password->Text()));
  HideSpeechBubbles();
  SignIn(username->Text(), password->Text());
}

void Login::OnDefaultLogin() {
  if (loginType == SessionContext::cLoginWithPrefsUUID) {
    // A device account has no typed password; the remembered name goes with the one from
    // DevicePassword.
    SignIn(RememberedLogin::UserName(), DevicePassword());
  } else {
    // The type is passed on unchanged. For the default type, SignSvc changes it once the
    // registration has succeeded.
    NewPlayer(loginType, nullptr, nullptr);
  }
}

void Login::OnClickImNew() { NewPlayer(SessionContext::cLoginWithPrefsTraditionalNotFinalized, nullptr, nullptr); }

void Login::LoadParentsArea() {
  Destroy(SceneObject::Find(kSessionRootName));
  NotBuiltYet("the parents' area");
}

// Shared by the root and the probe. It sets sessionContext before any connection is tried, so a
// caller can reach and close the object even when connecting fails; GetRecoveryName depends on
// that.
Weak<SessionContext> Login::AddSessionObject(const String& name) {
  const auto object = SceneObject::Create(name);
  sessionContext = object->AddComponent<SessionContext>();
  sessionContext->internalRevision = ReadRevision::GetInternalVesion();
  object->AddComponent<OnSessionDisconnect>();
  sessionContext->AddService<PublicServices>();
  return sessionContext;
}

// Runs up to its first wait as soon as it is called, by which time sessionContext already refers
// to the probe. Unlike the root, the probe is not kept across scenes and gets no authentication
// service.
Promise<Weak<SessionContext>> Login::CreateTempSession() {
  const Weak<SessionContext> probe = AddSessionObject(kProbeName);
  probe->Object()->AddComponent<DownloadManager>();
  co_await probe->ConnectToUserServer(serverSelection->GetCurrentServer());
  co_return probe;
}

Promise<Weak<SessionManager>> Login::CreateSession() {
  // The root's existence is what keeps attempts apart: a second call gets null, and SignIn and
  // RegisterGuest then do not log in.
  if (SceneObject::Find(kSessionRootName)) co_return nullptr;
  const Weak<SessionContext> root = AddSessionObject(kSessionRootName);
  root->Object()->KeepAcrossScenes();
  const auto authentication = root->AddService<AuthenticationServices>();
  // Attached before connecting, since LoginSvc returns nothing and its outcome arrives only
  // through these two events.
  authentication->OnLoginSucceeded.Add(this, [this](Ref<PlxPlayer> player) { OnLoginSuccess(player); });
  authentication->OnLoginFailed.Add(this, [this](int code) { OnLoginFailure(code); });
  root->SessionMgr()->lastSceneName = "Login";
  try {
    co_return co_await root->ConnectToUserServer(serverSelection->GetCurrentServer());
  } catch (const Rejected&) {
    // OnSessionDisconnect has told the player.
    if (root) ReturnToPanel();
    // Thrown on so that the waiting SignIn or RegisterGuest ends here and does not reach LoginSvc
    // with a root that is being removed.
    throw;
  }
}

void Login::CloseSession(Weak<SessionContext> context) {
  if (!context) return;
  // The manager is reached through the context, so the session is closed before the object that
  // holds it is destroyed.
  context->SessionMgr()->CloseUserServerSession();
  Destroy(context->Object());
}

Promise<> Login::ReturnToPanel() {
  // Waited for before the buttons react again, so that the next CreateSession does not find the
  // old root and give none.
  co_await DestroySceneObject(kSessionRootName);
  if (loginType == SessionContext::cLoginWithPrefsUUIDNotFinalized) {
    // The device account was not completed, so the fresh panel returns with both its choices.
    loginType = SessionContext::cDefaultLogin;
  } else if (loginType > SessionContext::cLoginWithPrefsTraditional) {
    // Types ranked above the typed login have no controls of their own in SelectLoginPanel, so
    // they fall back to the typed panel.
    loginType = SessionContext::cLoginWithPrefsTraditional;
  }
  SelectLoginPanel(true);
}

// The credentials are taken by value because they are used after the coroutine has been suspended
// for the connection.
Promise<> Login::SignIn(String userName, String userPassword) {
  SelectLoginPanel(false);
  if (co_await CreateSession()) LoginSvc(userName, userPassword, loginType);
}

// Needs the connected root in sessionContext. The type and the services are put in place before
// Login is called, so they are there when its outcome arrives.
void Login::LoginSvc(const String& userName, const String& userPassword, int type) {
  sessionContext->loginType = type;
  sessionContext->AddService<CMSServices>();
  sessionContext->AddService<ShowcaseServices>();
  sessionContext->AddService<TemplateCacheService>();
  sessionContext->Object()->GetOrAddComponent<MusicController>();
  sessionContext->GetService<AuthenticationServices>()->Login(userName, userPassword,
                                                              std::to_string(ReadRevision::GetInternalVesion()));
}

String Login::GetTitle(int code) { return code == PlxUserAC::SYSTEM_LOCKED ? "We're Updating!" : "Cannot login!"; }

// Any code but SYSTEM_LOCKED reads as wrong credentials, so OnLoginFailure handles the codes that
// need other words before it comes here.
String Login::GetErrorMessage(int code) {
  return code == PlxUserAC::SYSTEM_LOCKED ? "Pelluna is in maintenance mode. Please try again later."
                                          : "Wrong username or password!";
}

Promise<> Login::OnLoginFailure(int code) {
  // The failed root has to be gone first: the cases for a new password and for a missing
  // association both lead to CreateSession, which gives none while a root exists.
  co_await ReturnToPanel();
  if (loginFailSound) loginFailSound->Play();
  AnalyticsUtility::Login("Error", code);
  switch (code) {
    case PlxUserAC::SSO_UPDATE_PASSWORD: co_await AskForNewPassword(); break;
    case PlxUserAC::SSO_ASSOCIATION_NOT_FOUND:
      // The typed credentials go along through the birthday dialog to RegisterGuest, which stores
      // them in the new session context.
      NewPlayer(SessionContext::cLoginWithSSOCredentials, username->Text(), password->Text());
      break;
    case PlxUserAC::CLIENT_TOO_OLD:
      co_await DisplayRedirectMessage(true);
      LeaveForUpdate();
      break;
    // Without a code there is nothing to say about the password, so the player gets the general
    // loading message.
    case AuthenticationServices::kNoCode: Messages::Tell(GetTitle(code), kLoadFailure); break;
    default: Messages::Tell(GetTitle(code), GetErrorMessage(code)); Log::Warning("Cannot login! = {}", code);
  }
}

Promise<> Login::AskForNewPassword() {
  // ReturnToPanel has just enabled the buttons; they are disabled again because the password
  // change needs a session root of its own.
  SelectLoginPanel(false);
  co_await CreateSession();
  Messages::Tell("Cannot login!", "The password on your account needs to be updated.");
  changePasswordPanel->SetActive(true);
  const auto onDone = [this](Weak<SessionContext> context) {
    // This root must go as well, or the next attempt to sign in would get no session.
    CloseSession(context);
    SelectLoginPanel(true);
  };
  changePasswordPanel->GetComponent<PasswordChangePanel>()->Initialize(sessionContext, username->Text(),
                                                                       {this, onDone});
}

void Login::NewPlayer(int type, const String& userName, const String& userPassword) {
  // Either button goes on with the registration, with whatever date the dialog shows.
  const auto onClosed = [=, this](bool) {
    datetime = FindInScene<SystemConfirmBirthMessageController>()->InputDate();
    HideSpeechBubbles();
    // Called before the new type is set, so the controls of the current panel stay in view,
    // disabled, while the registration runs.
    SelectLoginPanel(false);
    loginType = type;
    RegisterGuest(userName, userPassword);
  };
  Messages::DoSystemMessage("", "Confirm Your Birthday", "Okay", Messages::NEGATIVE_FEEBACK_BUTTON, {this, onClosed},
                            Messages::kDefaultSkin, "UI/Controls/ConfirmBirthMsgMobile");
}

// The credentials can be stored only after CreateSession, because it makes the context that holds
// them.
Promise<> Login::RegisterGuest(String userName, String userPassword) {
  const Weak<SessionManager> manager = co_await CreateSession();
  if (loginType == SessionContext::cLoginWithSSOCredentials) {
    sessionContext->ssoUsername = userName;
    sessionContext->ssoPassword = userPassword;
  }
  if (!manager) co_return;
  sessionContext->GetEvent<RoomDisplayCountEvent>()->SetCurrentValue(2);
  sessionContext->GetEvent<CameraModeEvent>()->SetCurrentValue(0);
  co_await SignSvc(manager);
}

Promise<> Login::SignSvc(Weak<SessionManager> manager) {
  const String guestName = fmt::format("temp_{}", Clock::UtcNow().Ticks());
  const String guestPassword = Hex::Encode(SecureRandom::NextBytes(kGuestPasswordBytes));
  const Promise<PlxOID> registration = sessionContext->GetService<PublicServices>()->RegisterPlayer(
      guestName, guestPassword, nullptr, "", "rvl", datetime);
  // A failure here comes before any login, so OnLoginFailure does not run and this branch has to
  // bring the panel back itself. A reason without a code is reported as 0.
  if (!co_await registration.Succeeds()) {
    AnalyticsUtility::GenericError("registration_failed", registration.GetReason().Code().value_or(0));
    Messages::Tell("Oops!", "We could not create your account. Please try again.");
    co_return co_await ReturnToPanel();
  }
  AnalyticsUtility::RegistrationSucessful(registration.Value().ToLong());
  // Changed only after the registration succeeded. If the login that follows fails, ReturnToPanel
  // recognises this type and goes back to the default one.
  if (loginType == SessionContext::cDefaultLogin) loginType = SessionContext::cLoginWithPrefsUUIDNotFinalized;
  // The generated password is known only in this method, so the manager receives it before the
  // login starts.
  manager->password = guestPassword;
  LoginSvc(guestName, guestPassword, loginType);
}

Promise<> Login::GetRecoveryName(String recoveryKey) {
  const auto refuse = [] { Messages::DoSystemMessage("Recovery key!", "Your recovery key is invalid!", "Cancel"); };
  if (recoveryKey.IsEmpty()) co_return refuse();
  // A second session would take the place of one that is preparing the screen or signing in.
  if (sessionContext) co_return;
  // Started but not yet awaited, so that the next line can take hold of the probe. If connecting
  // fails, the catch block can then still close it.
  const Promise<Weak<SessionContext>> connection = CreateTempSession();
  const Weak<SessionContext> probe = sessionContext;
  try {
    co_await connection;
    const auto recovered = co_await probe->GetService<PublicServices>()->GetUserName(recoveryKey);
    CloseSession(probe);
    // The empty password replaces any remembered one, and RefreshLoginLook then derives the login
    // type from the recovered name.
    RememberedLogin::Remember(recovered, "");
    RefreshLoginLook();
  } catch (const Rejected&) {
    CloseSession(probe);
    // Only a refusal after the connection stood speaks against the key. If connecting itself
    // failed, the key was never checked and is not called invalid.
    if (connection.IsResolved()) refuse();
  }
}

}  // namespace pelluna
