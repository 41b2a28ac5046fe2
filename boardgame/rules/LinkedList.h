#pragma once
// The history of positions: a singly linked list. Element 1 holds the start
// position of the game, element k + 1 the position after the k-th move.
//
// The list owns its elements and the positions they hold: Add takes over the
// position, and clearing, cutting and destroying the list free them.

#include "SpielFeld.h"

class TLLElement {
 public:
  TLLElement* Next = nullptr;
  TSpielFeldC* Data = nullptr;
};

class TLinkedList {
 public:
  int Count = 0;
  TLLElement* First = nullptr;
  TLLElement* Last = nullptr;

  TLinkedList() = default;
  ~TLinkedList();
  TLinkedList(const TLinkedList&) = delete;
  TLinkedList& operator=(const TLinkedList&) = delete;

  // Appends an element holding Stellung; the list takes ownership.
  void Add(TSpielFeldC* Stellung);

  // The position of the n-th element, counting from 1; any n <= 1 gives the
  // first. An n beyond Count (or an empty list) raises ERangeError.
  TSpielFeldC* Get(int n) const;

  // Frees every element and position; the list is empty afterwards.
  void Leeren();

  // Frees every element behind element k (k >= 1); element k becomes Last.
  // Nothing happens when k >= Count; k < 1 empties the list.
  void AbschneidenNach(int k);
};
