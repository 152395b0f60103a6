#include "platform/storage/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <system_error>

namespace orvanta {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The umask is read from /proc because umask() can only be read by setting
// it, which would race with any other thread creating files.
mode_t NewFileMode() {
  mode_t mask = 022;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0) {
      try {
        mask = static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8)) & 0777;
      } catch (...) {
      }
      break;
    }
  }
  return 0666 & ~mask;
}

constexpr std::string_view kTempLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempSuffix = 6;

// ".orvanta.ini.XXXXXX", the form mkostemp also gives.
std::string TemporaryName(const std::string& targetName) {
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kTempLetters.size() - 1);
  std::string out = "." + targetName + ".";
  for (std::size_t i = 0; i < kTempSuffix; ++i) out += kTempLetters[pick(random)];
  return out;
}

bool IsTemporaryOf(std::string_view entry, const std::string& targetName) {
  const std::string prefix = "." + targetName + ".";
  if (entry.size() != prefix.size() + kTempSuffix || entry.substr(0, prefix.size()) != prefix) return false;
  for (char c : entry.substr(prefix.size()))
    if (kTempLetters.find(c) == std::string_view::npos) return false;
  return true;
}

// Temporaries of this file's name that a killed replacement left behind.
void RemoveStaleTemporaries(const fs::path& dir, const std::string& targetName) {
  DIR* d = ::opendir(dir.c_str());
  if (d == nullptr) return;
  while (const dirent* e = ::readdir(d)) {
    if (!IsTemporaryOf(e->d_name, targetName)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      ::unlinkat(::dirfd(d), e->d_name, 0);
  }
  ::closedir(d);
}

// Follows symbolic links to the file they finally name, which need not exist
// yet; a relative link is taken from its own directory. nullopt for a loop.
std::optional<fs::path> FinalTarget(const std::string& path) {
  fs::path current(path);
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<std::size_t>(n) >= link.size()) return std::nullopt;
    link.resize(static_cast<std::size_t>(n));
    const fs::path next(link);
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  return std::nullopt;
}

// The mode the new file is given: an existing file's own, else a new file's.
// nullopt when the existing file may not be written. The permission bits are
// the user's word even for root, whom access() would always let through.
std::optional<mode_t> ReplacementMode(const fs::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return NewFileMode();
  if ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return std::nullopt;
  return old.st_mode & 07777;
}

// A temporary beside the target holding the whole content, on disk: its
// path, or nullopt with nothing left behind. The content goes into a file
// that has no name until it is complete (O_TMPFILE) and is only then linked
// under a temporary name, so a kill can only leave a temporary in the moment
// between link and rename.
std::optional<std::string> WriteTemporary(const fs::path& dir, const std::string& targetName, mode_t mode,
                                          std::string_view content) {
  std::string tempPath;
  bool named = false;
  int fd = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    // File systems without unnamed files: a named temporary from the start.
    tempPath = (dir / ("." + targetName + ".XXXXXX")).string();
    fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    named = true;
  }
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
  if (ok && !named) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100 && !named; ++attempt) {
      tempPath = (dir / TemporaryName(targetName)).string();
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tempPath.c_str(), AT_SYMLINK_FOLLOW) == 0)
        named = true;
      else if (errno != EEXIST)
        break;
    }
    ok = named;
  }
  ok = (::close(fd) == 0) && ok;
  if (ok) return tempPath;
  if (named) ::unlink(tempPath.c_str());
  return std::nullopt;
}

// Renamed over the target, a temporary leaves the old file or the new one.
bool ReplaceWithTemporary(const std::string& tempPath, const fs::path& target) {
  if (::rename(tempPath.c_str(), target.c_str()) == 0) return true;
  ::unlink(tempPath.c_str());
  return false;
}

// Makes a rename in dir durable. The new file is already in place by then,
// so a failure here is not worth reporting.
void SyncDirectory(const fs::path& dir) {
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
}

}  // namespace

bool EnsureDirectory(const std::string& path) {
  if (path.empty()) return false;
  try {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return false;
    return fs::is_directory(path, error) && !error;
  } catch (...) {
    // Allocation failure inside the path code; the caller only asks yes or no.
    return false;
  }
}

bool ReplaceFile(const std::string& path, std::string_view content) {
  const auto target = FinalTarget(path);
  if (!target) return false;
  fs::path dir = target->parent_path();
  if (dir.empty()) dir = ".";
  if (!EnsureDirectory(dir.string())) return false;
  const auto mode = ReplacementMode(*target);
  if (!mode) return false;
  const std::string targetName = target->filename().string();
  RemoveStaleTemporaries(dir, targetName);
  const auto tempPath = WriteTemporary(dir, targetName, *mode, content);
  if (!tempPath || !ReplaceWithTemporary(*tempPath, *target)) return false;
  SyncDirectory(dir);
  return true;
}

}  // namespace orvanta
