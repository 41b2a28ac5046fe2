#include "SDatei.h"

#include "SysUtils.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IstPfadTrenner(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\' || c == ':';
#else
  return c == '/';
#endif
}

std::size_t DateiNamensAnfang(const AnsiString& Pfad) {
  std::size_t i = Pfad.size();
  while (i > 0 && !IstPfadTrenner(Pfad[i - 1])) --i;
  return i;
}

[[noreturn]] void NichtErstellt(const AnsiString& Name, int fehler) {
  throw EFCreateError("Datei " + Name + " kann nicht erstellt werden. " + Utf8ToAnsi(std::strerror(fehler)));
}

// Opens a new file beside Name that nobody else uses; the permissions of a
// newly created file follow the umask as for any other file.
int TemporaerOeffnen(const AnsiString& Name, AnsiString& TempName) {
  const std::size_t anfang = DateiNamensAnfang(Name);
  const AnsiString ordner = Name.substr(0, anfang);
  const AnsiString datei = Name.substr(anfang);
  static unsigned zaehler = 0;
  for (int versuch = 0; versuch < 100; ++versuch) {
    TempName = ordner + "." + datei + ".tmp" + IntToStr(static_cast<long long>(::getpid())) + "-" +
               IntToStr(++zaehler);
    const int fd = ::open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

AnsiString SDateiName(const AnsiString& DateiName) {
  const std::size_t anfang = DateiNamensAnfang(DateiName);
  const std::size_t punkt = DateiName.rfind('.');
  if (punkt != AnsiString::npos && punkt >= anfang) return DateiName.substr(0, punkt) + ".s";
  return DateiName + ".s";
}

void SDateiSchreiben(const AnsiString& Name, const AnsiString& Text) {
  if (const int fehler = SDateiSchreibenFehler(Name, Text)) NichtErstellt(Name, fehler);
}

int SDateiSchreibenFehler(const AnsiString& Name, const AnsiString& Text) {
  AnsiString tempName;
  const int fd = TemporaerOeffnen(Name, tempName);
  if (fd < 0) return errno;

  int fehler = 0;
  struct stat alt;
  if (::stat(Name.c_str(), &alt) == 0 && S_ISREG(alt.st_mode) && ::fchmod(fd, alt.st_mode & 07777) != 0)
    fehler = errno;
  const char* p = Text.data();
  std::size_t rest = Text.size();
  while (fehler == 0 && rest > 0) {
    const ssize_t n = ::write(fd, p, rest);
    if (n < 0) {
      if (errno != EINTR) fehler = errno;
      continue;
    }
    p += n;
    rest -= static_cast<std::size_t>(n);
  }
  // The data must be on the disk before the name points to it, or a crash
  // could leave an empty file where the old one was.
  if (fehler == 0 && ::fsync(fd) != 0) fehler = errno;
  if (::close(fd) != 0 && fehler == 0) fehler = errno;
  if (fehler == 0 && ::rename(tempName.c_str(), Name.c_str()) != 0) fehler = errno;
  if (fehler != 0) ::unlink(tempName.c_str());
  return fehler;
}
