#pragma once
// teditor's command line without a window: translating T files from a
// script. Needs no display.

// True when the arguments ask for the batch mode (--translate, --help, -h)
// rather than the editor window.
bool IstBatchAufruf(int argc, char* argv[]);

// Runs the batch mode and returns the process's exit status:
//   0 everything translated, 1 language error, 2 conversion, range or
//   overflow error, 3 a file that cannot be read or written, 4 a wrong
//   command line. With several files every file is tried; the status is that
//   of the first one that failed.
int BatchModus(int argc, char* argv[]);
