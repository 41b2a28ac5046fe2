// Damaged picture files: whatever a file announces, the reader allocates no
// more than the file can hold, never crashes, and ends in an input/output
// error (the file ends too early) or a picture error (a value no picture
// has) with a message that names the problem. A picture set whose last file
// fails frees the pictures it read before.

#include "BildDateien.h"
#include "metafile.h"
#include "spielgraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <new>

// Every allocation of this test program is counted, so that a test can see
// how much a call allocated at its peak and whether it freed everything.
namespace {
std::atomic<long long> belegt{0};
std::atomic<long long> spitze{0};
constexpr std::size_t Kopf = 16;

void* Belegen(std::size_t n) {
  void* p = std::malloc(n + Kopf);
  if (!p) throw std::bad_alloc();
  *static_cast<std::size_t*>(p) = n;
  const long long jetzt = belegt += static_cast<long long>(n);
  long long alt = spitze.load();
  while (jetzt > alt && !spitze.compare_exchange_weak(alt, jetzt)) {
  }
  return static_cast<char*>(p) + Kopf;
}

void Freigeben(void* p) noexcept {
  if (!p) return;
  void* block = static_cast<char*>(p) - Kopf;
  belegt -= static_cast<long long>(*static_cast<std::size_t*>(block));
  std::free(block);
}
}  // namespace

