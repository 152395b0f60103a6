// The life tables' suggestion as a user meets it: the dialog opened for the
// first time (the locations' names read, sorted and listed, the answer
// worked out, the dialog laid out and painted), a choice changed (a new
// answer, its label laid out and painted), and the whole --life-table
// process from its start to its end. Runs under the offscreen platform.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>

#include "settings/life_table_dialog.h"

extern char** environ;

using namespace orvanta;

namespace {

void Settle(QWidget& widget) {
  widget.repaint();
  QApplication::processEvents();
}

// The first opening in the process, which also loads the fonts, the
// iso-codes list and its translations: run first, once.
void BM_FirstOpening(benchmark::State& state) {
  for (auto _ : state) {
    LifeTableDialog dialog;
    dialog.setUp(QStringLiteral("3/14/1990"), std::nullopt);
    dialog.show();
    Settle(dialog);
  }
}
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

void BM_OpenSuggestion(benchmark::State& state) {
  for (auto _ : state) {
    LifeTableDialog dialog;
    dialog.setUp(QStringLiteral("3/14/1990"), std::nullopt);
    dialog.show();
    Settle(dialog);
    state.PauseTiming();
    dialog.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSuggestion)->Unit(benchmark::kMillisecond);

void BM_ChangeChoice(benchmark::State& state) {
  LifeTableDialog dialog;
  dialog.setUp(QStringLiteral("3/14/1990"), std::nullopt);
  dialog.show();
  Settle(dialog);
  auto* sex = dialog.findChild<QComboBox*>(QStringLiteral("sexCombo"));
  auto* location = dialog.findChild<QComboBox*>(QStringLiteral("locationCombo"));
  int step = 0;
  for (auto _ : state) {
    // The sex one time, the country the next.
    if (++step % 2)
      sex->setCurrentIndex((sex->currentIndex() + 1) % sex->count());
    else
      location->setCurrentIndex((location->currentIndex() + 1) % location->count());
    Settle(dialog);
  }
}
BENCHMARK(BM_ChangeChoice)->Unit(benchmark::kMillisecond);

void BM_LifeTableProcess(benchmark::State& state) {
  const char* argv[] = {ORVANTA_PROGRAM_PATH, "--life-table", "DEU", "female", "2024", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
      state.SkipWithError("the program does not start");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("--life-table failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_LifeTableProcess)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
