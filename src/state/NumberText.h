#pragma once

#include <string>
#include <string_view>

// The game's number rules and formats. Texts always use "." as the decimal separator.

// Nearest integer, halves to the even integer (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int RoundHalfEven(float value);
int RoundHalfEven(double value);
// Toward zero (2.9 -> 2, -2.9 -> -2). Values beyond the int range saturate.
int Truncate(float value);

// "0.00": at least one integer digit, exactly two decimals (0.5 -> "0.50").
std::string Format0_00(float value);
// ".00": no forced integer digit (0.5 -> ".50", 0 -> ".00", 30 -> "30.00", -5 -> "-5.00").
std::string FormatDot00(float value);
// "00.00": at least two integer digits (5 -> "05.00").
std::string Format00_00(float value);
// "00": at least two digits, no decimals, rounded (83.33 -> "83", 0 -> "00").
std::string Format00(float value);
// ".0": exactly one decimal, no forced integer digit (0.5 -> ".5", 30 -> "30.0").
std::string FormatDot0(float value);

// The float text of the save file: at most 7 significant digits, trailing zeros dropped,
// fixed-point for decimal exponents -5 to 6, else scientific (12345678 -> "1.234568E+07").
std::string FloatText(float value);
// The same for doubles, with 15 significant digits.
std::string DoubleText(double value);
// An integral value without decimals, other values as FloatText ("2", "2.5").
std::string ShortText(float value);

// Strict readers of the save-file forms: blanks around the number are allowed; anything
// else that is not a finite number of the type's range is refused.
bool ParseIntText(std::string_view text, int& out);
bool ParseFloatText(std::string_view text, float& out);
bool ParseDoubleText(std::string_view text, double& out);
// "True" or "False" in any letter case.
bool ParseBoolText(std::string_view text, bool& out);
