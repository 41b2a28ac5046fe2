#pragma once
// Process and thread priority, raised for a long computation and set back.
//
// On Linux this is best effort: "real-time" and "time-critical" mean the
// highest nice level the process may take, never a real-time scheduler that
// could freeze the machine. Setting the normal values restores exactly the
// nice level the process had before the first raise.

enum TPriorityClass { NORMAL_PRIORITY_CLASS, REALTIME_PRIORITY_CLASS };
enum TThreadPriority { THREAD_PRIORITY_NORMAL, THREAD_PRIORITY_TIME_CRITICAL };

// Both return false when the system refused; the old level then stays.
bool SetPriorityClass(TPriorityClass priorityClass);
bool SetThreadPriority(TThreadPriority priority);

TPriorityClass GetPriorityClass();
TThreadPriority GetThreadPriority();

// Raises both on construction and restores both on destruction, on every path.
class TPriorityRaise {
 public:
  explicit TPriorityRaise(bool active);
  ~TPriorityRaise();
  TPriorityRaise(const TPriorityRaise&) = delete;
  TPriorityRaise& operator=(const TPriorityRaise&) = delete;

 private:
  bool active_;
};
