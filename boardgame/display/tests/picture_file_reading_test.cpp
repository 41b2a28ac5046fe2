// Reading picture files: the command blocks as stored, the two failures of
// a file that is not a picture (wrong code, missing file), and the folder
// separator of the program's file names.

#include "BildDateien.h"
#include "metafile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using bildtest::Block;
using bildtest::Datei;
using bildtest::TempOrdner;

TEST(PictureFileReading, CodeSevenWithNoCommandsLoadsAnEmptyPicture) {
  TempOrdner ordner;
  TBMetaFile bild;
  // Three stale entries go in first, so the empty result shows that a count of zero still clears
  // the old picture.
  bild.Daten.resize(3);
  bild.LadeAusDatei(ordner.Schreiben("leer.bvf", Datei({})));
  EXPECT_TRUE(bild.Daten.empty());
}

TEST(PictureFileReading, ReadsEveryFieldOfEveryBlockInFileOrder) {
  const std::vector<Block> bloecke = {
      {0, RGB(10, 20, 30), RGB(40, 50, 60), 12.5, {{4, 4}, {1.25, 1.5}}},
      {1, clNone, RGB(255, 0, 0), 0, {{1, 1}, {2, 1}, {1, 2}}},
      {2, RGB(1, 2, 3), clNone, 3, {{-8, 1e6}, {2.5, 1.0 / 64}}},  // 64 sizes away is still allowed
      {9, RGB(7, 7, 7), RGB(8, 8, 8), 1, {}},  // an unknown command is kept
  };
  TempOrdner ordner;
  TBMetaFile bild;
  bild.Daten.resize(7);  // replaced, not appended to
  bild.LadeAusDatei(ordner.Schreiben("drei.bvf", Datei(bloecke)));
  // The sizes are asserted, not just expected, because the loops below index the loaded data by
  // the positions of the source blocks. The doubles are then compared exactly, so a divisor or
  // point that lost precision on the way would fail.
  ASSERT_EQ(bild.Daten.size(), bloecke.size());
  for (std::size_t i = 0; i < bloecke.size(); ++i) {
    const TMetaDat& d = bild.Daten[i];
    const Block& b = bloecke[i];
    EXPECT_EQ(d.Befehl, b.Befehl) << i;
    EXPECT_EQ(d.Fuellfarbe, b.Fuellung) << i;
    EXPECT_EQ(d.Linienfarbe, b.Linie) << i;
    EXPECT_EQ(d.Linienteiler, b.Teiler) << i;
    ASSERT_EQ(d.Punkte.size(), b.Punkte.size()) << i;
    for (std::size_t k = 0; k < b.Punkte.size(); ++k) {
      EXPECT_EQ(d.Punkte[k].X, b.Punkte[k].first) << i << "/" << k;
      EXPECT_EQ(d.Punkte[k].Y, b.Punkte[k].second) << i << "/" << k;
    }
  }
}

// Reading ends at the announced count: with one block announced, the four bytes of "Rest" become
// neither a second command nor an error.
TEST(PictureFileReading, BytesBehindTheLastBlockAreIgnored) {
  TempOrdner ordner;
  TBMetaFile bild;
  bild.LadeAusDatei(ordner.Schreiben("rest.bvf", Datei({bildtest::Quadrat(clRed)}) + "Rest"));
  EXPECT_EQ(bild.Daten.size(), 1u);
}

TEST(PictureFileReading, AWrongCodeFailsWithItsNumberAndKeepsThePicture) {
  TempOrdner ordner;
  TBMetaFile bild;
  bild.LadeAusDatei(ordner.Schreiben("gut.bvf", Datei({bildtest::Quadrat(clRed)})));
  for (const std::int32_t code : {6, 0, -1, 8, 2147483647}) {
    try {
      // The refused file holds a complete blue block, so only its code can make it fail. The red
      // picture loaded before must survive, which shows that the code is checked before any old
      // data is replaced.
      bild.LadeAusDatei(ordner.Schreiben("falsch.bvf", Datei({bildtest::Quadrat(clBlue)}, code)));
      ADD_FAILURE() << "code " << code << " was accepted";
    } catch (const EMetaFileError& e) {
      EXPECT_EQ(e.Message(), "Ungültiger Dateicode: " + IntToStr(code));
    }
    ASSERT_EQ(bild.Daten.size(), 1u);
    EXPECT_EQ(bild.Daten[0].Fuellfarbe, clRed);
  }
}

TEST(PictureFileReading, AMissingFileIsAnInputOutputErrorNamingTheFile) {
  TempOrdner ordner;
  TBMetaFile bild;
  const AnsiString name = ordner.Pfad() + "fehlt.bvf";
  try {
    bild.LadeAusDatei(name);
    FAIL() << "a missing file was read";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), "Datei nicht gefunden: " + name);
  }
}

TEST(PictureFileReading, AFolderIsNoPictureFile) {
  TempOrdner ordner;
  TBMetaFile bild;
  // On POSIX systems opening a directory for reading can succeed and only the read fail, so
  // checking the open alone would not be enough.
  EXPECT_THROW(bild.LadeAusDatei(ordner.Pfad()), EInOutError);
}

TEST(PictureFileReading, BackslashesSeparateFolders) {
  TempOrdner ordner;
  std::filesystem::create_directory(ordner.Pfad() + "images");
  ordner.Schreiben("images/bild.bvf", Datei({bildtest::Quadrat(clGreen)}));
  TBMetaFile bild;
  // On POSIX systems a backslash is an ordinary character in a file name. Without conversion this
  // would look for one file called "images\bild.bvf" instead of bild.bvf inside images.
  bild.LadeAusDatei(ordner.Pfad() + "images\\bild.bvf");
  ASSERT_EQ(bild.Daten.size(), 1u);
  EXPECT_EQ(bild.Daten[0].Fuellfarbe, clGreen);
}

TEST(PictureFileReading, FolderNamesAreWindows1252Text) {
  // The program's texts are Windows-1252; the file system's names are UTF-8.
  TempOrdner ordner;
  std::filesystem::create_directory(ordner.Pfad() + U8(u8"Spiele für Jürgen"));
  ordner.Schreiben(U8(u8"Spiele für Jürgen/bild.bvf"), Datei({bildtest::Quadrat(clGreen)}));
  TBMetaFile bild;
  // The letter ü is one byte in Windows-1252 but two in UTF-8, so the name must be converted, as
  // well as its separator, before it matches the folder created above.
  bild.LadeAusDatei(ordner.Pfad() + "Spiele für Jürgen\\bild.bvf");
  EXPECT_EQ(bild.Daten.size(), 1u);
}

}  // namespace
