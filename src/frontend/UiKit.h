#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/UI.h"
#include "frontend/Widgets.h"
#include "text/I18n.h"

// Small helpers over the widgets for the menu screens: translated labels, buttons with a
// handler, and the full-height menu sheet.
namespace uikit {

// Keeps the text showing the entry of a text key (and follows language changes).
engine::Text& Tr(engine::Text& text, TextKey key);

// Gives the placeholders of a translated text the game's numbers (and shows them at once).
engine::Text& SetValues(engine::Text& text, std::vector<TextValue> values);

// A button whose label is the text of a key, with a click handler.
engine::Button& KeyButton(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                          TextKey key, widgets::Style style, std::function<void()> onClick, float fontSize = 18.0f);

// Keeps a button's label on one line: a label that is too long for it shrinks a little
// instead of breaking in two, which would read as two words.
engine::Button& OneLine(engine::Button& button);

// A round picture button with a click handler.
engine::Button& PicButton(engine::GameObject& parent, const std::string& name, float x, float y, float size,
                          const std::string& picture, widgets::Style style, std::function<void()> onClick);

// A translated label.
engine::Text& KeyLabel(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                       TextKey key, float size = 18.0f, engine::FontKind font = engine::FontKind::Body,
                       engine::HAlign align = engine::HAlign::Center);

// A paper card (no title strip).
engine::GameObject& Card(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                         engine::Color color = widgets::palette::kPaper);

// A modal box: a dim layer over the screen and a centred paper panel with a title strip
// and a close control; returns the panel (child "Card" of the returned box object).
struct ModalBox {
  engine::GameObject* box;   // shown and hidden as a whole
  engine::GameObject* card;  // the panel
  engine::Button* close;
};
ModalBox Modal(engine::GameObject& parent, const std::string& name, float height, TextKey titleKey);

}  // namespace uikit

namespace uikit {

// A thin bar along the right edge of a vertical scroll view that shows which part of its
// content is in view, so a player sees there is more to read; hidden while all of it fits.
class ScrollThumb : public engine::Component {
 public:
  engine::ScrollView* view = nullptr;
  engine::GameObject* thumb = nullptr;
  void LateUpdate() override;
};

// Puts a scroll thumb ("Thumb") on a scroll view.
ScrollThumb& AddScrollThumb(engine::ScrollView& view);

// A short note over the foot of the screen that fades after a moment: why a tap did
// nothing (a full storage, a locked season). It never takes a tap.
class Toast : public engine::Component {
 public:
  engine::Text* text = nullptr;
  engine::CanvasGroup* group = nullptr;
  static constexpr float kShown = 2.4f;  // seconds of real time, then a short fade

  void Show(const std::string& message);
  void Update() override;
  bool Showing() const { return left_ > 0.0f; }
  // The note of the active scene, or nullptr.
  static Toast* Find();

 private:
  float left_ = 0.0f;
};

// The scene's note, on a canvas of its own over every panel ("Toast/Card/Text").
Toast& BuildToast(engine::Scene& scene);

}  // namespace uikit
