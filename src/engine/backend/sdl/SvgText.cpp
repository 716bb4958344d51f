/*
 * Reads and writes SVG as text, without building a document tree. A small scanner finds the root
 * tag and its attributes; ReadSvgSize takes the drawing size from them, and ResizeSvg rewrites
 * that one tag and copies the text around it unchanged. MakeShapeMaskSvg goes the other way and
 * builds a document from numbers, formatting them with the same helper. Nothing is shared between
 * calls.
 */
#include "engine/backend/sdl/SvgText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine::sdl {

namespace {

// The value is the raw text between the quotes, with entities left undecoded, so it can be written
// back as it was.
struct Attr {
  std::string name;
  std::string value;
};

// begin and end are offsets into the scanned text, which lets ResizeSvg cut out exactly this tag
// and splice in another.
struct RootTag {
  size_t begin = 0;  // at '<'
  size_t end = 0;    // past '>'
  bool selfClosing = false;
  std::vector<Attr> attrs;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Returns false as soon as the tag breaks the expected form, and tag may be partly filled by then,
// so use it only after true.
bool FindRoot(std::string_view s, RootTag& tag) {
  size_t at = 0;
  while (true) {
    at = s.find("<svg", at);
    if (at == std::string_view::npos) return false;
    // The character after the name must end it, so a longer element name such as "<svgx" is passed
    // over and the search goes on.
    if (at + 4 < s.size() && (IsSpace(s[at + 4]) || s[at + 4] == '>' || s[at + 4] == '/')) break;
    at += 4;
  }
  tag.begin = at;
  size_t i = at + 4;
  while (true) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (i >= s.size()) return false;
    if (s[i] == '>') {
      tag.end = i + 1;
      return true;
    }
    if (s[i] == '/') {
      if (i + 1 < s.size() && s[i + 1] == '>') {
        tag.selfClosing = true;
        tag.end = i + 2;
        return true;
      }
      return false;
    }
    size_t nameStart = i;
    while (i < s.size() && !IsSpace(s[i]) && s[i] != '=' && s[i] != '>' && s[i] != '/') ++i;
    Attr a{std::string(s.substr(nameStart, i - nameStart)), {}};
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (i >= s.size() || s[i] != '=') return false;
    ++i;
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return false;
    char quote = s[i++];
    // Jumping straight to the matching quote means that a '>' or '/' inside a value does not end
    // the tag.
    size_t valueEnd = s.find(quote, i);
    if (valueEnd == std::string_view::npos) return false;
    a.value = std::string(s.substr(i, valueEnd - i));
    i = valueEnd + 1;
    tag.attrs.push_back(std::move(a));
  }
}

// The pointer refers into tag and lives only as long as its attributes stay unchanged. Null means
// absent, which both parsers below accept as a failure.
const std::string* Find(const RootTag& tag, std::string_view name) {
  for (const Attr& a : tag.attrs) {
    if (a.name == name) return &a.value;
  }
  return nullptr;
}

// A plain length ("120", "120px"); percentages and other units are not sizes we can use.
bool ParseLength(const std::string* v, float& out) {
  if (!v) return false;
  const char* begin = v->c_str();
  char* end = nullptr;
  out = std::strtof(begin, &end);
  // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
  if (end == begin || !(out > 0.0f)) return false;
  std::string_view unit(end);
  return unit.empty() || unit == "px";
}

bool ParseViewBox(const std::string* v, float box[4]) {
  if (!v) return false;
  std::string text = *v;
  // Commas and spaces may both separate the four numbers; strtof skips leading spaces but would
  // stop at a comma.
  std::replace(text.begin(), text.end(), ',', ' ');
  const char* p = text.c_str();
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    box[i] = std::strtof(p, &end);
    if (end == p) return false;
    p = end;
  }
  return box[2] > 0.0f && box[3] > 0.0f;
}

