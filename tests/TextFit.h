#pragma once

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Render.h"
#include "engine/Scene.h"
#include "engine/UI.h"
#include "engine/backend/common/TextBlock.h"
#include "engine/backend/sdl/Fonts.h"

// Lays every text of a screen out the way the window draws it (the same fonts, the same
// line breaking and shrinking, at the 480 x 800 view size) and says where a text does not
// read right in its box.
//
// The rule: a text fits its box whole at its own size or shrunk a little, to no less than
// kLeastShare of its size and never below kLeastPx; no word is cut between two lines; and
// a button's label stays on one line, unless it asks for more (a label broken in two
// reads as two words); the main font of the text has every character (the stand-in font's letters look foreign
// next to the others).
class TextFit {
 public:
  static constexpr float kLeastShare = 0.8f;
  static constexpr int kLeastPx = 13;

  TextFit() : ttf_(TTF_WasInit() == 0 && TTF_Init() == 0) {}
  ~TextFit() {
    fonts_.clear();
    if (ttf_) TTF_Quit();
  }
  TextFit(const TextFit&) = delete;
  TextFit& operator=(const TextFit&) = delete;

  // Whether all three fonts were found.
  bool HasFonts() const {
    for (engine::FontKind k : {engine::FontKind::Body, engine::FontKind::Bold, engine::FontKind::Display})
      if (engine::sdl::SystemFont(k).path.empty()) return false;
    return true;
  }

