#pragma once
// The window of the ticket machine: the stock in a grid, the price ordered
// and the money inserted in two labels, a warning when the stock may not
// suffice for change, and buttons that pass the numbers of three spin edits
// to the machine. The window adds no rules of its own; every refusal comes
// from the machine as an exception, which the application shows.

#include "FahrkartenAutomat.h"
#include "Forms.h"
#include "Grids.h"
#include "Spin.h"
#include "StdCtrls.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* Owner);

  // Components of the form design, in design order.
  TStringGrid* StringGrid1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TSpinEdit* SpinEdit3 = nullptr;
  TButton* Button3 = nullptr;
  TButton* Button5 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  TButton* Button2 = nullptr;
  TSpinEdit* SpinEdit2 = nullptr;
  TButton* Button4 = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button6 = nullptr;

  // Event handlers bound by the form design.
  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void Button1Click(TObject* Sender);  // "UpdateAnzeige"
  void Button2Click(TObject* Sender);  // "Münze Einwerfen"
  void Button3Click(TObject* Sender);  // "Karte bestellen"
  void Button4Click(TObject* Sender);  // "Schein einwerfen"
  void Button5Click(TObject* Sender);  // "Stornieren"
  void Button6Click(TObject* Sender);  // "Geld in den Automaten stecken (Initialisierung)"

 private:
  // Creates and places the components and binds the handlers, as the form
  // design lays them out.
  void FormularAufbauen();
};

extern TForm1* Form1;
// The one machine the window drives; lives from FormCreate to FormDestroy.
extern TFahrkartenAutomat* Automat;
