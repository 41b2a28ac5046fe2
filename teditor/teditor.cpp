// Program start of teditor. With command-line options it runs the batch
// translator and needs no display; otherwise it is the editor window.

#include "AnsiString.h"
#include "BatchModus.h"

#include <cstdio>

int main(int argc, char* argv[]) {
  if (IstBatchAufruf(argc, argv)) return BatchModus(argc, argv);
  std::fputs(U8(u8"teditor: das Editorfenster ist in diesem Build noch nicht enthalten; "
                u8"zum Übersetzen: teditor --translate DATEI.t (mehr: teditor --help)\n")
                 .c_str(),
             stderr);
  return 1;
}
