#include "Priority.h"

#include <cerrno>
#include <map>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Levels {
  TPriorityClass processClass = NORMAL_PRIORITY_CLASS;
  TThreadPriority threadPriority = THREAD_PRIORITY_NORMAL;
  id_t raisedThread = 0;
  // The nice level each raised thread had before its first raise. The main
  // thread carries the process class as well, so it may be raised twice -
  // by the class and by the thread priority - and goes back only when
  // neither holds any more, whichever is set back first.
  std::map<id_t, int> original;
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

bool Raise(id_t id) {
  Levels& s = State();
  if (!s.original.count(id)) {
    int nice = 0;
    if (!ReadNice(id, nice)) return false;
    s.original[id] = nice;
  }
  return RaiseNice(id);
}

// Puts the thread back to the level it had before it was first raised,
// unless the other raise still holds it up.
bool Lower(id_t id, bool stillRaised) {
  Levels& s = State();
  if (stillRaised) return true;
  auto it = s.original.find(id);
  if (it == s.original.end()) return true;
  const int nice = it->second;
  s.original.erase(it);
  return setpriority(PRIO_PROCESS, id, nice) == 0;
}

id_t MainThreadId() { return static_cast<id_t>(getpid()); }
id_t ThreadId() { return static_cast<id_t>(syscall(SYS_gettid)); }

}  // namespace

bool SetPriorityClass(TPriorityClass priorityClass) {
  Levels& s = State();
  const id_t id = MainThreadId();
  if (priorityClass == REALTIME_PRIORITY_CLASS) {
    if (!Raise(id)) return false;
    s.processClass = REALTIME_PRIORITY_CLASS;
    return true;
  }
  s.processClass = NORMAL_PRIORITY_CLASS;
  return Lower(id, s.threadPriority == THREAD_PRIORITY_TIME_CRITICAL && s.raisedThread == id);
}

bool SetThreadPriority(TThreadPriority priority) {
  Levels& s = State();
  const id_t id = ThreadId();
  if (priority == THREAD_PRIORITY_TIME_CRITICAL) {
    if (!Raise(id)) return false;
    s.threadPriority = THREAD_PRIORITY_TIME_CRITICAL;
    s.raisedThread = id;
    return true;
  }
  s.threadPriority = THREAD_PRIORITY_NORMAL;
  s.raisedThread = 0;
  return Lower(id, s.processClass == REALTIME_PRIORITY_CLASS && id == MainThreadId());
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
