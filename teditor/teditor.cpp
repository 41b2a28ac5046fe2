// Program start of teditor. With command-line options it runs the batch
// translator and needs no display; otherwise it is the editor window.

#include "AnsiString.h"
#include "BatchModus.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
  const std::vector<std::string> argumente(argv + 1, argv + argc);
  if (IstBatchAufruf(argumente)) return BatchModus(argumente, std::cin, std::cout, std::cerr);
  std::cerr << U8(u8"teditor: das Editorfenster ist in diesem Build noch nicht enthalten; "
                  u8"zum Übersetzen: teditor --translate DATEI.t (mehr: teditor --help)\n");
  return 1;
}
