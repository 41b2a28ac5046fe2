/*
 * Checks that raising the process class and the thread priority can be undone exactly, and that a
 * key query is answered by the installed provider. The level is read with getpriority, where a
 * lower number means a higher priority, and compared with the value taken at the start. These
 * settings outlast a single test, so each test puts back what it changed.
 */
#include "KeyState.h"
#include "Priority.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

TEST(Priority, RaiseIsRestoredExactlyAlsoWhenLeftByException) {
  const int before = getpriority(PRIO_PROCESS, 0);
  try {
    TPriorityRaise raise(true);
    EXPECT_EQ(GetPriorityClass(), REALTIME_PRIORITY_CLASS);
    EXPECT_EQ(GetThreadPriority(), THREAD_PRIORITY_TIME_CRITICAL);
    // Not strictly less, because a system that permits no raise leaves the level as it was.
    EXPECT_LE(getpriority(PRIO_PROCESS, 0), before);
    // Leaves the scope by an exception, so that the restoring falls to the destructor of raise.
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(GetPriorityClass(), NORMAL_PRIORITY_CLASS);
  EXPECT_EQ(GetThreadPriority(), THREAD_PRIORITY_NORMAL);
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
}

// The analysis sets the class back before the thread priority; on Linux
// both act on the main thread, which must come back all the same.
TEST(Priority, SettingBothBackInEitherOrderRestoresTheLevel) {
  const int before = getpriority(PRIO_PROCESS, 0);
  for (bool classFirst : {true, false}) {
    SetPriorityClass(REALTIME_PRIORITY_CLASS);
    SetThreadPriority(THREAD_PRIORITY_TIME_CRITICAL);
    // An unchanged level means the raise had no effect. Both settings go back first, since the
    // skip returns from the test at once.
    if (getpriority(PRIO_PROCESS, 0) == before) {
      SetThreadPriority(THREAD_PRIORITY_NORMAL);
      SetPriorityClass(NORMAL_PRIORITY_CLASS);
      GTEST_SKIP() << "this system permits no raise of the priority";
    }
    if (classFirst) {
      SetPriorityClass(NORMAL_PRIORITY_CLASS);
      SetThreadPriority(THREAD_PRIORITY_NORMAL);
    } else {
      SetThreadPriority(THREAD_PRIORITY_NORMAL);
      SetPriorityClass(NORMAL_PRIORITY_CLASS);
    }
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before) << (classFirst ? "class first" : "thread first");
    EXPECT_EQ(GetPriorityClass(), NORMAL_PRIORITY_CLASS);
    EXPECT_EQ(GetThreadPriority(), THREAD_PRIORITY_NORMAL);
  }
  // While one of the two still holds, the level stays raised.
  SetPriorityClass(REALTIME_PRIORITY_CLASS);
  SetThreadPriority(THREAD_PRIORITY_TIME_CRITICAL);
  SetPriorityClass(NORMAL_PRIORITY_CLASS);
  EXPECT_LT(getpriority(PRIO_PROCESS, 0), before);
  SetThreadPriority(THREAD_PRIORITY_NORMAL);
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
}

TEST(KeyState, ProviderAnswersAndDefaultIsUp) {
  EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
  // -32767 is 0x8001 in 16 bits; the high bit is the one that says the key is down.
  auto old = SetAsyncKeyStateProvider([](int vk) -> short { return vk == VK_ESCAPE ? -32767 : 0; });
  EXPECT_NE(GetAsyncKeyState(VK_ESCAPE), 0);
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);
  SetAsyncKeyStateProvider(std::move(old));
  EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
}
