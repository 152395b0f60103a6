// A fresh directory under the test run's temporary directory ($TMPDIR, or
// /tmp), removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace orvanta::testing {

class TempDir {
 public:
  // Throws std::system_error when no directory can be made.
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace orvanta::testing
