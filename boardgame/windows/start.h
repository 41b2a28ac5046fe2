#pragma once
// The settings window of the game. For now it holds only what the main
// window relies on: the settings object, whether stored settings were
// loaded, and the real-time resizing flag. The wizard's pages and the
// settings store come with the window itself.

#include "Forms.h"
#include "SpielConfig.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* Owner);

  // The settings the window edits; created in FormCreate, freed in
  // FormDestroy.
  TMorbaskConfig* Konfig = nullptr;
  // Whether the main window's splitters resize while dragging.
  bool Echtzeit = false;
  // True once stored settings were read completely and handed to the game;
  // the main window's first showing opens this window when it is false.
  bool EinstellungenGeladen = false;

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
};

extern TForm2* Form2;
