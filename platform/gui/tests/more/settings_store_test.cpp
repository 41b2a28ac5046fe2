// The registry-shaped settings store: keys and values round trip through Qt's
// native settings file in a temporary folder; missing keys, missing values,
// wrongly typed values and unwritable places give the registry errors.

#include "Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const AnsiString kKey = "\\Software\\Quillmoor\\Morbask";

class SettingsStore : public testing::Test {
 protected:
  SettingsStore() {
    EXPECT_TRUE(dir.isValid());
    TRegistry::SetStorageFolder(dir.path().toStdString());
  }
  ~SettingsStore() override { TRegistry::SetStorageFolder(""); }

  QString SettingsFile() const { return dir.path() + "/Quillmoor/Morbask.conf"; }

  void WriteSettingsFile(const char* text) {
    QDir().mkpath(dir.path() + "/Quillmoor");
    QFile f(SettingsFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }

  // The message of the registry error an action raises (Windows-1252).
  static AnsiString ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const ERegistryException& e) {
      return e.Message();
    }
    return "no error";
  }

  QTemporaryDir dir;
};

TEST_F(SettingsStore, TheTenGameValuesRoundTripUnderTheProgramKey) {
  struct Value {
    AnsiString name;
    int value;
  };
  const Value values[] = {
      {"Helligkeit", -5},
      {"Alle Möglichen Züge Anzeigen", 1},
      {"Erreichbare Felder markieren", 0},
      {"Echtzeitvergrößern", 0},
      {"Weiß gewinnt, wenn Schwarz keine Figuren mehr hat", 1},
      {"Tiefe beim ermitteln der möglichen Züge", 4},
      {"Tiefe beim Spielen des Computers", 2147483647},
      {"HighPriority", 0},
      {"weißer Spieler menschlich", 1},
      {"schwarzer Spieler menschlich", -2147483647 - 1},
  };
  {
    TRegistry reg;
    EXPECT_EQ(reg.RootKey(), HKEY_CURRENT_USER);
    EXPECT_FALSE(reg.KeyExists(kKey));
    EXPECT_FALSE(reg.OpenKey(kKey, false)) << "opening without creating needs the key";
    EXPECT_FALSE(reg.KeyIsOpen());
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    EXPECT_EQ(reg.CurrentPath(), "Software\\Quillmoor\\Morbask");
    for (const Value& v : values) reg.WriteInteger(v.name, v.value);
    reg.WriteBool("Wahr", true);
    reg.WriteBool("Falsch", false);
    reg.CloseKey();
    EXPECT_FALSE(reg.KeyIsOpen());
  }
  EXPECT_TRUE(QFileInfo(SettingsFile()).isFile()) << "Qt's native settings file of organisation and program";

  TRegistry reg;
  EXPECT_TRUE(reg.KeyExists(kKey));
  EXPECT_TRUE(reg.KeyExists("\\SOFTWARE\\quillmoor\\MORBASK")) << "names compare without case";
  EXPECT_TRUE(reg.KeyExists("\\Software\\Quillmoor"));
  EXPECT_FALSE(reg.KeyExists("\\Software\\Quillmoor\\Andere"));
  ASSERT_TRUE(reg.OpenKey(kKey, false));
  for (const Value& v : values) EXPECT_EQ(reg.ReadInteger(v.name), v.value) << AnsiToUtf8(v.name);
  EXPECT_EQ(reg.ReadInteger("helligkeit"), -5);
  EXPECT_EQ(reg.ReadInteger("Wahr"), 1) << "Booleans are stored as 0 and 1";
  EXPECT_EQ(reg.ReadInteger("Falsch"), 0);
  EXPECT_TRUE(reg.ReadBool("Wahr"));
  EXPECT_FALSE(reg.ReadBool("Falsch"));
  EXPECT_TRUE(reg.ReadBool("Helligkeit")) << "any value but 0 reads as true";
  EXPECT_TRUE(reg.ValueExists("HighPriority"));
  EXPECT_FALSE(reg.ValueExists("Gibt es nicht"));

  // Writing a name again in another case replaces the value, as one name.
  reg.WriteInteger("HELLIGKEIT", 300);
  EXPECT_EQ(reg.ReadInteger("Helligkeit"), 300);
}

TEST_F(SettingsStore, PathsRelativeToTheOpenKeyAndSubKeys) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey("\\Software\\Quillmoor", true));
  ASSERT_TRUE(reg.OpenKey("Morbask", true)) << "a path without a leading backslash goes on from the open key";
  EXPECT_EQ(reg.CurrentPath(), "Software\\Quillmoor\\Morbask");
  ASSERT_TRUE(reg.OpenKey("Fenster\\Haupt", true));
  EXPECT_EQ(reg.CurrentPath(), "Software\\Quillmoor\\Morbask\\Fenster\\Haupt");
  reg.WriteInteger("Breite/Höhe", 677);
  reg.CloseKey();

  TRegistry other;
  EXPECT_TRUE(other.KeyExists(kKey + "\\Fenster\\Haupt"));
  EXPECT_TRUE(other.KeyExists("\\software\\QUILLMOOR\\morbask\\fenster"));
  ASSERT_TRUE(other.OpenKey(kKey + "\\Fenster\\Haupt", false));
  EXPECT_EQ(other.ReadInteger("Breite/Höhe"), 677) << "a slash in a value name is part of the name";
  // The program key itself holds no value of the sub-key.
  ASSERT_TRUE(other.OpenKey(kKey, false));
  EXPECT_FALSE(other.ValueExists("Breite/Höhe"));
}

