#pragma once
// Writing a file safely: afterwards the file is either completely the new
// contents or still the old file, whatever happens in between (a full disk,
// a file-size limit, a killed process, a crash of the machine). Every
// program that replaces a user's file writes it through this.
//
// The new contents go to a temporary file in the same folder, which takes
// the target's name only once it is complete and on the disk. Where the file
// system offers it (Linux, O_TMPFILE) the temporary file has no name at all,
// so a process killed while writing leaves nothing behind (only replacing an
// existing file needs a hidden name, for the instant between two calls);
// elsewhere it is a hidden file beside the target (".NAME.tmpPID-N") from the
// start, removed on every failure the process itself sees.
//
// An existing file keeps its permission bits; a new one gets those of any
// new file (0666 less the umask). The target may not be a folder.
//
// Failures raise EDateiSchreibFehler, an EFCreateError whose message is
// "Datei NAME kann nicht erstellt werden. " followed by DateiFehlerText.

#include "AnsiString.h"
#include "SysUtils.h"

#include <string>
#include <string_view>

// A German reason for the system error number (errno) of a file operation:
// texts of our own for the common causes (no space left, no permission,
// read-only file system, file too large, not found, is a folder), the
// system's own text for the rest.
AnsiString DateiFehlerText(int Fehlernummer);

class EDateiSchreibFehler : public EFCreateError {
 public:
  EDateiSchreibFehler(const AnsiString& Name, int Fehlernummer);
  int Fehlernummer() const { return Fehlernummer_; }
  // DateiFehlerText(Fehlernummer()), for callers that word their own message.
  const AnsiString& Grund() const { return Grund_; }

 private:
  int Fehlernummer_;
  AnsiString Grund_;
};

class TSichereDatei {
 public:
  enum class TTemporaerDatei {
    OhneNameWoMoeglich,  // unnamed where the file system offers it, else named
    MitName,             // always the named hidden file
  };

  // Opens the temporary file. Raises EDateiSchreibFehler when the folder
  // cannot take it, or when Name is a folder.
  explicit TSichereDatei(const AnsiString& Name,
                         TTemporaerDatei Art = TTemporaerDatei::OhneNameWoMoeglich);
  // Without Abschliessen the old file stays as it was and the temporary
  // file is removed.
  ~TSichereDatei();
  TSichereDatei(const TSichereDatei&) = delete;
  TSichereDatei& operator=(const TSichereDatei&) = delete;

  void Schreiben(std::string_view Bytes);

  // Puts the new contents on the disk and in place of the old file.
  void Abschliessen();

  // Whether the temporary file has no name (for the tests).
  bool OhneName() const { return OhneName_; }

 private:
  [[noreturn]] void Fehler(int Fehlernummer);
  void Aufraeumen();
  void Einhaengen();

  AnsiString Name_;
  std::string Pfad_;       // Name_ as the file system spells it
  std::string Ordner_;     // the folder of Pfad_
  std::string TempName_;   // of the named temporary file, once it has a name
  int Fd_ = -1;
  bool OhneName_ = false;
  bool Fertig_ = false;
};

// Writes the whole file at once.
void DateiSicherSchreiben(const AnsiString& Name, std::string_view Bytes);
