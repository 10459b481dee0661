// Where a program finds its shipped data: beside its own install (bin/../share/stelnav), so that
// a prefix moved after the install still works, else at the configured prefix.
#include "platform/install_dirs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(InstallDirs, TheExecutablesFolderIsWhereTheTestRuns) {
  EXPECT_EQ(platform::executable_dir(), fs::path(STELNAV_BINARY_DIR) / "tests" / "platform");
}

TEST(InstallDirs, TheDataBesideTheInstallComeFirstThenTheConfiguredPrefix) {
  test_support::TempDir prefix;
  fs::create_directories(prefix / "bin");
  // No share/stelnav in this install: the configured one, an absolute share/stelnav.
  const fs::path configured = platform::shipped_data_dir(prefix / "bin");
  EXPECT_TRUE(configured.is_absolute()) << configured;
  EXPECT_EQ(configured.filename(), "stelnav");
  EXPECT_EQ(configured.parent_path().filename(), "share");
  EXPECT_NE(configured, prefix / "share" / "stelnav");
  EXPECT_EQ(platform::shipped_data_dir(fs::path()), configured);
  // With the install's own data folder: that one, written without "..".
  fs::create_directories(prefix / "share" / "stelnav");
  EXPECT_EQ(platform::shipped_data_dir(prefix / "bin"), prefix / "share" / "stelnav");
  // A file of that name is not a data folder.
  test_support::TempDir other;
  fs::create_directories(other / "bin");
  fs::create_directories(other / "share");
  test_support::write_file(other / "share" / "stelnav", "not a folder");
  EXPECT_EQ(platform::shipped_data_dir(other / "bin"), configured);
}

}  // namespace