TEST_F(SettingsStore, MissingAndWronglyTypedValuesRaiseTheRegistryError) {
  WriteSettingsFile(
      "[General]\n"
      "Helligkeit=277\n"
      "Text=abc\n"
      "Liste=1, 2\n"
      "Gross=99999999999\n"
      "Leer=\n");
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kKey, false));
  EXPECT_EQ(reg.ReadInteger("Helligkeit"), 277);
  struct Case {
    AnsiString name;
    AnsiString error;
  } cases[] = {
      {"Fehlt", "Fehler beim Lesen der Daten für 'Fehlt'"},
      {"Text", "Ungültiger Datentyp für 'Text'"},
      {"Liste", "Ungültiger Datentyp für 'Liste'"},
      {"Gross", "Ungültiger Datentyp für 'Gross'"},
      {"Leer", "Ungültiger Datentyp für 'Leer'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { reg.ReadInteger(c.name); }), c.error);
    EXPECT_EQ(ErrorOf([&] { reg.ReadBool(c.name); }), c.error);
  }

  // Without an open key there is nothing to read from or write to.
  reg.CloseKey();
  EXPECT_EQ(ErrorOf([&] { reg.ReadInteger("Helligkeit"); }), "Fehler beim Lesen der Daten für 'Helligkeit'");
  EXPECT_EQ(ErrorOf([&] { reg.WriteInteger("Helligkeit", 1); }), "Fehler beim Setzen der Daten für 'Helligkeit'");
  // Keys above program level hold no values.
  ASSERT_TRUE(reg.OpenKey("\\Software\\Quillmoor", false));
  EXPECT_EQ(ErrorOf([&] { reg.WriteBool("HighPriority", true); }),
            "Fehler beim Setzen der Daten für 'HighPriority'");
}

TEST_F(SettingsStore, AFileWithSerializedObjectsIsDamagedAndNeverHandedToQt) {
  // Qt reads such values from binary data whose sizes come from the file;
  // a damaged one asked for 13 GB. Every value of such a file reads as
  // missing.
  const std::string variant = "HighPriority=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\0)\n";
  const std::string damaged[] = {
      "[General]\nHelligkeit=277\n" + variant,
      "[General]\nHelligkeit=277\nZeit=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0)\n",
      // Far into the file, across the pieces it is read in.
      "[General]\nHelligkeit=277\nText=" + std::string(4096 - 48, 'x') + "\n" + variant,
  };
  for (const std::string& text : damaged) {
    WriteSettingsFile(text.c_str());
    TRegistry reg;
    ASSERT_TRUE(reg.KeyExists(kKey)) << text;
    EXPECT_FALSE(reg.KeyExists(kKey + "\\Unter")) << text;
    ASSERT_TRUE(reg.OpenKey(kKey, false)) << text;
    EXPECT_FALSE(reg.ValueExists("Helligkeit")) << text;
    EXPECT_EQ(ErrorOf([&] { reg.ReadInteger("Helligkeit"); }), "Fehler beim Lesen der Daten für 'Helligkeit'") << text;
    // Writing starts the file afresh; it reads again.
    reg.WriteInteger("Helligkeit", 300);
    EXPECT_EQ(reg.ReadInteger("Helligkeit"), 300) << text;
    EXPECT_FALSE(reg.ValueExists("HighPriority")) << text;
  }

  // Far larger than any settings: not read either.
  WriteSettingsFile(("[General]\nHelligkeit=277\nRest=" + std::string(1 << 20, 'x') + "\n").c_str());
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(kKey, false));
  EXPECT_FALSE(reg.ValueExists("Helligkeit"));
}

TEST_F(SettingsStore, APlaceThatCannotBeWrittenRefusesTheKeyAndTheValues) {
  // A file where the organisation's folder would have to be.
  QFile blocker(dir.path() + "/Quillmoor");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  TRegistry reg;
  EXPECT_FALSE(reg.OpenKey(kKey, true));
  EXPECT_FALSE(reg.KeyIsOpen());
  EXPECT_EQ(ErrorOf([&] { reg.WriteInteger("Helligkeit", 1); }), "Fehler beim Setzen der Daten für 'Helligkeit'");

  // A failed open leaves the key that was open.
  ASSERT_TRUE(reg.OpenKey("\\Software\\Anders\\Programm", true));
  EXPECT_FALSE(reg.OpenKey(kKey, true));
  EXPECT_EQ(reg.CurrentPath(), "Software\\Anders\\Programm");
}

TEST_F(SettingsStore, OnlyTheCurrentUsersSoftwareBranchHoldsKeys) {
  TRegistry reg;
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  EXPECT_FALSE(reg.KeyExists(kKey));
  EXPECT_FALSE(reg.OpenKey(kKey, true));
  reg.SetRootKey(HKEY_CURRENT_USER);
  EXPECT_FALSE(reg.OpenKey("\\Environment", true));
  EXPECT_TRUE(reg.KeyExists("\\Software"));
  EXPECT_TRUE(reg.OpenKey("\\", false)) << "the root key itself";
  EXPECT_EQ(reg.CurrentPath(), "");
}

}  // namespace
