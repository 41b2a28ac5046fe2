#pragma once
// The settings store, in the shape of the class library's registry class.
//
// A key is a path of names separated by backslashes. A path that starts with
// a backslash is taken from the root key; any other path from the key that
// is open, or from the root when none is. Names of keys and values are
// compared without regard to letter case.
//
// Where the values live: under HKEY_CURRENT_USER, the key
// "\Software\<Organisation>\<Program>" is Qt's native settings file of that
// organisation and program (on Linux "<Organisation>/<Program>.conf" in the
// storage folder), its sub-keys are groups in that file. The storage folder is
// $XDG_CONFIG_HOME (by default ~/.config) unless SetStorageFolder names
// another one, which is how tests keep to a temporary folder. Keys above
// program level ("\Software", "\Software\<Organisation>") exist as folders
// and hold no values. Other root keys hold nothing: no key exists there and
// none can be opened.
//
// Integer values are whole numbers; a Boolean is stored as the integer 0 or 1
// and read as true for any value but 0. Reading a value that is missing, or
// that does not hold a 32-bit whole number, raises ERegistryException. A
// settings file that holds serialized objects ("@Variant(", "@DateTime("),
// which the store never writes, or that is larger than 1 MiB, is damaged:
// its values and sub-keys read as missing, and the first value written
// replaces the file.

#include "AnsiString.h"
#include "Components.h"
#include "SysUtils.h"

#include <cstdint>

using HKEY = std::uintptr_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

class TRegistry : public TObject {
 public:
  // Root HKEY_CURRENT_USER, no key open.
  TRegistry();
  ~TRegistry() override;

  HKEY RootKey() const { return rootKey_; }
  // Closes the open key.
  void SetRootKey(HKEY root);

  // The open key's path from the root, without a leading backslash; empty
  // when no key is open.
  const AnsiString& CurrentPath() const { return currentPath_; }
  bool KeyIsOpen() const { return keyOpen_; }

  bool KeyExists(const AnsiString& key) const;
  // Opens the key, creating it first when canCreate is true; false when it
  // does not exist (and may not be created) or cannot be created. On failure
  // the previously open key stays open.
  bool OpenKey(const AnsiString& key, bool canCreate);
  void CloseKey();

  bool ValueExists(const AnsiString& name) const;
  int ReadInteger(const AnsiString& name) const;
  void WriteInteger(const AnsiString& name, int value);
  bool ReadBool(const AnsiString& name) const;
  void WriteBool(const AnsiString& name, bool value);

  // The folder that holds the settings files; empty restores the default.
  static void SetStorageFolder(const AnsiString& folder);
  static AnsiString StorageFolder();

 private:
  HKEY rootKey_ = HKEY_CURRENT_USER;
  bool keyOpen_ = false;
  AnsiString currentPath_;
};
