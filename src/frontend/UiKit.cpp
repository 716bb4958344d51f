#include "frontend/UiKit.h"

#include "text/I18n.h"

using namespace engine;

namespace uikit {

Text& Tr(Text& text, TextKey key) {
  text.gameObject().AddComponent<I18nTextTranslator>(key);
  return text;
}

Text& SetValues(Text& text, std::vector<TextValue> values) {
  if (auto* t = text.gameObject().GetComponent<I18nTextTranslator>()) {
    t->Values = std::move(values);
    text.text = I18n::Format(t->TextId, t->Values);
  }
  return text;
}

Button& KeyButton(GameObject& parent, const std::string& name, float x, float y, float w, float h, TextKey key,
                  widgets::Style style, std::function<void()> onClick, float fontSize) {
  Button& b = widgets::MakeButton(parent, name, x, y, w, h, "", style, fontSize);
  if (GameObject* label = b.gameObject().FindChild("Label")) {
    if (auto* t = label->GetComponent<Text>()) Tr(*t, key);
  }
  if (onClick) b.AddListener(std::move(onClick));
  return b;
}

Button& PicButton(GameObject& parent, const std::string& name, float x, float y, float size, const std::string& picture,
                  widgets::Style style, std::function<void()> onClick) {
  Button& b = widgets::IconButton(parent, name, x, y, size, picture, style);
  if (onClick) b.AddListener(std::move(onClick));
  return b;
}

Text& KeyLabel(GameObject& parent, const std::string& name, float x, float y, float w, float h, TextKey key, float size,
               FontKind font, HAlign align) {
  return Tr(widgets::Label(parent, name, x, y, w, h, "", size, font, align), key);
}

GameObject& Card(GameObject& parent, const std::string& name, float x, float y, float w, float h, Color color) {
  GameObject& o = widgets::Box(parent, name, x, y, w, h);
  widgets::Shape(o, color, 14.0f, 3.0f);
  return o;
}

ModalBox Modal(GameObject& parent, const std::string& name, float height, TextKey titleKey) {
  GameObject& box = widgets::Box(parent, name, 0.0f, 0.0f, kViewWidth, kViewHeight);
  widgets::Dimmer(box, "Dim", 0.5f);
  float y = (kViewHeight - height) * 0.5f;
  GameObject& card = widgets::Panel(box, "Card", 28.0f, y, kViewWidth - 56.0f, height, "", true);
  if (GameObject* title = card.Find("Strip/Title")) {
    if (auto* t = title->GetComponent<Text>()) Tr(*t, titleKey);
  }
  ModalBox m{&box, &card, nullptr};
  if (GameObject* close = card.FindChild("Close")) m.close = close->GetComponent<Button>();
  box.SetActive(false);
  return m;
}

}  // namespace uikit
