#include "Unit1.h"

TForm1* Form1 = nullptr;
TFahrkartenAutomat* Automat = nullptr;

namespace {

// An event that calls a handler of the form.
TNotifyEvent Handler(TForm1* form, void (TForm1::*method)(TObject*)) {
  return [form, method](TObject* Sender) { (form->*method)(Sender); };
}

template <class T>
T* Komponente(TForm1* form, const char* name) {
  auto* c = new T(form);
  c->SetName(name);
  c->SetParent(form);
  return c;
}

TLabel* Beschriftung(TForm1* form, const char* name, int left, int top, const AnsiString& caption) {
  auto* label = Komponente<TLabel>(form, name);
  label->SetBounds(left, top, 0, 0);
  label->SetCaption(caption);
  return label;
}

TButton* Knopf(TForm1* form, const char* name, int left, int top, int width, const AnsiString& caption,
               void (TForm1::*click)(TObject*)) {
  auto* button = Komponente<TButton>(form, name);
  button->SetBounds(left, top, width, 25);
  button->SetCaption(caption);
  button->OnClick = Handler(form, click);
  return button;
}

TSpinEdit* Zahlenfeld(TForm1* form, const char* name, int left, int top) {
  auto* spin = Komponente<TSpinEdit>(form, name);
  spin->SetBounds(left, top, 73, 22);
  spin->SetMinValue(0);
  spin->SetMaxValue(200);
  spin->SetValue(0);
  return spin;
}

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) { FormularAufbauen(); }

void TForm1::FormularAufbauen() {
  SetName("Form1");
  SetBounds(215, 110, 742, 227);
  SetCaption("Fahrkartenautomat");
  SetColor(clBtnFace);
  Font()->SetName("MS Sans Serif");
  Font()->SetHeight(-11);
  OnCreate = Handler(this, &TForm1::FormCreate);
  OnDestroy = Handler(this, &TForm1::FormDestroy);

  StringGrid1 = Komponente<TStringGrid>(this, "StringGrid1");
  StringGrid1->SetBounds(0, 0, 281, 200);
  StringGrid1->SetAlign(alLeft);
  StringGrid1->SetColCount(4);
  StringGrid1->SetRowCount(101);
  StringGrid1->SetDefaultRowHeight(16);

  Label1 = Beschriftung(this, "Label1", 296, 8, "Bestellte Karte:");
  Label2 = Beschriftung(this, "Label2", 408, 8, "0");
  Label3 = Beschriftung(this, "Label3", 296, 24, "Eingeworfener Preis:");
  Label4 = Beschriftung(this, "Label4", 408, 24, "0");

  // The warning keeps its designed box, so that it covers the same place
  // whatever the installed font makes of the text's width.
  Label5 = Komponente<TLabel>(this, "Label5");
  Label5->SetAutoSize(false);
  Label5->SetBounds(296, 40, 427, 16);
  Label5->Font()->SetName("MS Sans Serif");
  Label5->Font()->SetHeight(-13);
  Label5->Font()->SetStyle({fsBold});
  Label5->Font()->SetColor(clRed);
  Label5->SetCaption("!!!!Möglicherweise kein passendes Wechselgeld vorhanden!!!!");

  SpinEdit3 = Zahlenfeld(this, "SpinEdit3", 296, 56);
  Button3 = Knopf(this, "Button3", 376, 56, 177, "Karte bestellen", &TForm1::Button3Click);
  Button5 = Knopf(this, "Button5", 552, 56, 169, "Stornieren", &TForm1::Button5Click);
  SpinEdit1 = Zahlenfeld(this, "SpinEdit1", 296, 80);
  Button2 = Knopf(this, "Button2", 376, 80, 345, "Münze Einwerfen", &TForm1::Button2Click);
  SpinEdit2 = Zahlenfeld(this, "SpinEdit2", 296, 104);
  Button4 = Knopf(this, "Button4", 376, 104, 345, "Schein einwerfen", &TForm1::Button4Click);
  Button1 = Knopf(this, "Button1", 296, 144, 417, "UpdateAnzeige", &TForm1::Button1Click);
  Button6 = Knopf(this, "Button6", 296, 168, 417, "Geld in den Automaten stecken (Initialisierung)",
                  &TForm1::Button6Click);
}

void TForm1::FormCreate(TObject*) {
  StringGrid1->SetCells(1, 0, "Münzen");
  StringGrid1->SetCells(2, 0, "Scheine");
  StringGrid1->SetCells(3, 0, "Insgesamt");
  for (int t = 1; t <= TFahrkartenAutomat::AnzahlTypen; ++t) StringGrid1->SetCells(0, t, IntToStr(t));
  Automat = new TFahrkartenAutomat;
}

void TForm1::FormDestroy(TObject*) {
  delete Automat;
  Automat = nullptr;
}

void TForm1::Button1Click(TObject*) {
  for (int t = 1; t <= TFahrkartenAutomat::AnzahlTypen; ++t) {
    StringGrid1->SetCells(1, t, IntToStr(Automat->AnzahlMuenzen(t)));
    StringGrid1->SetCells(2, t, IntToStr(Automat->AnzahlScheine(t)));
    StringGrid1->SetCells(3, t, IntToStr(static_cast<long long>(Automat->AnzahlInsgesamt(t))));
  }
  Label2->SetCaption(IntToStr(Automat->Preis()));
  Label4->SetCaption(IntToStr(Automat->Eingeworfen()));
  Label5->SetVisible(!Automat->WechselgeldImmerMoeglich());
}

// Each action refreshes the display by clicking "UpdateAnzeige", so that
// exactly one refresh exists. When the machine refuses, the exception leaves
// the handler before that click: the display keeps its old contents and the
// application shows the message.

void TForm1::Button3Click(TObject*) {
  Automat->FahrkarteBestellen(SpinEdit3->Value());
  Button1->Click();
}

void TForm1::Button5Click(TObject*) {
  Automat->Stornieren();
  Button1->Click();
}

void TForm1::Button2Click(TObject*) {
  Automat->MuenzeEinwerfen(SpinEdit1->Value());
  Button1->Click();
}

void TForm1::Button4Click(TObject*) {
  Automat->ScheinEinwerfen(SpinEdit2->Value());
  Button1->Click();
}

// Fills the stock with one coin and one banknote of every type by buying a
// ticket of each price with exactly that piece: no change, no message.
void TForm1::Button6Click(TObject*) {
  for (int t = 1; t <= TFahrkartenAutomat::AnzahlTypen; ++t) {
    Automat->FahrkarteBestellen(t);
    Automat->MuenzeEinwerfen(t);
    Automat->FahrkarteBestellen(t);
    Automat->ScheinEinwerfen(t);
  }
  Button1->Click();
}
