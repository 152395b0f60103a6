/*
 * Checks that EnsureDirectory makes a whole chain of directories, accepts one that exists, and
 * returns false when it cannot deliver one.
 */
#include "platform/storage/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

namespace orvanta {
namespace {

using testing::TempDir;

TEST(EnsureDirectory, CreatesParentsAndReportsFailure) {
  const TempDir dir;
  const std::filesystem::path nested = dir.path() / "a" / "b" / "orvanta";
  EXPECT_TRUE(EnsureDirectory(nested.string()));
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(EnsureDirectory(nested.string()));  // already there

  // A regular file can be neither a parent directory nor the directory asked for, so both calls on
  // it fail.
  const std::filesystem::path file = dir.path() / "file";
  std::ofstream(file) << "x";
  EXPECT_FALSE(EnsureDirectory((file / "sub").string()));
  EXPECT_FALSE(EnsureDirectory(file.string()));
  EXPECT_FALSE(EnsureDirectory(""));
}

}  // namespace
}  // namespace orvanta
