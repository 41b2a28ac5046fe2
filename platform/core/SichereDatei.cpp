#include "SichereDatei.h"

#include "FileUtils.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::size_t NamensAnfang(const AnsiString& Pfad) {
  const std::size_t schraegstrich = Pfad.rfind('/');
  return schraegstrich == AnsiString::npos ? 0 : schraegstrich + 1;
}

// A hidden name beside the target that no earlier call of this process used.
AnsiString TemporaererName(const AnsiString& Name) {
  static std::atomic<unsigned> zaehler{0};
  const std::size_t anfang = NamensAnfang(Name);
  return Name.substr(0, anfang) + "." + Name.substr(anfang) + ".tmp" +
         IntToStr(static_cast<long long>(::getpid())) + "-" + IntToStr(++zaehler);
}

constexpr int kVersuche = 100;

}  // namespace

AnsiString DateiFehlerText(int Fehlernummer) {
  switch (Fehlernummer) {
    case ENOSPC:
    case EDQUOT:
      return "Kein Platz mehr auf dem Datenträger";
    case EACCES:
    case EPERM:
      return "Keine Berechtigung";
    case EROFS:
      return "Das Dateisystem ist schreibgeschützt";
    case EFBIG:
      return "Die Datei wird zu groß";
    case ENOENT:
    case ENOTDIR:
      return "Datei oder Ordner nicht gefunden";
    case EISDIR:
      return "Das ist ein Ordner";
    default:
      return Utf8ToAnsi(std::strerror(Fehlernummer));
  }
}

EDateiSchreibFehler::EDateiSchreibFehler(const AnsiString& Name, int Fehlernummer)
    : EFCreateError("Datei " + Name + " kann nicht erstellt werden. " + DateiFehlerText(Fehlernummer)),
      Fehlernummer_(Fehlernummer),
      Grund_(DateiFehlerText(Fehlernummer)) {}

TSichereDatei::TSichereDatei(const AnsiString& Name, TTemporaerDatei Art)
    : Name_(Name), Pfad_(SystemFileName(Name)) {
  // The messages name the file as the program spells it; the system calls
  // get the name as the file system spells it, as reading the file does.
  const std::size_t anfang = NamensAnfang(Pfad_);
  Ordner_ = anfang == 0 ? std::string(".") : Pfad_.substr(0, anfang);
  if (anfang == Pfad_.size()) Fehler(Pfad_.empty() ? ENOENT : EISDIR);

  struct stat alt;
  const bool gibtEs = ::stat(Pfad_.c_str(), &alt) == 0;
  // A folder could only be refused at the very end, after all the writing.
  if (gibtEs && S_ISDIR(alt.st_mode)) Fehler(EISDIR);

#ifdef O_TMPFILE
  // The unnamed file is given its name through /proc; without /proc it could
  // not be, so the named file is used from the start.
  if (Art == TTemporaerDatei::OhneNameWoMoeglich && ::access("/proc/self/fd", X_OK) == 0) {
    Fd_ = ::open(Ordner_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (Fd_ >= 0)
      OhneName_ = true;
    else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)  // else: not offered here
      Fehler(errno);
  }
#else
  (void)Art;
#endif
  for (int versuch = 0; Fd_ < 0; ++versuch) {
    const AnsiString name = TemporaererName(Pfad_);
    Fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (Fd_ >= 0) {
      TempName_ = name;
    } else if (errno != EEXIST || versuch == kVersuche) {
      Fehler(errno);
    }
  }

  if (gibtEs && S_ISREG(alt.st_mode) && ::fchmod(Fd_, alt.st_mode & 07777) != 0) Fehler(errno);
}

TSichereDatei::~TSichereDatei() {
  if (!Fertig_) Aufraeumen();
}

void TSichereDatei::Aufraeumen() {
  if (Fd_ >= 0) ::close(Fd_);  // an unnamed file vanishes with its descriptor
  Fd_ = -1;
  if (!TempName_.empty()) ::unlink(TempName_.c_str());
  TempName_.clear();
}

void TSichereDatei::Fehler(int Fehlernummer) {
  Aufraeumen();
  throw EDateiSchreibFehler(Name_, Fehlernummer);
}

void TSichereDatei::Schreiben(std::string_view Bytes) {
  if (Fd_ < 0) Fehler(EBADF);  // after a failure or after Abschliessen
  while (!Bytes.empty()) {
    const ssize_t n = ::write(Fd_, Bytes.data(), Bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fehler(errno);
    }
    Bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void TSichereDatei::Abschliessen() {
  if (Fd_ < 0) Fehler(EBADF);
  // The data must be on the disk before the name points to it, or a crash
  // could leave an empty file where the old one was.
  if (::fsync(Fd_) != 0) Fehler(errno);
  if (OhneName_) {
    Einhaengen();
  } else {
    const int ergebnis = ::close(Fd_);
    Fd_ = -1;
    if (ergebnis != 0) Fehler(errno);
    if (::rename(TempName_.c_str(), Pfad_.c_str()) != 0) Fehler(errno);
    TempName_.clear();
  }
  Fertig_ = true;
  // So that the new name itself survives a crash; a folder that cannot be
  // synchronised changes nothing about the file.
  const int ordner = ::open(Ordner_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (ordner >= 0) {
    ::fsync(ordner);
    ::close(ordner);
  }
}

// Gives the unnamed file its name. A new file takes it directly. An existing
// one can only be replaced by a rename, so the file gets a hidden name first,
// for the moment between the two calls.
void TSichereDatei::Einhaengen() {
  const std::string quelle = "/proc/self/fd/" + std::to_string(Fd_);
  if (::linkat(AT_FDCWD, quelle.c_str(), AT_FDCWD, Pfad_.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    if (errno != EEXIST) Fehler(errno);
    for (int versuch = 0; TempName_.empty(); ++versuch) {
      const AnsiString name = TemporaererName(Pfad_);
      if (::linkat(AT_FDCWD, quelle.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        TempName_ = name;
      else if (errno != EEXIST || versuch == kVersuche)
        Fehler(errno);
    }
    if (::rename(TempName_.c_str(), Pfad_.c_str()) != 0) Fehler(errno);
    TempName_.clear();
  }
  // The data is on the disk and has its name; closing cannot lose it.
  ::close(Fd_);
  Fd_ = -1;
}

void DateiSicherSchreiben(const AnsiString& Name, std::string_view Bytes) {
  TSichereDatei datei(Name);
  datei.Schreiben(Bytes);
  datei.Abschliessen();
}
