#include "Programmstart.h"

#include "Forms.h"
#include "SpielHint.h"
#include "Unit1.h"
#include "Unit3.h"
#include "start.h"

bool FensterErzeugen(int argc, char** argv) {
  SetHintWindowClass<TSpielHint>();
  Form2 = nullptr;
  Form3 = nullptr;
  Application->Initialize(argc, argv);
  Application->SetTitle("Morbask");
  Application->CreateForm(Form1);
  // The settings window hands its settings to the controller as it is
  // created; without a controller there is nothing to hand them to.
  if (!Form1->Spielverwaltung) return false;
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  return true;
}

int SpielStarten(int argc, char** argv) {
  if (!FensterErzeugen(argc, argv)) {
    Application->DestroyComponents();
    Form1 = nullptr;
    return 1;
  }
  Application->Run();
  return 0;
}
