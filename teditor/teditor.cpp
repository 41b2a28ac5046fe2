// Program start of teditor. With command-line options it runs the batch
// translator, decided before anything of the window machinery starts, so it
// needs no display; otherwise it is the editor window, with an optional file
// to open.

#include "AnsiString.h"
#include "BatchModus.h"

#ifdef TEDITOR_FENSTER
#include "Forms.h"
#include "Unit1.h"
#endif

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
  const std::vector<std::string> argumente(argv + 1, argv + argc);
  if (IstBatchAufruf(argumente)) return BatchModus(argumente, std::cin, std::cout, std::cerr);
#ifdef TEDITOR_FENSTER
  Application->Initialize(argc, argv);
  Application->SetTitle("T-Editor");
  Application->CreateForm(Form1);
  Application->Run();
  return 0;
#else
  std::cerr << U8(u8"teditor: das Editorfenster ist in diesem Build nicht enthalten; "
                  u8"zum Übersetzen: teditor --translate DATEI.t (mehr: teditor --help)\n");
  return 1;
#endif
}
