// Checks that need file permissions to bind, also when the tests run as root (who reads a file of
// mode 000): the body runs in this process for an ordinary user; for root in a child process that
// has given up root for the unprivileged user "nobody" (uid and gid 65534), which is made owner of
// `dir` and everything in it for the purpose. `body` returns the number of failed checks.
// Header-only; uses GoogleTest's assertions.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace test_support {

inline void where_permissions_bind(const std::filesystem::path& dir, const std::function<int()>& body) {
  if (::geteuid() != 0) {
    EXPECT_EQ(body(), 0);
    return;
  }
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    constexpr uid_t kNobody = 65534;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      if (::chown(entry.path().c_str(), kNobody, kNobody) != 0) ::_exit(100);
    }
    if (::chown(dir.c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      ::_exit(101);
    }
    int failed = 0;
    try {
      failed = body();
    } catch (...) {
      failed = 102;
    }
    ::_exit(failed > 99 ? failed : failed > 0 ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "checks failed as an unprivileged user (100+: could not drop root)";
}

}  // namespace test_support
