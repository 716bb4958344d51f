/*
 * Turns marked-up text into positioned runs in two independent steps that keep no state between
 * calls. Parsing cuts the string into coloured spans; layout decodes those spans into words,
 * spaces and breaks, then packs them into lines using the caller's measuring and glyph-coverage
 * callbacks. Each run carries the index of its span, so the caller must keep the same span list to
 * look up colours.
 */
#include "engine/backend/common/RichText.h"

#include <cctype>

namespace engine::backend {

namespace {

// Accepts a value in matching quotes and in either letter case. On failure `out` is left untouched
// and the caller keeps the tag as text.
bool ParseColorValue(std::string_view v, Color& out) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  std::string lower;
  for (char c : v) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Named colours follow the game's palette, so marked words match the rest of the look.
  struct Named {
    const char* name;
    const char* hex;
  };
  static constexpr Named kNames[] = {
      {"red", "#E5484D"}, {"green", "#2E9E3E"}, {"yellow", "#FFD93B"}, {"white", "#FFFFFF"}, {"black", "#000000"}};
  for (const Named& n : kNames) {
    if (lower == n.name) {
      out = Color::Hex(n.hex);
      return true;
    }
  }
  // A hash sign plus six or eight hex digits.
  if (lower.size() != 7 && lower.size() != 9) return false;
  if (lower[0] != '#') return false;
  for (size_t i = 1; i < lower.size(); ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(lower[i]))) return false;
  }
  out = Color::Hex(lower.c_str());
  return true;
}

struct Piece {
  std::string text;
  int span;
  int font;
};
using Pieces = std::vector<Piece>;

// Neighbours with the same span and font are merged, so they are measured as one string and end up
// in one run.
void Append(Pieces& to, const Pieces& from) {
  for (const Piece& p : from) {
    if (!to.empty() && to.back().span == p.span && to.back().font == p.font) {
      to.back().text += p.text;
    } else {
      to.push_back(p);
    }
  }
}

int Width(const Pieces& pieces, const MeasureFn& measure) {
  int w = 0;
  for (const Piece& p : pieces) w += measure(p.text, p.font);
  return w;
}

// Each run starts where the previous ones end: widths 30 and 20 give x 0 and 30, and a line width
// of 50.
TextLine MakeLine(const Pieces& pieces, const MeasureFn& measure) {
  TextLine line;
  for (const Piece& p : pieces) {
    if (p.text.empty()) continue;
    TextRun run{p.text, p.span, p.font, line.width, measure(p.text, p.font)};
    line.width += run.width;
    line.runs.push_back(std::move(run));
  }
  return line;
}

// Splits a word into characters, each with its span and font.
Pieces Characters(const Pieces& word) {
  Pieces chars;
  for (const Piece& p : word) {
    size_t pos = 0;
    while (pos < p.text.size()) {
      size_t start = pos;
      NextCodepoint(p.text, pos);
      chars.push_back({p.text.substr(start, pos - start), p.span, p.font});
    }
  }
  return chars;
}

}  // namespace

// `pos` must be below the size on entry. It moves forward on every call, so loops over the text
// end.
char32_t NextCodepoint(std::string_view s, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char c = byte(pos);
  // The lead byte tells how many bytes follow; -1 marks a byte that cannot start a character.
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || pos + static_cast<size_t>(extra) >= s.size()) {
    ++pos;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits: E2 82 AC starts with 2, becomes 0x82, then
  // 0x20AC.
  char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char b = byte(pos + static_cast<size_t>(i));
    if ((b & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh.
      ++pos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += static_cast<size_t>(extra) + 1;
  return cp;
}

std::vector<RichSpan> ParseRichText(std::string_view text) {
  std::vector<RichSpan> spans;
  std::vector<Color> stack;
  std::string current;
  // Must run before the stack changes, because the pending text takes the colour now on top.
  auto flush = [&] {
    if (current.empty()) return;
    spans.push_back({current, !stack.empty(), stack.empty() ? Color{} : stack.back()});
    current.clear();
  };
  static constexpr std::string_view kOpen = "<color=";
  static constexpr std::string_view kClose = "</color>";
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      std::string_view rest = text.substr(i);
      if (rest.substr(0, kClose.size()) == kClose && !stack.empty()) {
        flush();
        stack.pop_back();
        i += kClose.size();
        continue;
      }
      if (rest.substr(0, kOpen.size()) == kOpen) {
        size_t end = rest.find('>');
        Color c;
        if (end != std::string_view::npos && ParseColorValue(rest.substr(kOpen.size(), end - kOpen.size()), c)) {
          flush();
          stack.push_back(c);
          i += end + 1;
          continue;
        }
      }
    }
    // A tag that was not recognised also lands here: its '<' is kept and the rest is read as
    // ordinary characters.
    current += text[i];
    ++i;
  }
  flush();
  return spans;
}

