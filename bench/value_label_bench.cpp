// One tick's new span text in a value label, in the letters format: the
// layout a changed text costs, in English and in languages with their own
// unit letters, with those letters known to the label (laid out from the
// face's advances where the face holds them) and not (the shaper). Then the
// date and time as a tick hands it over, in UTF-8, in a 24-hour clock whose
// last digit changes each second. Runs under the offscreen platform in the
// design's value face.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <array>
#include <string>

#include "app/value_label.h"
#include "platform/qt/fonts.h"

using namespace orvanta;

namespace {

struct Language {
  const char* units;  // years, days, hours, minutes, seconds
};

// Two spans a second apart, as consecutive ticks write them.
std::array<QString, 2> Spans(const QString& u) {
  const auto span = [&u](int seconds) {
    return QStringLiteral("36%1 291%2 04%3 14%4 %5%6")
        .arg(u[0])
        .arg(u[1])
        .arg(u[2])
        .arg(u[3])
        .arg(seconds, 2, 10, QLatin1Char('0'))
        .arg(u[4]);
  };
  return {span(30), span(31)};
}

void BM_LettersSpanText(benchmark::State& state, Language language, bool lettersKnown) {
  const QString units = QString::fromUtf8(language.units);
  ValueLabel label;
  label.setFont(DesignFont(QStringLiteral("Arial"), 13, true));
  if (lettersKnown) label.setUnitLetters(units);
  label.show();
  const std::array<QString, 2> spans = Spans(units);
  label.setText(spans[1]);
  state.counters["fast_path"] = label.laidOutFromAdvances() ? 1 : 0;
  int i = 0;
  for (auto _ : state) {
    label.setText(spans[i]);
    i ^= 1;
  }
}

// The seconds 0 to 9 in turn: a different last glyph, and ink, each tick.
void BM_DateTimeUtf8Text(benchmark::State& state) {
  ValueLabel label;
  label.setFont(DesignFont(QStringLiteral("Arial"), 13, true));
  label.show();
  std::array<std::string, 10> texts;
  for (int second = 0; second < 10; ++second) texts[second] = "02.01.2027 13:45:0" + std::to_string(second);
  label.setUtf8Text(texts[9]);
  state.counters["fast_path"] = label.laidOutFromAdvances() ? 1 : 0;
  std::size_t i = 0;
  for (auto _ : state) {
    label.setUtf8Text(texts[i]);
    i = (i + 1) % texts.size();
  }
}
BENCHMARK(BM_DateTimeUtf8Text);

BENCHMARK_CAPTURE(BM_LettersSpanText, english, Language{"ydhms"}, true);
BENCHMARK_CAPTURE(BM_LettersSpanText, german_letters_unknown, Language{"JThms"}, false);
BENCHMARK_CAPTURE(BM_LettersSpanText, german, Language{"JThms"}, true);
BENCHMARK_CAPTURE(BM_LettersSpanText, russian, Language{"гдчмс"}, true);
BENCHMARK_CAPTURE(BM_LettersSpanText, japanese, Language{"年日時分秒"}, true);
BENCHMARK_CAPTURE(BM_LettersSpanText, arabic, Language{"عيسدث"}, true);
BENCHMARK_CAPTURE(BM_LettersSpanText, hebrew_letters_unknown, Language{"שיעדנ"}, false);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
