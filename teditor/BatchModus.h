#pragma once
// teditor's command line without a window: translating T files from a
// script. Needs no display.
//
//   teditor --translate DATEI.t [...]    each T file into the S file beside it
//   teditor --translate DATEI.t -o AUS   one T file into AUS ("-o -": Ausgabe)
//   teditor --translate -                T text from Eingabe, S text to Ausgabe
//   teditor --help | -h                  the help, on Ausgabe
//
// Returns the exit status:
//   0 everything translated, 1 language error, 2 conversion, range or
//   overflow error, 3 a file that cannot be read or written, 4 a wrong
//   command line, 5 an S text beyond the limit (SDateiGrenze), refused
//   before the groups are expanded. With several files every file is tried;
//   the status is that of the first one that failed.
// Messages go to Fehler in UTF-8, as "FILE: message". The streams are the
// process's standard streams in the program and string streams in the tests.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// True when the arguments (without the program name) ask for the batch mode
// (--translate, --help, -h) rather than the editor window.
bool IstBatchAufruf(const std::vector<std::string>& Argumente);

// The arguments without the program name, as the system gives them.
int BatchModus(const std::vector<std::string>& Argumente, std::istream& Eingabe, std::ostream& Ausgabe,
               std::ostream& Fehler);
