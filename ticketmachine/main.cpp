// Program start of the ticket machine simulator: one window.

#include "Forms.h"
#include "Unit1.h"

int main(int argc, char** argv) {
  Application->Initialize(argc, argv);
  Application->SetTitle("Fahrkartenautomat");
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
}
