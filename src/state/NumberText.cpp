/*
 * Rounds floats and doubles to int, prints them as text, and reads numbers and truth values back.
 * The plain formats start from Fixed, which prints a set number of decimals, and then reshape its
 * digits as text; General chooses between that and a scientific form. The readers trim blanks,
 * check the whole text and write their result last, so a refused text leaves the caller's variable
 * as it was. The decimal point comes from the C locale, which must therefore use a point.
 */
#include "state/NumberText.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::string Fixed(double value, int decimals) {
  // Room for the longest double, 309 integer digits, with its sign, its point and the 19 decimals
  // General asks for at most.
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = buf;
  if (s == "-0" || s.starts_with("-0.")) {
    // A value that rounds to zero keeps no minus sign.
    bool allZero = s.find_first_not_of("-0.") == std::string::npos;
    // With two decimals -0.001 prints as "-0.00" and becomes "0.00", while "-0.05" has another
    // digit and keeps its sign.
    if (allZero) s.erase(0, 1);
  }
  return s;
}

// Pads or strips the integer part to at least `minDigits` digits (0 = none forced).
std::string WithIntegerDigits(std::string s, size_t minDigits) {
  // The sign is set aside so that added zeros go between it and the digits: Format00 turns -5 into
  // "-05".
  bool negative = !s.empty() && s[0] == '-';
  std::string body = negative ? s.substr(1) : s;
  size_t dot = body.find('.');
  std::string integer = body.substr(0, dot);
  std::string rest = dot == std::string::npos ? "" : body.substr(dot);
  if (minDigits == 0 && integer == "0") integer.clear();
  if (integer.size() < minDigits) integer = std::string(minDigits - integer.size(), '0') + integer;
  return (negative ? "-" : "") + integer + rest;
}

std::string StripZeros(std::string s) {
  // Without a point the zeros belong to the number: "100" must not shrink to "1".
  if (s.find('.') == std::string::npos) return s;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string General(double value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0.0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
  std::string sci = buf;
  size_t e = sci.find('e');
  // The exponent is read from the rounded text, so a value that rounds up to a power of ten counts
  // with that power: 9999999.7 at 7 digits prints as 1.000000e+07 and ends as "1E+07".
  int exponent = std::atoi(sci.c_str() + e + 1);
  if (exponent >= -5 && exponent < precision) {
    // The decimals keep the significant digits at the precision: 0.5 has exponent -1, so 7 - 1 + 1
    // = 7 decimals give "0.5000000", then "0.5".
    return StripZeros(Fixed(value, precision - 1 - exponent));
  }
  std::string mantissa = StripZeros(sci.substr(0, e));
  char ebuf[16];
  std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return mantissa + ebuf;
}

std::string_view Trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// Sign, digits, an optional fraction and an optional exponent; nothing else.
bool LooksDecimal(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
  }
  // Digits on both sides of the point count together, so ".5" and "5." pass and "." does not.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t ed = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++ed;
    if (ed == 0) return false;
  }
  return i == t.size();
}

}  // namespace

int RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(value);  // the default rounding mode sends halves to even
  // The limits are compared as doubles before the cast, because converting an out-of-range double
  // to int is undefined.
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

int RoundHalfEven(float value) { return RoundHalfEven(static_cast<double>(value)); }

int Truncate(float value) {
  if (std::isnan(value)) return 0;
  // Widened first, since INT_MAX as a float would round up to 2147483648, while a double holds it
  // exactly.
  double t = std::trunc(static_cast<double>(value));
  if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(t);
}

std::string Format0_00(float value) { return Fixed(value, 2); }
std::string FormatDot00(float value) { return WithIntegerDigits(Fixed(value, 2), 0); }
std::string Format00_00(float value) { return WithIntegerDigits(Fixed(value, 2), 2); }
std::string Format00(float value) { return WithIntegerDigits(Fixed(value, 0), 2); }
std::string FormatDot0(float value) { return WithIntegerDigits(Fixed(value, 1), 0); }

std::string FloatText(float value) { return General(static_cast<double>(value), 7); }
std::string DoubleText(double value) { return General(value, 15); }

std::string ShortText(float value) {
  // Whole values below the limit show all their digits, where FloatText would turn 12345678 into
  // "1.234568E+07".
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e9f) {
    return std::to_string(static_cast<long long>(value));
  }
  return FloatText(value);
}

bool ParseIntText(std::string_view text, int& out) {
  text = Trim(text);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // One past INT_MAX is let through for the sake of -2147483648; the range check after the sign
    // refuses the positive one. Stopping here also keeps v from overflowing on long input.
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) v = -v;
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool ParseDoubleText(std::string_view text, double& out) {
  text = Trim(text);
  // strtod alone would also take "inf", "nan" and hexadecimal numbers.
  if (!LooksDecimal(text)) return false;
  std::string s(text);
  // strtod sets errno on a range error but does not clear it on success.
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) {
    // Underflow to zero is harmless; overflow is not.
    if (!(errno == ERANGE && std::fabs(v) < 1.0)) return false;
  }
  out = v;
  return true;
}

bool ParseFloatText(std::string_view text, float& out) {
  double v = 0;
  if (!ParseDoubleText(text, v)) return false;
  if (std::fabs(v) > static_cast<double>(FLT_MAX)) return false;
  out = static_cast<float>(v);
  return true;
}

bool ParseBoolText(std::string_view text, bool& out) {
  auto lower = [](std::string_view t) {
    std::string s(t);
    for (char& c : s) c = static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    return s;
  };
  std::string t = lower(Trim(text));
  if (t == "true") {
    out = true;
    return true;
  }
  if (t == "false") {
    out = false;
    return true;
  }
  return false;
}
