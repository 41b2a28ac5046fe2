/*
 * Loads a whole file up to a byte limit, writes one through DateiSicherSchreiben, and tells
 * whether two names lead to the same file. A file that cannot be opened or is refused raises
 * EFOpenError through Abgelehnt, a failed read EInOutError, and a write-protected target
 * EFCreateError.
 */
#include "TextDatei.h"

#include "FileUtils.h"
#include "SichereDatei.h"
#include "SysUtils.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Abgelehnt(const AnsiString& Name, const AnsiString& Grund) {
  throw EFOpenError("Datei " + Name + " kann nicht geöffnet werden. " + Grund);
}

// Closes the descriptor on every way out.
struct TOffen {
  int fd;
  ~TOffen() { ::close(fd); }
};

}  // namespace

AnsiString TextDateiLesen(const AnsiString& Name, std::uint64_t Grenze) {
  const std::string pfad = SystemFileName(Name);
  // O_NONBLOCK keeps the open from waiting on a pipe without a writer, so the type check below
  // gets to refuse it.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Abgelehnt(Name, DateiFehlerText(errno));
  TOffen offen{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) Abgelehnt(Name, DateiFehlerText(errno));
  // Opening a directory read-only succeeds, so its error has to be supplied here.
  if (S_ISDIR(info.st_mode)) Abgelehnt(Name, DateiFehlerText(EISDIR));
  if (!S_ISREG(info.st_mode)) Abgelehnt(Name, "Das ist keine Textdatei, sondern ein Gerät oder eine Pipe");
  const auto groesse = static_cast<std::uint64_t>(info.st_size);
  if (groesse > Grenze)
    Abgelehnt(Name, "Die Datei ist zu groß zum Bearbeiten (" + IntToStr(static_cast<long long>(groesse)) +
                        " Bytes, höchstens " + IntToStr(static_cast<long long>(Grenze)) + ")");
  AnsiString text;
  text.reserve(static_cast<std::size_t>(groesse));
  char puffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any byte arrived, so it is simply repeated.
      if (errno == EINTR) continue;
      throw EInOutError("E/A-Fehler beim Lesen von " + Name + ": " + DateiFehlerText(errno));
    }
    text.append(puffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is still bounded.
    if (text.size() > Grenze)
      Abgelehnt(Name, "Die Datei ist zu groß zum Bearbeiten (mehr als " + IntToStr(static_cast<long long>(Grenze)) +
                          " Bytes)");
  }
  return text;
}

void TextDateiSchreiben(const AnsiString& Name, const AnsiString& Text) {
  // Replacing by renaming would pass over a file the user made read-only
  // (and root over every lock); such a file stays as it is.
  struct stat info {};
  const std::string pfad = SystemFileName(Name);
  // If stat fails, as for a new file, writing goes ahead. The mode bits are tested separately
  // because access grants root a file with mode 0444.
  if (::stat(pfad.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
      ((info.st_mode & 0222) == 0 || ::access(pfad.c_str(), W_OK) != 0))
    throw EFCreateError("Datei " + Name + " kann nicht erstellt werden. Die Datei ist schreibgeschützt");
  DateiSicherSchreiben(Name, Text);
}

bool DieselbeDatei(const AnsiString& A, const AnsiString& B) {
  if (A == B) return true;
  struct stat a {}, b {};
  // Equal device and inode also match hard links and symbolic links; if either file is missing,
  // only identical names count as the same.
  return ::stat(SystemFileName(A).c_str(), &a) == 0 && ::stat(SystemFileName(B).c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