std::vector<TextLine> LayoutText(const std::vector<RichSpan>& spans, bool wrap, int maxWidth, const MeasureFn& measure,
                                 const CoverFn& covered) {
  // Atoms: words (which may change colour or font inside), single spaces and line breaks.
  enum class Kind { Word, Space, Break };
  struct Atom {
    Kind kind;
    Pieces pieces;
  };
  std::vector<Atom> atoms;
  for (size_t s = 0; s < spans.size(); ++s) {
    const std::string& t = spans[s].text;
    size_t pos = 0;
    while (pos < t.size()) {
      size_t start = pos;
      char32_t cp = NextCodepoint(t, pos);
      int span = static_cast<int>(s);
      // Dropped so that "\r\n" makes a single break.
      if (cp == '\r') continue;
      if (cp == '\n') {
        atoms.push_back({Kind::Break, {}});
      } else if (cp == ' ' || cp == '\t') {
        atoms.push_back({Kind::Space, {{" ", span, 0}}});
      } else {
        int font = covered(cp) ? 0 : 1;
        // A word carries on across span borders, so a colour change inside it gives no place to
        // wrap.
        if (atoms.empty() || atoms.back().kind != Kind::Word) atoms.push_back({Kind::Word, {}});
        Append(atoms.back().pieces, {{t.substr(start, pos - start), span, font}});
      }
    }
  }

  std::vector<TextLine> lines;
  Pieces line, spaces;
  bool lineHasWord = false;
  auto emit = [&] {
    lines.push_back(MakeLine(line, measure));
    line.clear();
    spaces.clear();
    lineHasWord = false;
  };
  // Measures the whole candidate again for each word tried.
  auto fits = [&](const Pieces& p) { return !wrap || Width(p, measure) <= maxWidth; };

  for (const Atom& atom : atoms) {
    if (atom.kind == Kind::Break) {
      // Two breaks in a row give an empty line; spaces waiting before a break are discarded.
      emit();
      continue;
    }
    if (atom.kind == Kind::Space) {
      // Spaces wait here until a following word shows whether they stay on the line.
      Append(spaces, atom.pieces);
      continue;
    }
    if (!wrap) {
      Append(line, spaces);
      Append(line, atom.pieces);
      spaces.clear();
      lineHasWord = true;
      continue;
    }
    Pieces candidate = line;
    Append(candidate, spaces);
    Append(candidate, atom.pieces);
    // With 10-pixel characters and a width of 50, "abc de" needs 60, so "de" moves to the next
    // line.
    if (fits(candidate)) {
      line = std::move(candidate);
      spaces.clear();
      lineHasWord = true;
      continue;
    }
    // The spaces before a word that moves to the next line are dropped.
    if (lineHasWord) emit();
    spaces.clear();
    if (fits(atom.pieces)) {
      line = atom.pieces;
      lineHasWord = true;
      continue;
    }
    // Too wide on a line of its own: break it between characters.
    Pieces chars = Characters(atom.pieces);
    size_t i = 0;
    while (i < chars.size()) {
      Pieces part;
      // The first character is taken without a width check, so even a very narrow width makes
      // progress.
      Append(part, {chars[i]});
      size_t j = i + 1;
      while (j < chars.size()) {
        Pieces longer = part;
        Append(longer, {chars[j]});
        if (!fits(longer)) break;
        part = std::move(longer);
        ++j;
      }
      line = std::move(part);
      lineHasWord = true;
      i = j;
      // The last part stays open, so the next word can follow it on the same line.
      if (i < chars.size()) emit();
    }
  }
  // Added unconditionally: empty input yields one empty line, and a final "\n" leaves an empty
  // line after it.
  lines.push_back(MakeLine(line, measure));
  return lines;
}

}  // namespace engine::backend
