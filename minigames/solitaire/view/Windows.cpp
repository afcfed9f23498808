/*
 * Runs the pop-up windows over the table, from the back key that closes them to the texts and
 * buttons of the result screen. Show makes a window's object, records it under a new id and hands
 * that id to the animator; Update then copies the animator's position onto the newest object.
 * Closing goes through the animator too: the object and its records go when it calls onDestroy
 * with the id. A result window is filled by Init and then Build, right after it is made.
 */
#include "minigames/solitaire/view/Windows.h"

#include "core/diagnostics/Error.h"
#include "engine/input/Input.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "minigames/solitaire/view/StageManager.h"

namespace pelluna::Solitaire {

PELLUNA_COMPONENT(BackScreen);
PELLUNA_COMPONENT(PopUpManager);
PELLUNA_COMPONENT(WinWindowsScreen);
PELLUNA_COMPONENT(ResultWindowScreen);
PELLUNA_COMPONENT(SplashScreen);

void BackScreen::Describe(Type<BackScreen>&) {}

// Acts when the key is released and looks for the stage only then, keeping it for later releases.
// While none is found the key does nothing, and the next release searches again.
void BackScreen::Update() {
  if (!Input::KeyReleased(Key::Escape)) return;
  if (!stageManager) stageManager = FindInScene<StageManager>();
  if (!stageManager) return;
  // The game stands in the world for the application: with no window recorded, the back key leaves it.
  if (windows.empty())
    stageManager->QuitGame();
  else if (const auto manager = stageManager->PopUps())
    manager->Close();
}

void BackScreen::RemoveWindow() {
  if (!windows.empty()) windows.erase(windows.begin());
}

void PopUpManager::Describe(Type<PopUpManager>& type) {
  using Self = PopUpManager;
  type.Field("holder", &Self::holder).Field("resultPref", &Self::resultPref).Field("winPref", &Self::winPref);
}

void PopUpManager::OnCreate() {
  backScreen = Object()->GetComponent<BackScreen>();
  if (!backScreen) backScreen = Object()->AddComponent<BackScreen>();
  // One template is enough to go on: with only winPref set, ShowResult gets a null window from
  // Show and returns.
  if (!resultPref && !winPref) throw InvalidOperationError("Asset can't found");
  windowSettings = {resultPref, winPref};
  // The name must go together with the object, since ShowWin and ShowResult refuse a window whose
  // name is still recorded. The object may be gone already, so its handle is tested before
  // Destroy.
  animator.onDestroy = [this](int id) {
    if (const auto found = windows.find(id); found != windows.end()) {
      if (found->second) Destroy(found->second);
      windows.erase(found);
    }
    names.erase(id);
  };
}

void PopUpManager::Close() {
  animator.CloseLastWindow();
  if (backScreen) backScreen->RemoveWindow();
}

void PopUpManager::Update() {
  animator.Step(Time::Delta());
  if (animator.Count() == 0) return;
  // Ids only grow and the map is ordered by them, so the last entry is the newest window. It alone
  // is moved; the older ones stay where they are.
  const auto top = windows.rbegin();
  if (top != windows.rend() && top->second) {
    const Vector2 place = animator.TopPosition();
    top->second->SetLocalPosition({place.x, place.y, 0});
  }
}

// Without a template it returns null, records nothing and drops the callback uncalled.
Weak<SceneObject> PopUpManager::Show(const Ref<Template>& origin, PopUpAnimator::Direction direction,
                                     std::function<void()> callback) {
  if (!origin) return nullptr;
  const Weak<SceneObject> object = Instantiate(origin, holder ? holder : Object());
  const int id = ++nextId;
  windows[id] = object;
  names[id] = origin->Name();
  animator.Show(id, direction, std::move(callback));
  const Vector2 start = PopUpAnimator::StartPosition(direction);
  // Until the next Update the window would otherwise stand at its template's own place.
  object->SetLocalPosition({start.x, start.y, 0});
  return object;
}

void PopUpManager::ShowWin(std::function<void()> callback) {
  // Windows are told apart by their template's name, which stays recorded until onDestroy erases
  // it. A call before then is ignored and its callback is dropped.
  for (const auto& [id, name] : names)
    if (windowSettings.WinPref && name == windowSettings.WinPref->Name()) return;
  Show(windowSettings.WinPref, PopUpAnimator::Direction::Central, std::move(callback));
}

void PopUpManager::ShowResult(const std::string& title, const std::vector<ResultTextLineData>& lines, bool isAwarded,
                              std::vector<ResultButtonData> buttons, bool isWin) {
  for (const auto& [id, name] : names)
    if (windowSettings.ResultPref && name == windowSettings.ResultPref->Name()) return;
  const Weak<SceneObject> window = Show(windowSettings.ResultPref, PopUpAnimator::Direction::FromLeft, nullptr);
  if (!window) return;
  // Init has to come before Build, which works from the data that Init stored. Inactive objects
  // are searched too, so a screen that is switched off in the template is still found.
  if (const auto screen = window->FindInChildren<ResultWindowScreen>(Inactive::Include)) {
    screen->Init(title, lines, isAwarded, std::move(buttons), isWin);
    screen->Build();
  }
}

void SplashScreen::Describe(Type<SplashScreen>&) {}

void SplashScreen::Update() {
  // Frame times add up until both waits, 0.5 s + 0.5 s, have passed; reaching exactly 1 s is
  // enough.
  if ((timer += Time::Delta()) >= kFirstWait + kSecondWait) Object()->SetActive(false);
}

void WinWindowsScreen::Describe(Type<WinWindowsScreen>& type) { type.Field("winEffect", &WinWindowsScreen::winEffect); }

void WinWindowsScreen::Start() {
  if (winEffect) winEffect->Play();
  isAnimating = true;
  timer = 0;
}

void WinWindowsScreen::Update() {
  // The timer grows inside the condition, and only while isAnimating holds. Clearing the flag
  // before closing makes the request once, though Update may still run while the window leaves.
  if (!isAnimating || (timer += Time::Delta()) < 4) return;
  isAnimating = false;
  if (const auto manager = FindInScene<PopUpManager>()) manager->Close();
}

void ResultWindowScreen::Describe(Type<ResultWindowScreen>& type) {
  using Self = ResultWindowScreen;
  type.Field("titleText", &Self::titleText).Field("currentScoreText", &Self::currentScoreText);
  type.Field("bestScoreText", &Self::bestScoreText).Field("currentTimeText", &Self::currentTimeText);
  type.Field("bestTimeText", &Self::bestTimeText).Field("currentMovesText", &Self::currentMovesText);
  type.Field("bestMovesText", &Self::bestMovesText).Field("buttonPref", &Self::buttonPref);
  type.Field("buttonsRT", &Self::buttonsRT).Field("winBannerObj", &Self::winBannerObj);
  type.Field("wheelObj", &Self::wheelObj).Field("loseBannerObj", &Self::loseBannerObj);
  type.Field("loseByTimeBannerObj", &Self::loseByTimeBannerObj);
}

void ResultWindowScreen::Init(const std::string& title, std::vector<ResultTextLineData> list, bool,
                              std::vector<ResultButtonData> buttonsData, bool won) {
  titleData = title;
  listData = std::move(list);
  buttonData = std::move(buttonsData);
  isTitle = !title.empty();
  isList = !listData.empty();
  isWin = won;
  // A win shows the win banner and the wheel and hides the lose-by-time banner; a loss does the
  // reverse. The plain lose banner is hidden either way.
  for (const auto& banner : {winBannerObj, wheelObj})
    if (banner) banner->SetActive(isWin);
  if (loseByTimeBannerObj) loseByTimeBannerObj->SetActive(!isWin);
  if (loseBannerObj) loseBannerObj->SetActive(false);
  Object()->SetLocalScale({0.7f, 0.7f, 1});
}

// An empty title leaves the label's text as the template has it.
void ResultWindowScreen::Build() {
  if (isTitle && titleText) titleText->SetText(String(titleData));
  const std::pair<Weak<Label>, Weak<Label>> rows[] = {
      {currentScoreText, bestScoreText}, {currentTimeText, bestTimeText}, {currentMovesText, bestMovesText}};
  // Lines are matched to rows by their order: score, time, moves. Two lines fill score and time
  // and leave the moves labels alone; a fourth line is ignored.
  for (size_t line = 0; line < listData.size() && line < std::size(rows); ++line) {
    if (rows[line].first) rows[line].first->SetText(String(listData[line].text1));
    if (rows[line].second) rows[line].second->SetText(String(listData[line].text2));
  }
  // Calling Build again renews the texts but adds no second set of buttons.
  if (!buttons.empty() || !buttonPref) return;
  for (const ResultButtonData& data : buttonData) {
    const Weak<SceneObject> button = Instantiate(buttonPref, buttonsRT ? buttonsRT : Object());
    button->SetLocalScale({1, 1, 1});
    if (const auto label = button->FindInChildren<Label>(Inactive::Include)) label->SetText(String(data.name));
    // The handler holds its own copy of the callback, so it does not depend on buttonData staying
    // unchanged. A button without a callback is still shown, but gets no handler.
    if (const auto control = button->GetComponent<Button>(); control && data.callback)
      control->onClick.Add(this, [callback = data.callback] { callback(); });
    button->SetActive(true);
    buttons.push_back(button);
  }
}

}  // namespace pelluna::Solitaire
