// Runs the window tests on Qt's offscreen platform, so they need no display.

#include "Forms.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  Application->Initialize(argc, argv);
  return RUN_ALL_TESTS();
}