// A usable viewBox wins over width and height, because the content is drawn in its units. Its
// origin does not affect the size.
SvgSize SizeOf(const RootTag& tag) {
  float box[4];
  if (ParseViewBox(Find(tag, "viewBox"), box)) return {true, box[2], box[3]};
  float w, h;
  if (ParseLength(Find(tag, "width"), w) && ParseLength(Find(tag, "height"), h)) return {true, w, h};
  return {};
}

// Numbers in the documents we write: locale independent, three decimals at most.
std::string Num(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, std::round(v * 1000.0f) / 1000.0f, std::chars_format::general);
  return std::string(buf, r.ptr);
}

// The element is left open: the caller appends the paint attributes, which also close it.
std::string RoundRectPath(float x, float y, float w, float h, float r) {
  r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
  return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\" rx=\"" +
         Num(r) + "\" ry=\"" + Num(r) + "\"";
}

// The part of a rounded rectangle below the line y = cut.
std::string RoundRectBottom(float x, float y, float w, float h, float r, float cut) {
  r = std::clamp(r, 0.0f, std::min(w, h) * 0.5f);
  float bottom = y + h;
  cut = std::clamp(cut, y, bottom);
  std::string d;
  float arcTop = bottom - r;
  std::string rr = Num(r) + " " + Num(r) + " 0 0 1 ";
  // The cut meets the straight sides, so the path runs down them and round both whole corners.
  if (cut <= arcTop || r <= 0.0f) {
    d = std::string("M") + Num(x) + " " + Num(cut) + " L" + Num(x + w) + " " + Num(cut) + " L" + Num(x + w) + " " +
        Num(arcTop);
    if (r > 0.0f) d += std::string(" A") + rr + Num(x + w - r) + " " + Num(bottom);
    d += std::string(" L") + Num(x + r) + " " + Num(bottom);
    if (r > 0.0f) d += std::string(" A") + rr + Num(x) + " " + Num(arcTop);
  } else {
    // The cut passes through the corners, so the top edge is a chord between the two arcs. With r
    // = 10, bottom = 100 and cut = 96, arcTop is 90, dy is 6 and dx is 8, so the edge starts at x
    // + 2.
    float dy = cut - arcTop;
    float dx = std::sqrt(std::max(0.0f, r * r - dy * dy));
    d = std::string("M") + Num(x + r - dx) + " " + Num(cut) + " L" + Num(x + w - r + dx) + " " + Num(cut) + " A" + rr +
        Num(x + w - r) + " " + Num(bottom) + " L" + Num(x + r) + " " + Num(bottom) + " A" + rr + Num(x + r - dx) + " " +
        Num(cut);
  }
  return "<path d=\"" + d + " Z\"";
}

// The part of an ellipse below the line y = cut.
std::string EllipseBottom(float cx, float cy, float rx, float ry, float cut) {
  cut = std::clamp(cut, cy - ry, cy + ry);
  // The cut's height as a fraction of ry, from -1 at the top to 1 at the bottom. With rx = ry =
  // 50, cy = 50 and cut = 80 it is 0.6, giving a half chord dx of 40.
  float t = (cut - cy) / ry;
  float dx = rx * std::sqrt(std::max(0.0f, 1.0f - t * t));
  // A cut above the centre leaves more than half of the ellipse below it, which needs the large
  // arc; otherwise the arc would be the wrong one of the two.
  int large = cut < cy ? 1 : 0;
  std::string d = std::string("M") + Num(cx - dx) + " " + Num(cut) + " A" + Num(rx) + " " + Num(ry) + " 0 " +
                  std::to_string(large) + " 0 " + Num(cx + dx) + " " + Num(cut) + " Z";
  return "<path d=\"" + d + "\"";
}

}  // namespace

SvgSize ReadSvgSize(std::string_view svg) {
  RootTag tag;
  if (!FindRoot(svg, tag)) return {};
  return SizeOf(tag);
}

