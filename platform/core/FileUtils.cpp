/*
 * Takes names apart by searching for the last separator, and asks stat about files and folders
 * under the name that SystemFileName gives.
 */
#include "FileUtils.h"

#include <sys/stat.h>

AnsiString IncludeTrailingPathDelimiter(const AnsiString& path) {
  if (path.empty() || path.back() == PathDelim) return path;
  return path + PathDelim;
}

// Keeps the separator, so appending ExtractFileName restores the whole name.
AnsiString ExtractFilePath(const AnsiString& fileName) {
  const std::size_t slash = fileName.rfind(PathDelim);
  return slash == AnsiString::npos ? AnsiString() : fileName.substr(0, slash + 1);
}

AnsiString ExtractFileName(const AnsiString& fileName) {
  const std::size_t slash = fileName.rfind(PathDelim);
  return slash == AnsiString::npos ? fileName : fileName.substr(slash + 1);
}

AnsiString ChangeFileExt(const AnsiString& fileName, const AnsiString& extension) {
  // The later of the last dot and the last separator decides: in "a.b/c" it is the slash, so the
  // extension is appended.
  const std::size_t dot = fileName.find_last_of(AnsiString(".") + PathDelim);
  if (dot == AnsiString::npos || fileName[dot] != '.') return fileName + extension;
  return fileName.substr(0, dot) + extension;
}

std::string SystemFileName(const AnsiString& name) {
#ifdef _WIN32
  return name;
#else
  return AnsiToUtf8(name);
#endif
}

// stat follows symbolic links, and any failure of it reads as absent.
bool FileExists(const AnsiString& fileName) {
  struct stat info {};
  return !fileName.empty() && stat(SystemFileName(fileName).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const AnsiString& directory) {
  struct stat info {};
  return !directory.empty() && stat(SystemFileName(directory).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
