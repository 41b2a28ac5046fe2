#pragma once
// Test support for tests that make writing fail for real: a piece of a test
// run in a child process, which may then change its mounts or give up root
// without touching the test process, and a small file system of its own
// there to fill up. Header only.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

// Runs f in a child process and returns what it returned (or the text of an
// exception). The child shares nothing with the test process afterwards, so
// it may change its mounts or its user.
inline std::string ImKindprozess(const std::function<std::string()>& f) {
  int rohr[2];
  if (::pipe(rohr) != 0) return "SKIP: pipe";
  const pid_t kind = ::fork();
  if (kind < 0) return "SKIP: fork";
  if (kind == 0) {
    ::close(rohr[0]);
    std::string antwort;
    try {
      antwort = f();
    } catch (const std::exception& e) {
      antwort = std::string("Ausnahme: ") + e.what();
    }
    const char* p = antwort.data();
    std::size_t rest = antwort.size();
    while (rest > 0) {
      const ssize_t n = ::write(rohr[1], p, rest);
      if (n <= 0) break;
      p += n;
      rest -= static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(rohr[1]);
  std::string antwort;
  char puffer[4096];
  ssize_t n;
  while ((n = ::read(rohr[0], puffer, sizeof puffer)) > 0) antwort.append(puffer, static_cast<std::size_t>(n));
  ::close(rohr[0]);
  ::waitpid(kind, nullptr, 0);
  return antwort;
}

// In a child process: a tmpfs of 64 KiB at Ordner, seen only by this process.
// Returns an empty string or why it cannot be had.
inline std::string KleinesDateisystem(const std::string& Ordner) {
  if (::unshare(CLONE_NEWNS) != 0) return std::string("SKIP: no mount namespace: ") + std::strerror(errno);
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("SKIP: mounts cannot be made private: ") + std::strerror(errno);
  if (::mount("tmpfs", Ordner.c_str(), "tmpfs", 0, "size=64k") != 0)
    return std::string("SKIP: no tmpfs can be mounted: ") + std::strerror(errno);
  return "";
}