// out is changed only on success. svg must not view out's own text, since out is cleared before
// svg is copied.
bool ResizeSvg(std::string_view svg, int w, int h, std::string& out) {
  RootTag tag;
  if (!FindRoot(svg, tag) || w <= 0 || h <= 0) return false;
  SvgSize size = SizeOf(tag);
  if (!size.ok) return false;
  std::string root = "<svg";
  for (const Attr& a : tag.attrs) {
    if (a.name == "width" || a.name == "height" || a.name == "preserveAspectRatio") continue;
    root += " " + a.name + "=\"" + a.value + "\"";
  }
  // Without a viewBox the new width and height would only change the canvas, not scale the
  // drawing, so the old size becomes the viewBox.
  if (!Find(tag, "viewBox")) root += " viewBox=\"0 0 " + Num(size.width) + " " + Num(size.height) + "\"";
  root += " width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" preserveAspectRatio=\"none\"";
  root += tag.selfClosing ? "/>" : ">";
  out.clear();
  out.reserve(svg.size() + 64);
  out.append(svg.substr(0, tag.begin));
  out += root;
  out.append(svg.substr(tag.end));
  return true;
}

ShapeMaskSvg MakeShapeMaskSvg(Shape shape, int w, int h, float radius, float outline, float band) {
  ShapeMaskSvg m;
  m.height = h;
  constexpr int kGap = 2;  // keeps the layers' soft edges apart
  outline = std::clamp(outline, 0.0f, std::min(w, h) * 0.5f);
  band = std::max(0.0f, band);
  bool hasBand = band >= 0.5f, hasOutline = ShapeHasOutline(outline);
  int next = 0;
  // Hands out columns from left to right; an absent layer takes no room and keeps its -1. With w =
  // 100 and all three present, the layers start at 0, 102 and 204, and the width is 304 once the
  // last gap is dropped.
  auto place = [&](bool present, int& x) {
    if (!present) return;
    x = next;
    next += w + kGap;
  };
  place(true, m.bodyX);
  place(hasBand, m.bandX);
  place(hasOutline, m.outlineX);
  m.width = next - kGap;

  // Body and band lie on the outline's centre line, so the outline covers their edges.
  float inset = hasOutline ? outline * 0.5f : 0.0f;
  float iw = static_cast<float>(w) - 2.0f * inset, ih = static_cast<float>(h) - 2.0f * inset;
  // The band is measured from the outline's inner edge, so its full height stays visible. With h =
  // 40, outline 4 and band 6 the cut is at 30: the band shape runs to 38, and the outline covers
  // it from 36 on.
  float cut = static_cast<float>(h) - (hasOutline ? outline : 0.0f) - band;
  const std::string fill = " fill=\"#ffffff\"/>";
  const std::string stroke =
      " fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" + Num(outline) + "\" stroke-linejoin=\"round\"/>";

  std::string body;
  auto layer = [&](int x, const std::string& content) {
    if (x < 0) return;
    body += "<g transform=\"translate(" + std::to_string(x) + " 0)\">" + content + "</g>";
  };
  if (shape == Shape::Circle) {
    float cx = w * 0.5f, cy = h * 0.5f, rx = iw * 0.5f, ry = ih * 0.5f;
    auto ellipse = [&](const std::string& paint) {
      return "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) + "\"" +
             paint;
    };
    layer(m.bodyX, ellipse(fill));
    if (hasBand) layer(m.bandX, EllipseBottom(cx, cy, rx, ry, cut) + fill);
    if (hasOutline) layer(m.outlineX, ellipse(stroke));
  } else {
    // The stroke reaches inset beyond this path, so the smaller radius gives the outer edge the
    // radius asked for: 12 with an inset of 2 is drawn as 10.
    float r = std::max(0.0f, radius - inset);
    layer(m.bodyX, RoundRectPath(inset, inset, iw, ih, r) + fill);
    if (hasBand) layer(m.bandX, RoundRectBottom(inset, inset, iw, ih, r, cut) + fill);
    if (hasOutline) layer(m.outlineX, RoundRectPath(inset, inset, iw, ih, r) + stroke);
  }
  m.svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(m.width) + "\" height=\"" +
          std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(m.width) + " " + std::to_string(h) + "\">" + body +
          "</svg>";
  return m;
}

}  // namespace engine::sdl
