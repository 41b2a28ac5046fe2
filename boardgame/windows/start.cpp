#include "start.h"

#include "Unit1.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* Owner) : TForm(Owner) {
  SetName("Form2");
  SetCaption("Starteinstellungen");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(452);
  SetClientHeight(275);
  SetColor(clBtnFace);
  Font()->SetName("MS Sans Serif");
  Font()->SetHeight(-11);
  OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
  OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
}

void TForm2::FormCreate(TObject*) {
  Konfig = new TMorbaskConfig;
  Konfig->Standardwerte();
  Echtzeit = false;
  // Until settings can be stored the game plays with the standard ones.
  if (Form1 && Form1->Spielverwaltung) Form1->Spielverwaltung->EinstellungenUebernehmen(*Konfig);
}

void TForm2::FormDestroy(TObject*) {
  delete Konfig;
  Konfig = nullptr;
}
