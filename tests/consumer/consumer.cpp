// An outside program using the core library only through its public names:
// it prints a span in both formats and reports a date that is no date.
#include <cstdio>

#include "clock/span.h"
#include "platform/dates/date_text.h"
#include "platform/errors.h"

int main() {
  using namespace orvanta;
  const TDateTime born = ParseShortDate("1/1/1960", LocaleValues{}, 2000);
  const TDateTime now = EncodeDate(1998, 3, 15) + 0.5;
  const SpanParts age = BreakDownSpan(now - born);
  std::printf("%s %s %s %s %s\n", FormatSpan(age, OutputFormat::Colon).c_str(),
              FormatSpan(age, OutputFormat::Letters).c_str(), FormatSpanField(age.years).c_str(),
              ShortDateText(born).c_str(), DateTimeText(now).c_str());
  try {
    ParseShortDate("31/12/1999");
  } catch (const EConvertError& error) {
    const Exception& base = error;
    std::printf("%s\n", base.message().c_str());
  }
  return 0;
}
