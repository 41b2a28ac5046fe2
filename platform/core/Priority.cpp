#include "Priority.h"

#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Levels {
  TPriorityClass processClass = NORMAL_PRIORITY_CLASS;
  TThreadPriority threadPriority = THREAD_PRIORITY_NORMAL;
  bool processSaved = false;
  int processNice = 0;
  bool threadSaved = false;
  int threadNice = 0;
};

Levels& State() {
  static Levels levels;
  return levels;
}

// Nice levels are per thread on Linux; the process level is the main
// thread's, the thread level the calling thread's.
bool ReadNice(id_t id, int& nice) {
  errno = 0;
  const int value = getpriority(PRIO_PROCESS, id);
  if (value == -1 && errno != 0) return false;
  nice = value;
  return true;
}

// The lowest nice value (highest priority) that the system permits.
bool RaiseNice(id_t id) {
  int current = 0;
  if (!ReadNice(id, current)) return false;
  for (int nice = -20; nice < current; ++nice)
    if (setpriority(PRIO_PROCESS, id, nice) == 0) return true;
  return true;  // already as high as permitted
}

id_t ThreadId() { return static_cast<id_t>(syscall(SYS_gettid)); }

}  // namespace

bool SetPriorityClass(TPriorityClass priorityClass) {
  Levels& s = State();
  const id_t id = static_cast<id_t>(getpid());
  if (priorityClass == REALTIME_PRIORITY_CLASS) {
    if (!s.processSaved) {
      if (!ReadNice(id, s.processNice)) return false;
      s.processSaved = true;
    }
    s.processClass = REALTIME_PRIORITY_CLASS;
    return RaiseNice(id);
  }
  s.processClass = NORMAL_PRIORITY_CLASS;
  if (!s.processSaved) return true;
  s.processSaved = false;
  return setpriority(PRIO_PROCESS, id, s.processNice) == 0;
}

bool SetThreadPriority(TThreadPriority priority) {
  Levels& s = State();
  const id_t id = ThreadId();
  if (priority == THREAD_PRIORITY_TIME_CRITICAL) {
    if (!s.threadSaved) {
      if (!ReadNice(id, s.threadNice)) return false;
      s.threadSaved = true;
    }
    s.threadPriority = THREAD_PRIORITY_TIME_CRITICAL;
    return RaiseNice(id);
  }
  s.threadPriority = THREAD_PRIORITY_NORMAL;
  if (!s.threadSaved) return true;
  s.threadSaved = false;
  return setpriority(PRIO_PROCESS, id, s.threadNice) == 0;
}

TPriorityClass GetPriorityClass() { return State().processClass; }
TThreadPriority GetThreadPriority() { return State().threadPriority; }

TPriorityRaise::TPriorityRaise(bool active) : active_(active) {
  if (active_) {
    SetPriorityClass(REALTIME_PRIORITY_CLASS);
    SetThreadPriority(THREAD_PRIORITY_TIME_CRITICAL);
  }
}

TPriorityRaise::~TPriorityRaise() {
  if (active_) {
    SetThreadPriority(THREAD_PRIORITY_NORMAL);
    SetPriorityClass(NORMAL_PRIORITY_CLASS);
  }
}
