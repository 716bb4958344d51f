/*
 * Builds text fields and drop-down lists from widget boxes and gives each a component that keeps
 * its look up to date. The builders leave the texts empty; TextFieldLook and ChoiceTexts fill them
 * in from text keys at the start, and again when Game_Variables::Language differs from the copy
 * they hold. The caret is added only to the displayed Text, so it never gets into the field's own
 * text.
 */
#include "frontend/TextEntry.h"

#include <cmath>

#include "engine/Engine.h"
#include "frontend/UiKit.h"
#include "state/Game_Variables.h"
#include "text/I18n.h"

using namespace engine;

InputField& TextField(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                      TextKey placeholderKey) {
  GameObject& o = widgets::Box(parent, name, x, y, w, h);
  widgets::Shape(o, widgets::palette::kWhite, 12.0f, 3.0f);
  auto& field = o.AddComponent<InputField>();
  Text& shown = widgets::Label(o, "Text", 16.0f, 0.0f, w - 32.0f, h, "", 22.0f, FontKind::Bold, HAlign::Left);
  shown.wrap = false;
  shown.richText = false;  // typed text is shown as typed
  shown.clipToRect = true;
  field.textObject = &shown.gameObject();
  auto& look = o.AddComponent<TextFieldLook>();
  look.field = &field;
  look.placeholderKey = placeholderKey;
  return field;
}

// A field without the focus keeps its text untouched, but text input is switched off in either
// case if there is a platform.
void EndTextEntry(InputField& field) {
  if (field.focused) field.SetText(field.text, true);
  if (auto* p = Engine::Get().platform()) p->SetTextInput(false);
}

void TextFieldLook::Start() {
  if (field && !placeholderKey.empty()) field->placeholder = I18n::T(placeholderKey);
  language_ = Game_Variables::Language;
}

void TextFieldLook::LateUpdate() {
  if (!field || !field->textObject) return;
  if (language_ != Game_Variables::Language) Start();
  auto* t = field->textObject->GetComponent<Text>();
  if (!t) return;
  const bool empty = field->text.empty() && !field->focused;
  t->color = empty ? widgets::palette::kInk.WithAlpha(0.45f) : widgets::palette::kInk;
  if (!field->focused) {
    clock_ = 0.0f;
    return;
  }
  // The clock wraps each second and the bar shows for the first 0.55 of it. It is zeroed while
  // unfocused, so a newly focused field starts with the bar lit.
  clock_ = std::fmod(clock_ + Time::unscaledDeltaTime(), 1.0f);
  // After the field wrote its text this frame: the bar blinks at the end of the text.
  t->text = field->text + (clock_ < 0.55f ? "|" : "");
}

Dropdown& Choice(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                 const std::vector<TextKey>& optionKeys) {
  GameObject& o = widgets::Box(parent, name, x, y, w, h);
  Image& box = widgets::Shape(o, widgets::palette::kLemon, 12.0f, 3.0f);
  box.bottomBand = 4.0f;
  auto& dd = o.AddComponent<Dropdown>();
  // Empty entries give the list its right length before ChoiceTexts supplies the words.
  dd.options.assign(optionKeys.size(), "");
  Text& caption =
      widgets::Label(o, "Caption", 16.0f, 0.0f, w - 70.0f, h - 4.0f, "", 20.0f, FontKind::Bold, HAlign::Left);
  dd.caption = &caption.gameObject();
  widgets::Icon(o, "Arrow", w - 50.0f, (h - 36.0f) * 0.5f, 36.0f, 36.0f, "icon/arrow_down");
  o.AddComponent<ChoiceTexts>().keys = optionKeys;
  return dd;
}

void ChoiceTexts::Update() {
  if (language_ != Game_Variables::Language) Apply();
}

void ChoiceTexts::Apply() {
  language_ = Game_Variables::Language;
  auto* dd = gameObject().GetComponent<Dropdown>();
  if (!dd || keys.empty()) return;
  // Options keep the order of the keys, so an option's index means the same in every language.
  dd->options.resize(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) dd->options[i] = I18n::T(keys[i]);
}
