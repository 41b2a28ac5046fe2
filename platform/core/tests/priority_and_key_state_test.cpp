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
    EXPECT_LE(getpriority(PRIO_PROCESS, 0), before);
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(GetPriorityClass(), NORMAL_PRIORITY_CLASS);
  EXPECT_EQ(GetThreadPriority(), THREAD_PRIORITY_NORMAL);
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
}

TEST(KeyState, ProviderAnswersAndDefaultIsUp) {
  EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
  auto old = SetAsyncKeyStateProvider([](int vk) -> short { return vk == VK_ESCAPE ? -32767 : 0; });
  EXPECT_NE(GetAsyncKeyState(VK_ESCAPE), 0);
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);
  SetAsyncKeyStateProvider(std::move(old));
  EXPECT_EQ(GetAsyncKeyState(VK_ESCAPE), 0);
}
