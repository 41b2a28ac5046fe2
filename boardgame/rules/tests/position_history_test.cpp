/*
 * Checks the list of positions through appending, lookup by number, cutting and clearing. Fuellen
 * tags each position through Status, so a test can tell which element it reached. First, Last and
 * Count have to agree after every change.
 */
#include "LinkedList.h"
#include "Stellungen.h"

namespace {
// A list of n positions whose state byte tells which element they are.
void Fuellen(TLinkedList& liste, int n) {
  for (int i = 1; i <= n; ++i) {
    auto* s = new TSpielFeldC;
    s->Grundstellung();
    s->Status = static_cast<unsigned char>(i);
    liste.Add(s);
  }
}
}  // namespace

TEST(PositionHistory, AddLinksBehindLastAndCounts) {
  TLinkedList liste;
  EXPECT_EQ(liste.Count, 0);
  EXPECT_EQ(liste.First, nullptr);
  EXPECT_EQ(liste.Last, nullptr);
  Fuellen(liste, 1);
  EXPECT_EQ(liste.Count, 1);
  EXPECT_EQ(liste.First, liste.Last);
  Fuellen(liste, 2);
  EXPECT_EQ(liste.Count, 3);
  EXPECT_EQ(liste.First->Data->Status, 1);
  EXPECT_EQ(liste.First->Next->Data->Status, 1);  // the second Fuellen starts again at 1
  EXPECT_EQ(liste.Last->Data->Status, 2);
  EXPECT_EQ(liste.Last->Next, nullptr);
}

TEST(PositionHistory, GetCountsFromOneAndGivesTheFirstForSmallerNumbers) {
  TLinkedList liste;
  Fuellen(liste, 4);
  EXPECT_EQ(liste.Get(-3), liste.First->Data);
  EXPECT_EQ(liste.Get(0), liste.First->Data);
  EXPECT_EQ(liste.Get(1), liste.First->Data);
  EXPECT_EQ(liste.Get(3)->Status, 3);
  EXPECT_EQ(liste.Get(4), liste.Last->Data);
  // Only numbers that are too small fall back to the first element; one past the end throws.
  EXPECT_THROW(liste.Get(5), ERangeError);
  TLinkedList leer;
  EXPECT_THROW(leer.Get(1), ERangeError);
}

TEST(PositionHistory, CuttingKeepsTheFirstKAndClearingEmpties) {
  TLinkedList liste;
  Fuellen(liste, 5);
  // Cutting behind a number beyond the end changes nothing.
  liste.AbschneidenNach(7);
  EXPECT_EQ(liste.Count, 5);
  liste.AbschneidenNach(2);
  EXPECT_EQ(liste.Count, 2);
  EXPECT_EQ(liste.Last->Data->Status, 2);
  EXPECT_EQ(liste.Last->Next, nullptr);
  // Appending after the cut shows that Last moved back to element 2; with a stale Last the new
  // position would not be found at number 3.
  Fuellen(liste, 1);
  EXPECT_EQ(liste.Count, 3);
  EXPECT_EQ(liste.Get(3)->Status, 1);
  liste.Leeren();
  EXPECT_EQ(liste.Count, 0);
  EXPECT_EQ(liste.First, nullptr);
  EXPECT_EQ(liste.Last, nullptr);
  Fuellen(liste, 1);
  EXPECT_EQ(liste.Count, 1);
  EXPECT_EQ(liste.First, liste.Last);
}
