// The brightness routines every colour of the game passes through.

#include "spielgraph.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Begrenzen, HoldsValuesWithinAByte) {
  const std::vector<std::pair<int, int>> faelle = {
      {-1000, 0}, {-1, 0}, {0, 0}, {1, 1}, {128, 128}, {255, 255}, {256, 255}, {99999, 255}};
  for (const auto& [v, erwartet] : faelle) EXPECT_EQ(Begrenzen(v), erwartet) << v;
}

struct HelligkeitsFall {
  TColor farbe;
  int wert;
  TColor erwartet;
};

TEST(HelligkeitAnpassen, MovesChannelsProportionallyAndTruncates) {
  const std::vector<HelligkeitsFall> faelle = {
      {RGB(128, 128, 128), -128, RGB(64, 64, 64)},
      {RGB(128, 128, 128), 128, RGB(192, 192, 192)},
      {RGB(128, 128, 128), 1, RGB(128, 128, 128)},   // +0.5 truncated to 0
      {RGB(128, 128, 128), 3, RGB(129, 129, 129)},   // +1.5 truncated to 1
      {RGB(128, 128, 128), -3, RGB(127, 127, 127)},  // -1.5 truncated to -1
      // The extremes: -256 is black and +256 white for every colour.
      {RGB(250, 10, 128), -256, RGB(0, 0, 0)},
      {RGB(250, 10, 128), 256, RGB(255, 255, 255)},
      // Beyond them the channels are held within 0..255.
      {RGB(128, 64, 0), 258, RGB(255, 255, 255)},
      {RGB(128, 64, 0), -300, RGB(0, 0, 0)},
      // The board at the lowest brightness setting (0 - 254).
      {RGB(128, 64, 0), -254, RGB(1, 1, 0)},
      // Each channel moves on its own share of the way.
      {RGB(200, 0, 0), -100, RGB(122, 0, 0)},
      {RGB(0, 100, 0), 100, RGB(100, 160, 100)},
      {RGB(0, 0, 255), 54, RGB(54, 54, 255)},
  };
  for (const HelligkeitsFall& f : faelle)
    EXPECT_EQ(HelligkeitAnpassen(f.farbe, static_cast<std::int16_t>(f.wert)), f.erwartet)
        << std::hex << f.farbe << " " << std::dec << f.wert;
}

TEST(HelligkeitAnpassen, ZeroReturnsTheWholeColourWordUnchanged) {
  EXPECT_EQ(HelligkeitAnpassen(clNone, 0), clNone);
  EXPECT_EQ(HelligkeitAnpassen(536870911, 0), 536870911);
  EXPECT_EQ(HelligkeitAnpassen(clBtnFace, 0), clBtnFace);
  EXPECT_EQ(HelligkeitAnpassen(RGB(1, 2, 3), 0), RGB(1, 2, 3));
}

TEST(HelligkeitAnpassen, OtherValuesDropTheTopByte) {
  // The no-colour word 0x1FFFFFFF keeps only its three colour bytes.
  EXPECT_EQ(HelligkeitAnpassen(clNone, -128), RGB(128, 128, 128));
  EXPECT_EQ(HelligkeitAnpassen(static_cast<TColor>(0x0A808080), 128), RGB(192, 192, 192));
}

TEST(FarbwertAddieren, AddsToEachChannelWithinAByte) {
  EXPECT_EQ(FarbwertAddieren(RGB(250, 10, 128), 10), RGB(255, 20, 138));
  EXPECT_EQ(FarbwertAddieren(RGB(250, 10, 128), -20), RGB(230, 0, 108));
  EXPECT_EQ(FarbwertAddieren(RGB(1, 2, 3), 0), RGB(1, 2, 3));
  EXPECT_EQ(FarbwertAddieren(static_cast<TColor>(0x1F010203), 0), RGB(3, 2, 1));
}

}  // namespace
