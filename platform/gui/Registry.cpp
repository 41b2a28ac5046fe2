#include "Registry.h"

#include "QtConvert.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <climits>
#include <optional>
#include <vector>

namespace {

QString& FolderOverride() {
  static QString folder;
  return folder;
}

QString Folder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Key and value names may hold characters that the settings file gives a
// meaning ('/' separates groups); they are kept out of its way.
QString Escaped(const QString& name) {
  QString out;
  for (QChar c : name) {
    if (c == u'%') out += QStringLiteral("%25");
    else if (c == u'/') out += QStringLiteral("%2F");
    else out += c;
  }
  return out;
}

// The existing spelling of a name that matches without regard to case.
std::optional<QString> Match(const QStringList& existing, const QString& name) {
  for (const QString& e : existing)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
  return std::nullopt;
}

std::vector<QString> SplitPath(const AnsiString& path) {
  std::vector<QString> parts;
  AnsiString part;
  for (char c : path + "\\") {
    if (c != '\\') {
      part += c;
    } else if (!part.empty()) {
      parts.push_back(ToQString(part));
      part.clear();
    }
  }
  return parts;
}

AnsiString JoinPath(const std::vector<QString>& parts) {
  AnsiString path;
  for (const QString& p : parts) path += (path.empty() ? "" : "\\") + FromQString(p);
  return path;
}

// Where a key lives.
struct Location {
  enum Kind { Nowhere, Root, Software, Organisation, Program } kind = Nowhere;
  QString folder;                  // the organisation's folder
  QString file;                    // the program's settings file
  std::vector<QString> subKeys;    // groups inside the file (escaped)
};

QString MatchEntry(const QString& dir, const QString& name, QDir::Filters filter) {
  const QStringList entries = QDir(dir).entryList(filter | QDir::NoDotAndDotDot | QDir::Hidden);
  return Match(entries, name).value_or(name);
}

Location Locate(HKEY root, const std::vector<QString>& parts) {
  Location loc;
  if (root != HKEY_CURRENT_USER) return loc;
  if (parts.empty()) {
    loc.kind = Location::Root;
    return loc;
  }
  if (parts[0].compare(QStringLiteral("Software"), Qt::CaseInsensitive) != 0) return loc;
  if (parts.size() == 1) {
    loc.kind = Location::Software;
    return loc;
  }
  const QString base = Folder();
  loc.folder = base + u'/' + MatchEntry(base, parts[1], QDir::Dirs);
  if (parts.size() == 2) {
    loc.kind = Location::Organisation;
    return loc;
  }
  loc.file = loc.folder + u'/' + MatchEntry(loc.folder, parts[2] + QStringLiteral(".conf"), QDir::Files);
  for (std::size_t i = 3; i < parts.size(); ++i) loc.subKeys.push_back(Escaped(parts[i]));
  loc.kind = Location::Program;
  return loc;
}

// Enters the key's groups; false when one of them does not exist (unless
// `create`, which enters it under the given spelling).
bool EnterGroups(QSettings& s, const Location& loc, bool create) {
  for (const QString& sub : loc.subKeys) {
    std::optional<QString> existing = Match(s.childGroups(), sub);
    if (!existing && !create) return false;
    s.beginGroup(existing.value_or(sub));
  }
  return true;
}

// Qt reads a value written "@Variant(...)" or "@DateTime(...)" as binary
// data whose sizes come from the file itself: a damaged file can make it
// ask for gigabytes and end the program at every start. The store only
// ever writes whole numbers, so a file holding either form, or one far
// larger than settings ever are, is not handed to Qt: its values read as
// missing, and writing a value starts the file afresh.
constexpr qint64 kLargestSettingsFile = 1 << 20;

bool SafeToRead(const QString& file) {
  QFile f(file);
  if (f.size() > kLargestSettingsFile) return false;
  if (!f.open(QIODevice::ReadOnly)) return true;  // Qt finds nothing to read either
  // In pieces, so that a small file costs a small buffer; a file that grew
  // since it was measured still shows as too large.
  QByteArray text;
  char piece[4096];
  while (text.size() <= kLargestSettingsFile) {
    const qint64 n = f.read(piece, sizeof piece);
    if (n <= 0) break;
    text.append(piece, n);
  }
  return text.size() <= kLargestSettingsFile && !text.contains("@Variant(") && !text.contains("@DateTime(");
}

bool Exists(const Location& loc) {
  switch (loc.kind) {
    case Location::Root:
    case Location::Software: return true;
    case Location::Organisation: return QFileInfo(loc.folder).isDir();
    case Location::Program: {
      if (!QFileInfo(loc.file).isFile()) return false;
      // The program's key is the file; its sub-keys are read from it.
      if (!SafeToRead(loc.file)) return loc.subKeys.empty();
      QSettings s(loc.file, QSettings::NativeFormat);
      return EnterGroups(s, loc, false);
    }
    default: return false;
  }
}

bool Create(const Location& loc) {
  switch (loc.kind) {
    case Location::Root:
    case Location::Software: return true;
    case Location::Organisation: return QDir().mkpath(loc.folder);
    case Location::Program: {
      if (!QDir().mkpath(loc.folder)) return false;
      if (QFileInfo(loc.file).isFile()) return true;
      // An empty settings file is the key without values. A sub-key takes
      // shape in the file with its first value.
      QFile f(loc.file);
      return f.open(QIODevice::WriteOnly);
    }
    default: return false;
  }
}

std::optional<QVariant> ReadValue(const Location& loc, const AnsiString& name) {
  if (loc.kind != Location::Program || !QFileInfo(loc.file).isFile() || !SafeToRead(loc.file)) return std::nullopt;
  QSettings s(loc.file, QSettings::NativeFormat);
  if (!EnterGroups(s, loc, false)) return std::nullopt;
  std::optional<QString> key = Match(s.childKeys(), Escaped(ToQString(name)));
  if (!key) return std::nullopt;
  return s.value(*key);
}

bool WriteValue(const Location& loc, const AnsiString& name, const QVariant& value) {
  if (loc.kind != Location::Program || !QDir().mkpath(loc.folder)) return false;
  if (QFileInfo(loc.file).isFile() && !SafeToRead(loc.file) && !QFile::remove(loc.file)) return false;
  QSettings s(loc.file, QSettings::NativeFormat);
  EnterGroups(s, loc, true);
  const QString escaped = Escaped(ToQString(name));
  s.setValue(Match(s.childKeys(), escaped).value_or(escaped), value);
  s.sync();
  return s.status() == QSettings::NoError;
}

// A stored value as a 32-bit whole number, or nothing when it is not one.
std::optional<int> AsInteger(const QVariant& v) {
  bool ok = false;
  qlonglong n = 0;
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QString:
      n = v.toLongLong(&ok);
      break;
    default:
      break;
  }
  if (!ok || n < INT_MIN || n > INT_MAX) return std::nullopt;
  return static_cast<int>(n);
}

