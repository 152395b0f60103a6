#include "platform/dates/strftime_letters.h"

#include <utility>

#include "platform/ascii.h"
#include "platform/dates/strftime_walk.h"

namespace orvanta {
namespace {

class LetterWriter {
 public:
  void letters(std::string_view run) {
    closeQuote();
    // Two conversions giving the same letter side by side would merge into
    // one longer run ("%d%d" is not dddd); an empty quote keeps them apart.
    if (!out_.empty() && lastLetter_ == run.front()) out_ += "''";
    out_ += run;
    lastLetter_ = run.back();
  }

  void literal(char c) {
    lastLetter_ = '\0';
    if (c == '/') {
      // Left unquoted on purpose: the formatter shows it as the date
      // separator, which is what the locale writes there.
      closeQuote();
      out_ += '/';
    } else if (c == '\'') {
      closeQuote();
      out_ += "\"'\"";
    } else if (NeedsQuoting(c)) {
      if (!quoted_) out_ += '\'';
      out_ += held_;
      held_.clear();
      quoted_ = true;
      out_ += c;
    } else if (quoted_ && held_.empty() && IsAsciiAlnum(c)) {
      // The rest of a quoted word stays in its quote.
      out_ += c;
    } else if (quoted_) {
      // Harmless either way; held until it is known whether the quote goes
      // on, so "de " ends as 'de' and a blank rather than 'de '.
      held_ += c;
    } else {
      out_ += c;
    }
  }

  std::string finish() {
    closeQuote();
    return std::move(out_);
  }

 private:
  void closeQuote() {
    if (quoted_) out_ += '\'';
    quoted_ = false;
    out_ += held_;
    held_.clear();
  }

  std::string out_;
  std::string held_;  // harmless characters after an open quote
  bool quoted_ = false;
  char lastLetter_ = '\0';
};

}  // namespace

// Unknown conversions (%j, %U, %C, time conversions, ...) are dropped: there
// is no letter for them, and copying "%j" would put a stray text in every
// date. A format ending inside a conversion drops that too.
std::string StrftimeToLetters(std::string_view strftimeFormat) {
  LetterWriter writer;
  WalkFormat(
      strftimeFormat,
      [&writer](char letter, char pad) {
        switch (letter) {
          case 'd':
            writer.letters(Unpadded(pad) ? "d" : "dd");
            break;
          case 'e':
            writer.letters(pad == '0' ? "dd" : "d");
            break;
          case 'm':
            writer.letters(Unpadded(pad) ? "m" : "mm");
            break;
          case 'y':
            writer.letters("yy");
            break;
          case 'Y':
            writer.letters("yyyy");
            break;
          case 'b':
          case 'h':
            writer.letters("mmm");
            break;
          case 'B':
            writer.letters("mmmm");
            break;
          case 'a':
            writer.letters("ddd");
            break;
          case 'A':
            writer.letters("dddd");
            break;
          default:
            break;
        }
      },
      [&writer](char c) { writer.literal(c); });
  return writer.finish();
}

}  // namespace orvanta
