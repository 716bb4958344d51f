/*
 * Joins the plain widgets to translated texts and click handlers, and builds the modal box, the
 * scroll thumb and the toast. Texts are created empty and get a translator component on their own
 * object; SetValues looks for that component later, so it has to come after Tr. The helpers find
 * the parts of a widget by the child names given in the widgets code, such as "Label", "Close" and
 * "Strip/Title", so a renamed child would quietly lose its text or its button.
 */
#include "frontend/UiKit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scene.h"

#include "text/I18n.h"

using namespace engine;

namespace uikit {

// Adds a translator on each call, so call it once per text.
Text& Tr(Text& text, TextKey key) {
  text.gameObject().AddComponent<I18nTextTranslator>(key);
  return text;
}

// Has no effect on a text without a translator; the values are then dropped.
Text& SetValues(Text& text, std::vector<TextValue> values) {
  if (auto* t = text.gameObject().GetComponent<I18nTextTranslator>()) {
    t->Values = std::move(values);
    // Reads the stored values, because the parameter has been moved from.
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
  // An empty function is not registered, since calling one would throw.
  if (onClick) b.AddListener(std::move(onClick));
  return b;
}

// Works through the child "Label" that MakeButton creates; a button from IconButton has none and
// comes back unchanged.
Button& OneLine(Button& button) {
  if (GameObject* label = button.gameObject().FindChild("Label"))
    if (auto* t = label->GetComponent<Text>()) t->wrap = false;
  return button;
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

// The card is centred in height and keeps a margin of 28 on both sides. The close button comes
// back without a handler, so the caller has to add one.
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
  // The box starts hidden; the caller activates it to open the modal.
  box.SetActive(false);
  return m;
}

}  // namespace uikit

namespace uikit {

void ScrollThumb::LateUpdate() {
  if (!view || !thumb || !view->content) return;
  const Vec2 box = view->gameObject().size;
  const float content = view->content->size.y;
  // One pixel of slack keeps the bar from showing over a mere rounding difference.
  const bool scrolls = content > box.y + 1.0f;
  if (thumb->activeSelf() != scrolls) thumb->SetActive(scrolls);
  if (!scrolls) return;
  // The bar is to the view as the view is to the content: a view of 400 over 1600 gives 100. The
  // minimum of 40 keeps it visible for very long content.
  const float h = std::max(40.0f, box.y * box.y / content);
  thumb->size = {thumb->size.x, h};
  // The normalized value is 1 at the top. The bar travels only the height it leaves free: with
  // 400, 100 and a value of 0.25 it stands at 300 * 0.75 = 225.
  thumb->localPosition = {box.x - thumb->size.x - 2.0f, (box.y - h) * (1.0f - view->VerticalNormalized())};
}

ScrollThumb& AddScrollThumb(ScrollView& view) {
  GameObject& bar = widgets::Box(view.gameObject(), "Thumb", view.gameObject().size.x - 8.0f, 0.0f, 6.0f, 40.0f);
  Image& img = widgets::Shape(bar, widgets::palette::kInk.WithAlpha(0.35f), 3.0f, 0.0f);
  img.raycastTarget = false;
  // The component sits on the view and not on the bar, which it hides itself: on a hidden object
  // it would not be updated and could not show the bar again.
  auto& t = view.gameObject().AddComponent<ScrollThumb>();
  t.view = &view;
  t.thumb = &bar;
  return t;
}

}  // namespace uikit

namespace uikit {

// A new message replaces the current one and restarts the full time.
void Toast::Show(const std::string& message) {
  if (text) text->text = message;
  left_ = kShown;
  if (group) group->alpha = 1.0f;
}

void Toast::Update() {
  if (left_ <= 0.0f) return;
  left_ = std::max(0.0f, left_ - engine::Time::unscaledDeltaTime());
  // The fade is part of the shown time: of 2.4 s the first 2 are fully opaque and the last 0.4
  // fade out. With 0.1 s left the alpha is 0.25.
  if (group) group->alpha = std::min(1.0f, left_ / 0.4f);
}

// Callers must expect nullptr, both without an active scene and in a scene that has no toast.
Toast* Toast::Find() {
  engine::Scene* s = engine::Engine::Get().ActiveScene();
  return s ? s->FindObjectOfType<Toast>(true) : nullptr;
}

Toast& BuildToast(engine::Scene& scene) {
  engine::GameObject& root = widgets::CanvasRoot(scene, "Toast", 600);
  auto& group = root.AddComponent<engine::CanvasGroup>();
  // Invisible until the first Show raises the alpha.
  group.alpha = 0.0f;
  group.blocksRaycasts = false;
  group.interactable = false;
  engine::GameObject& card = widgets::Box(root, "Card", 24.0f, 556.0f, engine::kViewWidth - 48.0f, 84.0f);
  widgets::Shape(card, widgets::palette::kInk.WithAlpha(0.92f), 16.0f, 0.0f).raycastTarget = false;
  engine::Text& t = widgets::Label(card, "Text", 16.0f, 0.0f, card.size.x - 32.0f, 84.0f, "", 18.0f,
                                   engine::FontKind::Bold, engine::HAlign::Center, widgets::palette::kWhite);
  auto& toast = root.AddComponent<Toast>();
  toast.text = &t;
  toast.group = &group;
  return toast;
}

}  // namespace uikit