void* operator new(std::size_t n) { return Belegen(n); }
void* operator new[](std::size_t n) { return Belegen(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Belegen(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Belegen(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { Freigeben(p); }
void operator delete[](void* p) noexcept { Freigeben(p); }
void operator delete(void* p, std::size_t) noexcept { Freigeben(p); }
void operator delete[](void* p, std::size_t) noexcept { Freigeben(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Freigeben(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Freigeben(p); }

namespace {

using bildtest::Block;
using bildtest::Datei;
using bildtest::TempOrdner;

std::string DateiInhalt(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The largest generated picture, as a realistic file to cut.
std::string EchtesBild() {
  const std::string bytes = DateiInhalt(MORBASK_BILDER_ORDNER "thronkoenig.bvf");
  if (bytes.size() < 100) throw std::runtime_error("thronkoenig.bvf was not built");
  return bytes;
}

// Runs f and returns the most it had allocated at once beyond what was
// allocated before.
template <typename F>
long long SpitzeWaehrend(F&& f) {
  const long long vorher = belegt.load();
  spitze = vorher;
  f();
  return spitze.load() - vorher;
}

TEST(DamagedPictureFile, CutAtEveryByteFailsWithAnInputOutputError) {
  const std::string ganz = EchtesBild();
  TBMetaFile vollstaendig;
  TempOrdner ordner;
  vollstaendig.LadeAusDatei(ordner.Schreiben("ganz.bvf", ganz));

  for (std::size_t laenge = 0; laenge < ganz.size(); ++laenge) {
    // A new file each time: rewriting one file makes the file system flush it.
    const std::string name = ordner.Schreiben("kurz" + std::to_string(laenge) + ".bvf", ganz.substr(0, laenge));
    TBMetaFile bild;
    try {
      bild.LadeAusDatei(name);
      ADD_FAILURE() << "a file cut after " << laenge << " bytes was read";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message().rfind("Lesen über Dateiende hinaus: " + name, 0), 0u) << laenge << ": " << e.Message();
    }
    // What was read completely is there, and equals the whole file's start.
    ASSERT_LT(bild.Daten.size(), vollstaendig.Daten.size()) << laenge;
    for (std::size_t i = 0; i < bild.Daten.size(); ++i) {
      EXPECT_EQ(bild.Daten[i].Befehl, vollstaendig.Daten[i].Befehl);
      EXPECT_EQ(bild.Daten[i].Punkte.size(), vollstaendig.Daten[i].Punkte.size());
    }
  }
}

TEST(DamagedPictureFile, TheCommandsBeforeTheCutRemain) {
  const Block b = bildtest::Quadrat(clRed);
  std::string bytes = Datei({b, b, b});
  bytes.resize(bytes.size() - 5);  // the third block lacks its last bytes
  TempOrdner ordner;
  TBMetaFile bild;
  EXPECT_THROW(bild.LadeAusDatei(ordner.Schreiben("kurz.bvf", bytes)), EInOutError);
  EXPECT_EQ(bild.Daten.size(), 2u);
}

TEST(DamagedPictureFile, AFileCutInsideItsCountKeepsThePictureBefore) {
  // The picture is replaced only once the count has been read: a file that
  // ends before it has replaced nothing yet.
  TempOrdner ordner;
  TBMetaFile bild;
  bild.LadeAusDatei(ordner.Schreiben("gut.bvf", Datei({bildtest::Quadrat(clRed), bildtest::Quadrat(clBlue)})));
  const std::string ganz = Datei({bildtest::Quadrat(clGreen)});
  for (const std::size_t laenge : {0u, 3u, 4u, 5u, 7u}) {
    const std::string name = ordner.Schreiben("kurz" + std::to_string(laenge) + ".bvf", ganz.substr(0, laenge));
    EXPECT_THROW(bild.LadeAusDatei(name), EInOutError) << laenge;
    ASSERT_EQ(bild.Daten.size(), 2u) << laenge;
    EXPECT_EQ(bild.Daten[0].Fuellfarbe, clRed) << laenge;
    EXPECT_EQ(bild.Daten[1].Fuellfarbe, clBlue) << laenge;
  }
  // Once the count is there, the file's own commands take the place.
  EXPECT_THROW(bild.LadeAusDatei(ordner.Schreiben("kurz8.bvf", ganz.substr(0, 8))), EInOutError);
  EXPECT_TRUE(bild.Daten.empty());
}

TEST(DamagedPictureFile, AHugeCommandCountAllocatesNothingForIt) {
  std::string bytes;
  bildtest::Int32(bytes, 7);
  bildtest::Int32(bytes, std::numeric_limits<std::int32_t>::max());
  bildtest::BlockBytes(bytes, bildtest::Quadrat(clRed));
  TempOrdner ordner;
  const std::string name = ordner.Schreiben("riesig.bvf", bytes);
  TBMetaFile bild;
  const long long spitzeBytes = SpitzeWaehrend([&] {
    try {
      bild.LadeAusDatei(name);
      ADD_FAILURE() << "the count was believed";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), "Lesen über Dateiende hinaus: " + name +
                                 " kündigt 2147483647 Zeichenbefehle an, enthält aber nur noch 85 Bytes");
    }
  });
  EXPECT_LT(spitzeBytes, 64 * 1024);
  EXPECT_TRUE(bild.Daten.empty());
}

TEST(DamagedPictureFile, AHugePointCountAllocatesNothingForIt) {
  const Block gut = bildtest::Quadrat(clRed);
  std::string bytes;
  bildtest::Int32(bytes, 7);
  bildtest::Int32(bytes, 2);
  bildtest::BlockBytes(bytes, gut);
  bytes += static_cast<char>(1);
  bildtest::Int32(bytes, clRed);
  bildtest::Int32(bytes, clNone);
  bildtest::Float64(bytes, 0);
  bildtest::Int32(bytes, 1 << 30);
  bildtest::Float64(bytes, 2);
  bildtest::Float64(bytes, 2);
  TempOrdner ordner;
  const std::string name = ordner.Schreiben("punkte.bvf", bytes);
  TBMetaFile bild;
  const long long spitzeBytes = SpitzeWaehrend([&] {
    try {
      bild.LadeAusDatei(name);
      ADD_FAILURE() << "the point count was believed";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message(), "Lesen über Dateiende hinaus: " + name +
                                 " kündigt 1073741824 Punkte an, enthält aber nur noch 16 Bytes");
    }
  });
  EXPECT_LT(spitzeBytes, 64 * 1024);
  EXPECT_EQ(bild.Daten.size(), 1u);
}

struct PictureErrorCase {
  const char* was;
  std::string bytes;
  std::string vor, nach;  // the message is vor + file name + nach
};

TEST(DamagedPictureFile, ValuesNoPictureHasArePictureErrors) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  auto mitPunkt = [](double x, double y) {
    return Datei({bildtest::Quadrat(clRed), Block{1, clRed, clNone, 0, {{2, 2}, {x, y}, {1, 1}}}});
  };
  std::string negativeAnzahl;
  bildtest::Int32(negativeAnzahl, 7);
  bildtest::Int32(negativeAnzahl, -5);
  std::string negativePunkte = Datei({Block{1, clRed, clNone, 0, {}}});
  negativePunkte.replace(negativePunkte.size() - 4, 4, std::string("\xFF\xFF\xFF\xFF", 4));

  const std::vector<PictureErrorCase> faelle = {
      {"negative command count", negativeAnzahl, "Ungültige Anzahl von Zeichenbefehlen in ", ": -5"},
      {"negative point count", negativePunkte, "Ungültige Punktanzahl in ", ", Zeichenbefehl 1: -1"},
      {"zero x", mitPunkt(0, 2), "Ungültige Koordinate in ", ", Zeichenbefehl 2"},
      {"zero y", mitPunkt(2, -0.0), "Ungültige Koordinate in ", ", Zeichenbefehl 2"},
      {"NaN", mitPunkt(nan, 2), "Ungültige Koordinate in ", ", Zeichenbefehl 2"},
      {"infinite", mitPunkt(2, -inf), "Ungültige Koordinate in ", ", Zeichenbefehl 2"},
      {"a point far beyond the canvas", mitPunkt(1e-300, 2), "Ungültige Koordinate in ", ", Zeichenbefehl 2"},
      {"just too far", mitPunkt(2, -1.0 / 65), "Ungültige Koordinate in ", ", Zeichenbefehl 2"},
      {"negative line divisor", Datei({Block{2, clNone, clRed, -4, {{2, 2}, {1, 1}}}}), "Ungültiger Linienteiler in ",
       ", Zeichenbefehl 1"},
      {"NaN line divisor", Datei({Block{2, clNone, clRed, nan, {{2, 2}, {1, 1}}}}), "Ungültiger Linienteiler in ",
       ", Zeichenbefehl 1"},
      {"ellipse with one point", Datei({Block{0, clRed, clNone, 0, {{2, 2}}}}),
       "Ellipse mit weniger als zwei Punkten in ", ", Zeichenbefehl 1"},
  };
  TempOrdner ordner;
  for (const PictureErrorCase& f : faelle) {
    const std::string name = ordner.Schreiben("kaputt.bvf", f.bytes);
    const std::string erwartet = f.vor + name + f.nach;
    TBMetaFile bild;
    try {
      bild.LadeAusDatei(name);
      ADD_FAILURE() << f.was << " was accepted";
    } catch (const EMetaFileError& e) {
      EXPECT_EQ(e.Message(), erwartet) << f.was;
    }
  }
}

TEST(DamagedPictureFile, ADamagedLastPictureFreesThePicturesReadBefore) {
  TempOrdner ordner;
  for (const char* name : {"belagerer.bvf", "getreuer.bvf", "koenig.bvf", "thronkoenig.bvf"})
    ordner.Schreiben(name, DateiInhalt(std::string(MORBASK_BILDER_ORDNER) + name));
  std::string kaputt = Datei({bildtest::Quadrat(clRed)});
  kaputt.resize(kaputt.size() - 1);
  ordner.Schreiben("thron.bvf", kaputt);

  auto versuchen = [&] {
    try {
      TFigurenBilder bilder(ordner.Pfad());
      ADD_FAILURE() << "the damaged throne was read";
    } catch (const EInOutError&) {
    }
  };
  versuchen();  // once, so that anything the library sets up on first use is there
  const long long vorher = belegt.load();
  versuchen();
  EXPECT_EQ(belegt.load(), vorher);
}

TEST(DamagedPictureFile, AMissingPictureMakesTheRendererFail) {
  TempOrdner ordner;
  EXPECT_THROW(TMorbaskSpielfeldRenderer renderer(ordner.Pfad()), EInOutError);
}

}  // namespace
