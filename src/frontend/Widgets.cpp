/*
 * Builds the basic interface pieces out of engine objects and components. Box places a child by
 * its corner in its parent's coordinates, Shape gives an object a filled, outlined image, and the
 * larger widgets combine the two with labels and icons. Buttons and toggles are returned without
 * handlers, so the caller connects them. Child names such as "Label", "Strip", "Title" and "Close"
 * are part of the contract, because other code finds the parts by them.
 */
#include "frontend/Widgets.h"

#include "engine/Scene.h"

namespace widgets {

using namespace engine;

Color StyleColor(Style style) {
  switch (style) {
    case Style::Primary:
      return palette::kLeaf;
    case Style::Secondary:
      return palette::kLemon;
    case Style::Danger:
      return palette::kRed;
    case Style::Neutral:
      return palette::kPaperEdge;
    case Style::Paper:
      return palette::kPaper;
  }
  // A style without a case above gets the Primary colour.
  return palette::kLeaf;
}

GameObject& Box(GameObject& parent, const std::string& name, float x, float y, float w, float h) {
  GameObject& o = parent.CreateChild(name);
  // With the pivot in the corner, x and y name that corner and not the middle, and the offsets in
  // the other widgets rely on it.
  o.pivot = {0.0f, 0.0f};
  o.localPosition = {x, y};
  o.size = {w, h};
  return o;
}

GameObject& CanvasRoot(Scene& scene, const std::string& name, int order) {
  GameObject& o = scene.CreateObject(name);
  o.pivot = {0.0f, 0.0f};
  o.size = {kViewWidth, kViewHeight};
  o.AddComponent<Canvas>(order);
  return o;
}

// Adds a new image each time, so it is meant for an object that has none yet. The caller adjusts
// the returned image for a band, another shape or taps.
Image& Shape(GameObject& o, Color color, float radius, float outline) {
  Image& img = o.AddComponent<Image>();
  img.shape = engine::Shape::RoundRect;
  img.color = color;
  img.cornerRadius = radius;
  img.outlineWidth = outline;
  img.outlineColor = palette::kInk;
  return img;
}

GameObject& Panel(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                  const std::string& title, bool closable) {
  GameObject& card = Box(parent, name, x, y, w, h);
  Shape(card, palette::kPaper, 16.0f, 3.0f);
  GameObject& strip = Box(card, "Strip", 8.0f, 8.0f, w - 16.0f, 46.0f);
  Image& s = Shape(strip, palette::kLemon, 12.0f, 3.0f);
  s.bottomBand = 4.0f;
  s.raycastTarget = false;
  // The title starts 20 from the card's left edge. With a close button and a width of 300 it ends
  // at 240, and the button runs from 248 to 292, flush with the end of the strip. Without one it
  // gets 40 more.
  Title(strip, "Title", 12.0f, 0.0f, w - 16.0f - (closable ? 64.0f : 24.0f), 42.0f, title, 24.0f).align = HAlign::Left;
  if (closable) {
    // Belongs to the card and not to the strip, and has no handler yet.
    Button& close = IconButton(card, "Close", w - 52.0f, 8.0f, 44.0f, "icon/close", Style::Danger);
    // Keys reach it on purpose; a panel opens with the focus on its content.
    close.focusPriority = -1;
  }
  return card;
}

Button& MakeButton(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                   const std::string& label, Style style, float fontSize) {
  GameObject& o = Box(parent, name, x, y, w, h);
  Image& img = Shape(o, StyleColor(style), 14.0f, 3.0f);
  img.bottomBand = 4.0f;
  Button& b = o.AddComponent<Button>();
  // The label is 4 shorter than the button, the height of the bottom band, so the text is centred
  // on the face above it.
  Text& t = Label(o, "Label", 6.0f, 0.0f, w - 12.0f, h - 4.0f, label, fontSize, FontKind::Bold);
  // White text goes on the two styles drawn in leaf green and red, with an ink outline to keep it
  // readable; the other styles keep the label's own colour.
  if (style == Style::Primary || style == Style::Danger) {
    t.color = palette::kWhite;
    t.outlineWidth = 2.0f;
    t.outlineColor = palette::kInk;
  }
  return b;
}

Button& IconButton(GameObject& parent, const std::string& name, float x, float y, float size,
                   const std::string& picture, Style style) {
  GameObject& o = Box(parent, name, x, y, size, size);
  Image& img = Shape(o, StyleColor(style), size * 0.5f, 3.0f);
  img.bottomBand = 3.0f;
  // Replaces the rounded rectangle that Shape has just set.
  img.shape = engine::Shape::Circle;
  Button& b = o.AddComponent<Button>();
  float pad = size * 0.18f;
  // The padding is 18 percent of the size: a button of 44 gets about 7.9 on each side and an icon
  // of about 28.2. It sits 1 higher to allow for the band at the bottom.
  Image& icon = Icon(o, "Icon", pad, pad - 1.0f, size - 2.0f * pad, size - 2.0f * pad, picture);
  icon.raycastTarget = false;
  return b;
}

Text& Label(GameObject& parent, const std::string& name, float x, float y, float w, float h, const std::string& text,
            float size, FontKind font, HAlign align, Color color) {
  GameObject& o = Box(parent, name, x, y, w, h);
  Text& t = o.AddComponent<Text>(text, size);
  t.font = font;
  t.align = align;
  t.color = color;
  return t;
}

Text& Title(GameObject& parent, const std::string& name, float x, float y, float w, float h, const std::string& text,
            float size, bool onPicture) {
  Text& t = Label(parent, name, x, y, w, h, text, size, FontKind::Display);
  if (onPicture) {
    t.color = palette::kWhite;
    t.outlineWidth = 3.0f;
    t.outlineColor = palette::kInk;
  }
  return t;
}

// Keeps the picture's proportions inside the given box and takes no taps, so a control underneath
// still receives them.
Image& Icon(GameObject& parent, const std::string& name, float x, float y, float w, float h,
            const std::string& picture) {
  GameObject& o = Box(parent, name, x, y, w, h);
  Image& img = o.AddComponent<Image>(picture);
  img.preserveAspect = true;
  img.raycastTarget = false;
  return img;
}

// Returns the fill and not the track, so the caller updates the bar through fillAmount. The value
// is a share of the width, 0.25 for a quarter, and is not clamped here.
Image& Bar(GameObject& parent, const std::string& name, float x, float y, float w, float h, Color fill, float value) {
  GameObject& track = Box(parent, name, x, y, w, h);
  Image& bg = Shape(track, palette::kPaperEdge, h * 0.5f, 3.0f);
  bg.raycastTarget = false;
  // The fill has the full size of the track; fillAmount decides how much of it is drawn.
  GameObject& f = Box(track, "Fill", 0.0f, 0.0f, w, h);
  Image& img = Shape(f, fill, h * 0.5f, 3.0f);
  img.fillMethod = FillMethod::Horizontal;
  img.fillAmount = value;
  img.raycastTarget = false;
  return img;
}

Toggle& CheckBox(GameObject& parent, const std::string& name, float x, float y, float w, float h,
                 const std::string& label, bool on) {
  GameObject& o = Box(parent, name, x, y, w, h);
  Image& hit = o.AddComponent<Image>();
  // An invisible image over the whole row takes the taps, so a tap on the label counts as well as
  // one on the box.
  hit.color = Color::Clear();
  Toggle& t = o.AddComponent<Toggle>();
  // The box is square, at most 44, and centred in height: a row of 60 gives a box of 44 at y 8, a
  // row of 30 a box of 30 at y 0.
  float box = h < 44.0f ? h : 44.0f;
  GameObject& b = Box(o, "Box", 0.0f, (h - box) * 0.5f, box, box);
  Shape(b, palette::kPaper, 10.0f, 3.0f).raycastTarget = false;
  Image& check = Icon(b, "Check", 4.0f, 4.0f, box - 8.0f, box - 8.0f, "icon/check");
  // The toggle gets the check mark only, so the empty box stays in view when it is off.
  t.graphic = &check.gameObject();
  t.isOn = on;
  Label(o, "Label", box + 10.0f, 0.0f, w - box - 10.0f, h, label, 18.0f, FontKind::Body, HAlign::Left);
  return t;
}

GameObject& Dimmer(GameObject& parent, const std::string& name, float alpha) {
  // Taking off the parent's position puts the sheet at the corner of the view wherever the parent
  // stands. The position is read once, here, so a parent that moves later takes the sheet along.
  GameObject& o = Box(parent, name, -parent.Position().x, -parent.Position().y, kViewWidth, kViewHeight);
  Image& img = o.AddComponent<Image>();
  img.shape = engine::Shape::RoundRect;
  img.cornerRadius = 0.0f;
  img.color = palette::kInk.WithAlpha(alpha);
  return o;
}

}  // namespace widgets
