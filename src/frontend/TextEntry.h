#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/UI.h"
#include "text/TextKeys.h"

// Text fields and choice lists in the game's look, and small helpers for panels.

// A text field: a white rounded box with the typed text (or the placeholder, the text of
// a key, while empty); a blinking caret shows while it takes the keyboard.
engine::InputField& TextField(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                              TextKey placeholderKey);
// Ends typing into a field: it keeps its text and the window stops taking text input.
void EndTextEntry(engine::InputField& field);

// A drop-down list whose options are the texts of the keys (they follow the language).
engine::Dropdown& Choice(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                         const std::vector<TextKey>& optionKeys);

// The look of a text field: the placeholder in the current language and greyed, and a
// blinking caret while the field takes the keyboard.
class TextFieldLook : public engine::Component {
 public:
  engine::InputField* field = nullptr;
  TextKey placeholderKey;
  void Start() override;
  void LateUpdate() override;

 private:
  float clock_ = 0.0f;
  std::string language_;
};

// Keeps a drop-down's options in the current language.
class ChoiceTexts : public engine::Component {
 public:
  std::vector<TextKey> keys;
  void Start() override { Apply(); }
  void Update() override;

 private:
  void Apply();
  std::string language_;
};

// Runs `shown` each time its object becomes active and `hidden` each time it stops.
class OnShown : public engine::Component {
 public:
  std::function<void()> shown;
  std::function<void()> hidden;
  void OnEnable() override {
    if (shown) shown();
  }
  void OnDisable() override {
    if (hidden) hidden();
  }
};
