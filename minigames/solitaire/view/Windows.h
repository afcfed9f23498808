#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "minigames/solitaire/model/PopUpAnimator.h"

namespace pelluna {
class Label;
class ParticleSystem;
}  // namespace pelluna

namespace pelluna::Solitaire {

/// The templates of the result and win windows.
struct WindowSettings {
  Ref<Template> ResultPref, WinPref;
};

struct ResultButtonData {
  std::string name;
  int color = 0;
  std::function<void()> callback;
};

/// A row of a result window: a current and a best value.
struct ResultTextLineData {
  std::string text1, text2;
};

class StageManager;

/// The device's back key: it closes the top window, or leaves the game when no window is recorded.
class BackScreen : public Component {
 public:
  static void Describe(Type<BackScreen>& type);
  void Update() override;
  /// Forgets the first recorded window, as the pop-up manager closes one.
  void RemoveWindow();

  std::vector<int> windows;

 private:
  Weak<StageManager> stageManager;
};

/// Slides the game's windows in over the table and takes them away again, the top one first.
class PopUpManager : public Component {
 public:
  static void Describe(Type<PopUpManager>& type);
  void OnCreate() override;
  void Update() override;

  Weak<SceneObject> Show(const Ref<Template>& origin, PopUpAnimator::Direction direction,
                         std::function<void()> callback);
  /// The win window in the centre, unless it shows already.
  void ShowWin(std::function<void()> callback);
  /// The result window from the left, unless it shows already.
  void ShowResult(const std::string& title, const std::vector<ResultTextLineData>& lines, bool isAwarded,
                  std::vector<ResultButtonData> buttons, bool isWin);
  void Close();
  int Count() const { return animator.Count(); }

  WindowSettings windowSettings;

 private:
  Weak<BackScreen> backScreen;
  Weak<SceneObject> holder;
  PopUpAnimator animator;
  std::map<int, Weak<SceneObject>> windows;
  std::map<int, String> names;
  Ref<Template> resultPref, winPref;
  int nextId = 0;
};

/// The game's first screen: it stands over the table for half a second while the pictures are made ready, half a
/// second more, and then gives the player the table.
class SplashScreen : public Component {
 public:
  static void Describe(Type<SplashScreen>& type);
  void Update() override;

  static constexpr float kFirstWait = 0.5f, kSecondWait = 0.5f;

 private:
  float timer = 0;
};

/// The win window: it plays its effect and closes itself 4 s later.
class WinWindowsScreen : public Component {
 public:
  static void Describe(Type<WinWindowsScreen>& type);
  void Start() override;
  void Update() override;

 private:
  Weak<ParticleSystem> winEffect;
  float timer = 0;
  bool isAnimating = false;
};

/// The result window of a deal: score, time and moves, each now and at best, and its buttons.
class ResultWindowScreen : public Component {
 public:
  static void Describe(Type<ResultWindowScreen>& type);
  void Init(const std::string& title, std::vector<ResultTextLineData> list, bool isAwarded,
            std::vector<ResultButtonData> buttons, bool isWin);
  void Build();

 private:
  Weak<Label> titleText, currentScoreText, bestScoreText, currentTimeText, bestTimeText, currentMovesText,
      bestMovesText;
  Ref<Template> buttonPref;
  Weak<SceneObject> buttonsRT, winBannerObj, wheelObj, loseBannerObj, loseByTimeBannerObj;
  std::string titleData;
  std::vector<ResultTextLineData> listData;
  std::vector<ResultButtonData> buttonData;
  std::vector<Weak<SceneObject>> buttons;
  bool isTitle = false, isList = false, isWin = false;
};

}  // namespace pelluna::Solitaire
