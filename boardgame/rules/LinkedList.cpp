/*
 * Keeps positions in order by appending at Last in constant time, while reading and cutting walk
 * from First; the list deletes the positions it holds.
 */
#include "LinkedList.h"

TLinkedList::~TLinkedList() { Leeren(); }

void TLinkedList::Add(TSpielFeldC* Stellung) {
  auto* element = new TLLElement;
  element->Data = Stellung;
  if (Last == nullptr) {
    First = element;
    Last = element;
    Count = 1;
  } else {
    Last->Next = element;
    Last = element;
    ++Count;
  }
}

TSpielFeldC* TLinkedList::Get(int n) const {
  if (n > Count || First == nullptr) throw ERangeError();
  TLLElement* element = First;
  for (int i = 1; i < n; ++i) element = element->Next;
  return element->Data;
}

namespace {
void Freigeben(TLLElement* element) {
  while (element != nullptr) {
    // Next must be read before the element is deleted.
    TLLElement* next = element->Next;
    delete element->Data;
    delete element;
    element = next;
  }
}
}  // namespace

void TLinkedList::Leeren() {
  Freigeben(First);
  First = nullptr;
  Last = nullptr;
  Count = 0;
}

void TLinkedList::AbschneidenNach(int k) {
  if (k < 1) {
    Leeren();
    return;
  }
  if (k >= Count) return;
  TLLElement* element = First;
  for (int i = 1; i < k; ++i) element = element->Next;
  // With five elements and k = 2 the loop takes one step and elements 3 to 5 are freed.
  Freigeben(element->Next);
  element->Next = nullptr;
  Last = element;
  Count = k;
}
