// Starts a program on the X display in $DISPLAY and measures it: the time
// from the start to its first mapped top-level window, then, over an idle
// interval, its CPU time, its wake-ups (context switches of all its threads)
// and its resident memory at the end. Prints one line of key=value pairs.
// With IDLE_SECONDS 0 it measures the start-up alone.
#include <dirent.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Nanoseconds on a CPU, summed over the threads: schedstat counts exactly,
// where /proc/PID/stat only counts in clock ticks of 10 ms.
long long CpuNanoseconds(pid_t pid) {
  const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
  long long total = 0;
  if (DIR* dir = opendir(taskDir.c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream schedstat(taskDir + "/" + entry->d_name + "/schedstat");
      long long onCpu = 0;
      if (schedstat >> onCpu) total += onCpu;
    }
    closedir(dir);
  }
  return total;
}

long StatusField(const std::string& path, const char* key) {
  std::ifstream status(path);
  std::string line;
  const size_t keyLength = std::strlen(key);
  while (std::getline(status, line))
    if (line.compare(0, keyLength, key) == 0) return std::atol(line.c_str() + keyLength + 1);
  return 0;
}

long ContextSwitches(pid_t pid) {
  const std::string taskDir = "/proc/" + std::to_string(pid) + "/task";
  long total = 0;
  if (DIR* dir = opendir(taskDir.c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      const std::string status = taskDir + "/" + entry->d_name + "/status";
      total += StatusField(status, "voluntary_ctxt_switches") + StatusField(status, "nonvoluntary_ctxt_switches");
    }
    closedir(dir);
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || std::strcmp(argv[2], "--") != 0) {
    std::fprintf(stderr, "usage: measure IDLE_SECONDS -- PROGRAM [ARGS...]\n");
    return 2;
  }
  const int idleSeconds = std::atoi(argv[1]);

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "measure: no X display\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection);

  const auto started = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[3], argv + 3);
    _exit(127);
  }

  double mappedMs = -1;
  const int fd = xcb_get_file_descriptor(connection);
  while (mappedMs < 0 && Clock::now() - started < std::chrono::seconds(20)) {
    pollfd waiting{fd, POLLIN, 0};
    poll(&waiting, 1, 100);
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
        auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (!map->override_redirect && mappedMs < 0)
          mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
      }
      free(event);
    }
  }
  xcb_disconnect(connection);
  if (mappedMs < 0) {
    kill(pid, SIGKILL);
    std::fprintf(stderr, "measure: no window mapped\n");
    return 1;
  }

  if (idleSeconds == 0) {
    // Start-up alone.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::printf("start_ms=%.1f\n", mappedMs);
    return 0;
  }

  // Let the first ticks and the start-up work settle before measuring idle:
  // 2 s, or BENCH_SETTLE seconds, for a program that warms up over its first
  // minute (the program keeps what a minute's ticks paint).
  const char* settle = std::getenv("BENCH_SETTLE");
  std::this_thread::sleep_for(std::chrono::seconds(settle && *settle ? std::atoi(settle) : 2));
  const long long cpu0 = CpuNanoseconds(pid);
  const long switches0 = ContextSwitches(pid);
  std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
  const long long cpu1 = CpuNanoseconds(pid);
  const long switches1 = ContextSwitches(pid);
  const long rssKb = StatusField("/proc/" + std::to_string(pid) + "/status", "VmRSS");
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);

  const double minutes = idleSeconds / 60.0;
  const double cpuMsPerMinute = (cpu1 - cpu0) / 1e6 / minutes;
  std::printf("start_ms=%.1f rss_kb=%ld cpu_ms_per_min=%.1f wakeups_per_min=%.1f\n", mappedMs, rssKb, cpuMsPerMinute,
              (switches1 - switches0) / minutes);
  return 0;
}
