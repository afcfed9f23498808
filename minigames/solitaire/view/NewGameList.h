#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/math/Color.h"
#include "engine/scene/Component.h"

namespace pelluna::Solitaire {

/// A button of the list: its title and what it does.
class ButtonModel {
 public:
  ButtonModel& setTitle(std::string value) {
    title = std::move(value);
    return *this;
  }
  ButtonModel& setAction(std::function<void()> value) {
    action = std::move(value);
    return *this;
  }
  const std::string& getTitle() const { return title; }
  const std::function<void()>& getAction() const { return action; }

 private:
  std::string title;
  std::function<void()> action;
};

/// One button of a pop-up list: its title is white while it can be pressed and grey when not.
class PopUpButton : public Component {
 public:
  static void Describe(Type<PopUpButton>& type);
  void SetUp(const std::string& title, bool interactable, std::function<void()> action);
  void SetActive(bool active) { Object()->SetActive(active); }
  void Click();

  Color colorSelected = Color::White();

 private:
  std::function<void()> action;
};

/// A list of buttons shown over the table, one per model, in order.
class PopUpWindow : public Component {
 public:
  static void Describe(Type<PopUpWindow>& type);
  void show(const std::vector<ButtonModel>& models);
  void hide();
  bool isOpened() const;

 private:
  std::vector<Weak<PopUpButton>> popUpButtons;
};

}  // namespace pelluna::Solitaire