  // The characters of a text that the main font of a kind lacks, as "U+XXXX" words.
  std::string MissingGlyphs(engine::FontKind kind, const std::string& text) {
    TTF_Font* main = Font(kind, 0, 18);
    std::string missing;
    if (!main) return "no font";
    size_t pos = 0;
    while (pos < text.size()) {
      char32_t ch = engine::backend::NextCodepoint(text, pos);
      if (ch == '\n' || ch == '\t' || TTF_GlyphIsProvided32(main, ch)) continue;
      char buf[16];
      std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(ch));
      if (missing.find(buf) == std::string::npos) missing += buf;
    }
    return missing;
  }

  // Every shown text of the scene that does not read right, one line each:
  // "path: why: text".
  std::vector<std::string> Check(const engine::Scene& scene) {
    std::vector<engine::ui::Item> items;
    engine::ui::Collect(scene, items);
    std::vector<std::string> found;
    std::map<const engine::GameObject*, engine::Rect> rects;
    for (const engine::ui::Item& item : items) rects[item.object] = item.rect;
    for (const engine::ui::Item& item : items) {
      const engine::GameObject& o = *item.object;
      auto* t = o.GetComponent<engine::Text>();
      if (!t || !t->enabled() || t->text.empty() || item.alpha <= 0.0f) continue;
      const engine::Rect& r = item.rect;
      // Out of sight: off the view, or scrolled out of its clip.
      if (!r.Overlaps({0.0f, 0.0f, engine::kViewWidth, engine::kViewHeight})) continue;
      if (item.clipped && !r.Overlaps(item.clip)) continue;
      const bool label = o.name == "Label" && o.parent() && o.parent()->GetComponent<engine::Button>();
      engine::Rect ink;
      std::string why = Problem(*t, r, std::fabs(o.LossyScale().y), label, ink);
      if (label && why.empty()) why = Crowded(o, ink, rects);
      if (why.empty() && !item.clipped && (ink.x < kEdge || ink.x + ink.w > engine::kViewWidth - kEdge))
        why = "touches the screen's edge";
      if (!why.empty()) found.push_back(o.Path() + ": " + why + ": " + t->text);
    }
    return found;
  }

 private:
  struct Closer {
    void operator()(TTF_Font* f) const {
      if (f) TTF_CloseFont(f);
    }
  };

  TTF_Font* Font(engine::FontKind kind, int slot, int px) {
    auto key = std::make_tuple(static_cast<int>(kind), slot, px);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second.get();
    const engine::sdl::FontFile& file = engine::sdl::SystemFont(kind);
    const std::string& path = slot == 0 ? file.path : file.fallback;
    TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    return fonts_.emplace(key, std::unique_ptr<TTF_Font, Closer>(f)).first->second.get();
  }

  bool At(engine::FontKind kind, int px, engine::backend::FontAtSize& f) {
    TTF_Font* main = Font(kind, 0, px);
    if (!main) return false;
    f.measure = [this, kind, px, main](std::string_view text, int slot) {
      TTF_Font* used = slot == 0 ? main : Font(kind, 1, px);
      int w = 0, h = 0;
      if (!used || TTF_SizeUTF8(used, std::string(text).c_str(), &w, &h) != 0) return 0;
      return w;
    };
    f.covered = [main](char32_t ch) { return TTF_GlyphIsProvided32(main, ch) != 0; };
    f.lineSkip = TTF_FontLineSkip(main);
    f.lineHeight = TTF_FontHeight(main);
    f.ascent = TTF_FontAscent(main);
    return true;
  }

  // A button's label keeps clear of the button's edges and of its icon.
  static std::string Crowded(const engine::GameObject& label, const engine::Rect& ink,
                             const std::map<const engine::GameObject*, engine::Rect>& rects) {
    const engine::GameObject& button = *label.parent();
    auto own = rects.find(&button);
    if (own == rects.end()) return "";
    const engine::Rect& b = own->second;
    if (ink.x < b.x + kEdge || ink.x + ink.w > b.x + b.w - kEdge)
      return "touches its button's edge (" + std::to_string(static_cast<int>(ink.x - b.x)) + " px / " +
             std::to_string(static_cast<int>(b.x + b.w - ink.x - ink.w)) + " px)";
    for (const auto& child : button.children()) {
      const engine::GameObject* c = child.get();
      if (c == &label || !c->GetComponent<engine::Image>()) continue;
      auto it = rects.find(c);
      if (it == rects.end()) continue;
      const engine::Rect& icon = it->second;
      const engine::Rect near{icon.x - kGap, icon.y, icon.w + 2.0f * kGap, icon.h};
      if (near.Overlaps(ink)) return "touches the icon " + c->name;
    }
    return "";
  }
  static constexpr float kEdge = 6.0f;  // px between a label and its button's edge, or the screen's
  static constexpr float kGap = 4.0f;   // px between a label and its button's icon

  std::string Problem(const engine::Text& t, const engine::Rect& r, float scale, bool label, engine::Rect& ink) {
    engine::DrawCommand c;
    c.kind = engine::DrawKind::Text;
    c.text = t.text;
    c.font = t.font;
    c.wrap = t.wrap;
    c.shrinkToFit = t.shrinkToFit;
    int px = std::max(1, static_cast<int>(std::lround(t.fontSize * scale)));
    int availW = static_cast<int>(std::lround(r.w)), availH = static_cast<int>(std::lround(r.h));
    engine::backend::TextBlock block;
    auto source = [this, &c](int size, engine::backend::FontAtSize& f) { return At(c.font, size, f); };
    if (!engine::backend::LayOutText(c, px, availW, availH, source, block)) return "no font";
    std::string why;
    int width = 0;
    for (const engine::backend::TextLine& l : block.lines) width = std::max(width, l.width);
    // Where the letters are, as the window places them.
    float left = r.x;
    if (t.align == engine::HAlign::Center) left += static_cast<float>(availW - width) / 2.0f;
    if (t.align == engine::HAlign::Right) left += static_cast<float>(availW - width);
    float top = r.y;
    if (t.valign == engine::VAlign::Middle) top += static_cast<float>(availH - block.height) / 2.0f;
    if (t.valign == engine::VAlign::Bottom) top += static_cast<float>(availH - block.height);
    ink = {left, top, static_cast<float>(width), static_cast<float>(block.height)};
    if (availW > 0 && width > availW)
      why += "wider than its box (" + std::to_string(width) + " > " + std::to_string(availW) + " px) ";
    if (availH > 0 && block.height > availH)
      why += "taller than its box (" + std::to_string(block.height) + " > " + std::to_string(availH) + " px) ";
    if (label && block.lines.size() > 1 && t.text.find('\n') == std::string::npos)
      why += "a button's label on " + std::to_string(block.lines.size()) + " lines ";
    int least = std::min(px, std::max(kLeastPx, static_cast<int>(std::ceil(static_cast<float>(px) * kLeastShare))));
    if (block.px < least) why += "shrunk from " + std::to_string(px) + " to " + std::to_string(block.px) + " px ";
    // A word wider than the box is cut between two lines.
    engine::backend::FontAtSize f;
    if (c.wrap && availW > 0 && At(c.font, block.px, f)) {
      std::string plain;
      for (const engine::backend::RichSpan& s : engine::backend::ParseRichText(c.text)) plain += s.text;
      size_t start = 0;
      while (start < plain.size()) {
        size_t end = plain.find_first_of(" \n\t", start);
        if (end == std::string::npos) end = plain.size();
        std::string word = plain.substr(start, end - start);
        if (!word.empty() && f.measure(word, 0) > availW) {
          why += "cuts the word \"" + word + "\" ";
          break;
        }
        start = end + 1;
      }
    }
    std::string missing = MissingGlyphs(c.font, c.text);
    if (!missing.empty()) why += "lacks glyphs " + missing;
    if (!why.empty() && why.back() == ' ') why.pop_back();
    return why;
  }

  bool ttf_;
  std::map<std::tuple<int, int, int>, std::unique_ptr<TTF_Font, Closer>> fonts_;
};
