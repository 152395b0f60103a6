/*
 * Checks two functions on UTF-8 text: one cuts it to a number of characters, the other tells
 * whether it is well formed. They treat bad bytes differently: the cut counts and keeps them,
 * while the validity check refuses the whole text.
 */
#include "platform/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

// The limit counts code points, not bytes: ab and a 3-byte character fit into 3 although they take
// 5 bytes. Devanagari vowel signs count separately, which makes seven in the word below. In C3 A9
// A9 x cut to 2, the pair is one character, the spare A9 the second, and x goes.
TEST(CutToCharacters, CountsCharactersAndNeverSplitsOne) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    // A std::string because one row contains a NUL, where a plain C string would end.
    std::string text;
    std::size_t max;
    std::string expected;
  };
  const Case cases[] = {
      {"ASCII shorter than the holder", "abc", 7, "abc"},
      {"ASCII cut", "abcdefghij", 7, "abcdefg"},
      {"empty", "", 3, ""},
      {"nothing kept", "abc", 0, ""},
      {"2-byte characters", "\xCE\xBC\xCE\xBC\xCE\xBC", 2, "\xCE\xBC\xCE\xBC"},
      {"3-byte at the boundary kept whole", "ab\xE0\xA4\x85z", 3, "ab\xE0\xA4\x85"},
      {"3-byte just past the boundary dropped whole", "abc\xE0\xA4\x85", 3, "abc"},
      {"4-byte characters", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81", 1, "\xF0\x9F\x98\x80"},
      {"Devanagari word of seven characters", "अपराह्न", 7, "अपराह्न"},
      {"Devanagari cut", "अपराह्न", 2, "अप"},
      {"a NUL is a character", "a\0b"s, 2, "a\0"s},
      // Malformed input: every byte that belongs to no whole sequence is one
      // character, and a sequence that ends early is kept or dropped whole.
      {"stray continuation bytes", "\x80\x80\x80", 2, "\x80\x80"},
      {"lone lead byte", "a\xC3z", 2, "a\xC3"},
      {"truncated 3-byte sequence", "\xE2\x82z", 1, "\xE2\x82"},
      {"truncated sequence at the end", "a\xF0\x9F\x98", 5, "a\xF0\x9F\x98"},
      {"bytes that lead nothing", "\xFF\xFE\xC0\xC1", 3, "\xFF\xFE\xC0"},
      {"too many continuations", "\xC3\xA9\xA9x", 2, "\xC3\xA9\xA9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CutToCharacters(c.text, c.max), c.expected) << c.name;
  }
}

// The rows sit on both sides of the limits: F4 8F BF BF is the last code point and F4 90 80 80
// would be the next. Overlong forms of the slash are refused in two, three and four bytes, as is
// F8, which would lead five.
TEST(IsValidUtf8, AcceptsOnlyWellFormedText) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain", true},
      {"\xCE\xBC\xCE\xBC", true},
      {"\xE5\x8D\x88\xE5\xBE\x8C", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xF4\x8F\xBF\xBF", true},  // U+10FFFF
      {"\xEF\xBF\xBD", true},      // U+FFFD
      {"\xB5\xB5", false},         // ISO-8859-7 bytes
      {"\xC3", false},             // truncated
      {"\xE2\x82", false},
      {"\x80", false},
      {"\xC0\xAF", false},  // overlong '/'
      {"\xE0\x80\xAF", false},
      {"\xF0\x80\x80\xAF", false},
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xF8\x88\x80\x80\x80", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
  }
}

}  // namespace
}  // namespace orvanta
