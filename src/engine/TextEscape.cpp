/*
 * Turns text into a form that fits on one line, with escapes chosen by the target, and reads the
 * stored form back. Both directions go through the text once, byte by byte; UTF-8 sequences pass
 * unchanged.
 */
#include "engine/TextEscape.h"

#include <cstdio>

namespace engine {

std::string EscapeText(std::string_view text, EscapeFor target) {
  const bool json = target == EscapeFor::Json, shown = target == EscapeFor::ShownLine;
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and do not pass the `c < 0x20`
    // test below.
    auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '\\':
        out += shown ? "\\" : "\\\\";
        break;
      case '"':
        out += json ? "\\\"" : "\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        if (!shown) out += "\\r";
        break;
      default:
        if (json && c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out;
}

bool UnescapeStored(std::string_view text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A lone backslash at the end has nothing to escape. On failure `out` keeps what was decoded
    // so far.
    if (++i >= text.size()) return false;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace engine
