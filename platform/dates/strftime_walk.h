// Reading strftime formats: the conversions of a format one by one, as the
// locale's date and time formats are written, and the characters that mean
// something in the program's own format letters.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/ascii.h"

namespace orvanta {

// A separator must fit the one-character holders and be something a user can
// type between numbers: printable ASCII that is neither a letter, a digit nor
// a blank. Bytes of multi-byte characters never qualify.
inline bool IsSeparatorCandidate(char c) { return c > ' ' && c < 0x7F && !IsAsciiAlnum(c); }

// The letters the date-time formatter reads (AM/PM, A/P and AMPM start with
// a), plus the characters it would turn into something else.
inline bool NeedsQuoting(char c) {
  switch (c) {
    case 'y':
    case 'Y':
    case 'm':
    case 'M':
    case 'd':
    case 'D':
    case 'h':
    case 'H':
    case 'n':
    case 'N':
    case 's':
    case 'S':
    case 't':
    case 'T':
    case 'c':
    case 'C':
    case 'a':
    case 'A':
    case 'p':
    case 'P':
    case ':':
    case '"':
      return true;
    default:
      return false;
  }
}

struct Conversion {
  char letter = '\0';  // '\0' when the format ends inside the conversion
  char pad = '\0';     // the last of the glibc flags '-', '_' or '0'
  std::size_t end = 0;
};

// Reads %[flags][width][E|O]letter; `at` is just past the '%'.
inline Conversion ReadConversion(std::string_view format, std::size_t at) {
  Conversion conversion;
  while (at < format.size() && std::string_view("-_0^#").find(format[at]) != std::string_view::npos) {
    if (format[at] != '^' && format[at] != '#') conversion.pad = format[at];
    ++at;
  }
  while (at < format.size() && format[at] >= '0' && format[at] <= '9') ++at;
  if (at < format.size() && (format[at] == 'E' || format[at] == 'O')) ++at;
  if (at < format.size()) conversion.letter = format[at++];
  conversion.end = at;
  return conversion;
}

// The composite conversions, spelled in the simple ones as glibc defines
// them. %x is taken in its C-locale meaning: inside D_FMT it would refer to
// D_FMT itself.
inline std::string_view Expansion(char letter) {
  switch (letter) {
    case 'D':
    case 'x':
      return "%m/%d/%y";
    case 'F':
      return "%Y-%m-%d";
    case 'T':
      return "%H:%M:%S";
    case 'R':
      return "%H:%M";
    case 'r':
      return "%I:%M:%S %p";
    default:
      return {};
  }
}

// Walks a strftime format, calling onConversion(letter, pad) for each simple
// conversion and onLiteral(c) for each byte of literal text (%% gives '%',
// %n and %t give a blank). Composite conversions are walked as their
// expansion; expansions hold no composites, so this recurses once at most.
template <typename OnConversion, typename OnLiteral>
void WalkFormat(std::string_view format, OnConversion&& onConversion, OnLiteral&& onLiteral) {
  std::size_t at = 0;
  while (at < format.size()) {
    if (format[at] != '%') {
      onLiteral(format[at++]);
      continue;
    }
    const Conversion conversion = ReadConversion(format, at + 1);
    at = conversion.end;
    switch (conversion.letter) {
      case '\0':
        break;
      case '%':
        onLiteral('%');
        break;
      case 'n':
      case 't':
        onLiteral(' ');
        break;
      default: {
        const std::string_view expansion = Expansion(conversion.letter);
        if (!expansion.empty()) {
          WalkFormat(expansion, onConversion, onLiteral);
        } else {
          onConversion(conversion.letter, conversion.pad);
        }
      }
    }
  }
}

// The glibc flags '-' and '_' drop a number's leading zero.
inline bool Unpadded(char pad) { return pad == '-' || pad == '_'; }

}  // namespace orvanta