AnsiString Quoted(const AnsiString& name) { return "'" + name + "'"; }

}  // namespace

TRegistry::TRegistry() = default;

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY root) {
  CloseKey();
  rootKey_ = root;
}

static std::vector<QString> Resolve(const AnsiString& key, bool keyOpen, const AnsiString& current) {
  const bool absolute = !key.empty() && key[0] == '\\';
  return SplitPath(absolute || !keyOpen ? key : current + "\\" + key);
}

bool TRegistry::KeyExists(const AnsiString& key) const {
  return Exists(Locate(rootKey_, Resolve(key, keyOpen_, currentPath_)));
}

bool TRegistry::OpenKey(const AnsiString& key, bool canCreate) {
  const std::vector<QString> parts = Resolve(key, keyOpen_, currentPath_);
  const Location loc = Locate(rootKey_, parts);
  if (loc.kind == Location::Nowhere) return false;
  if (!Exists(loc) && !(canCreate && Create(loc))) return false;
  keyOpen_ = true;
  currentPath_ = JoinPath(parts);
  return true;
}

void TRegistry::CloseKey() {
  keyOpen_ = false;
  currentPath_.clear();
}

bool TRegistry::ValueExists(const AnsiString& name) const {
  return keyOpen_ && ReadValue(Locate(rootKey_, SplitPath(currentPath_)), name).has_value();
}

int TRegistry::ReadInteger(const AnsiString& name) const {
  // Without an open key the values would be the root's, which holds none.
  std::optional<QVariant> stored;
  if (keyOpen_) stored = ReadValue(Locate(rootKey_, SplitPath(currentPath_)), name);
  if (!stored) throw ERegistryException("Fehler beim Lesen der Daten für " + Quoted(name));
  std::optional<int> value = AsInteger(*stored);
  if (!value) throw ERegistryException("Ungültiger Datentyp für " + Quoted(name));
  return *value;
}

void TRegistry::WriteInteger(const AnsiString& name, int value) {
  if (!keyOpen_ || !WriteValue(Locate(rootKey_, SplitPath(currentPath_)), name, QVariant(value)))
    throw ERegistryException("Fehler beim Setzen der Daten für " + Quoted(name));
}

bool TRegistry::ReadBool(const AnsiString& name) const { return ReadInteger(name) != 0; }

void TRegistry::WriteBool(const AnsiString& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void TRegistry::SetStorageFolder(const AnsiString& folder) { FolderOverride() = ToQString(folder); }

AnsiString TRegistry::StorageFolder() { return FromQString(Folder()); }
