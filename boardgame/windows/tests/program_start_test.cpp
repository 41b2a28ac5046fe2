// The program start: the shaped hint window, the three windows in their
// order, and a start that ends with one message and status 1 when a piece
// picture is missing or damaged.

#include "FensterTestHilfen.h"
#include "Programmstart.h"
#include "SpielHint.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace fenstertest;

namespace {

// Runs the program start twice over: once as it should go, checking the windows it creates and
// their owner, and once per spoilt picture, checking that it gives up cleanly. For the second, a
// temporary program folder stands in through the replaceable path function ProgrammPfadLesen. Both
// tests share the global form pointers and Application, so each must leave them empty for the
// next.
char Programmname[] = "boardgame";
char* Argumente[] = {Programmname, nullptr};

TEST(ProgramStart, CreatesTheMainSettingsAndHelpWindowsInOrderWithTheShapedHintWindow) {
  ASSERT_TRUE(FensterErzeugen(1, Argumente));
  // Asserted rather than expected, because the lines below index components 0 to 2.
  ASSERT_EQ(Application->ComponentCount(), 3);
  EXPECT_EQ(Application->Components(0), Form1);
  EXPECT_EQ(Application->Components(1), Form2);
  EXPECT_EQ(Application->Components(2), Form3);
  EXPECT_EQ(Application->MainForm(), Form1);
  EXPECT_NE(Form1->Spielverwaltung, nullptr);

  Form2->EinstellungenGeladen = true;
  Form1->Show();
  ASSERT_TRUE(WaitFor([] { return WidgetOf(Form1)->isActiveWindow(); }));
  const QPoint mitte = WidgetOf(Form1->spielbox)->mapToGlobal(QPoint(100, 100));
  Application->ActivateHint(TPoint{mitte.x(), mitte.y()});
  EXPECT_NE(dynamic_cast<TSpielHint*>(Application->HintWindow()), nullptr);
  Application->CancelHint();

  Application->DestroyComponents();
  // The forms went with the application's components, so the globals would dangle.
  Form1 = nullptr;
  Form2 = nullptr;
  Form3 = nullptr;
}

// A program folder of its own with copies of the real pictures, one of them
// spoilt by the test.
class TBildOrdner {
 public:
  TBildOrdner() {
    // mkdtemp overwrites the X characters in place, which needs a writable array.
    char vorlage[] = "/tmp/morbask-fensterXXXXXX";
    ordner_ = mkdtemp(vorlage);
    std::filesystem::create_directory(ordner_ + "/images");
    const std::string echt = ExtractFilePath(ParamStr(0)) + "images/";
    for (const char* n : {"belagerer.bvf", "getreuer.bvf", "koenig.bvf", "thronkoenig.bvf", "thron.bvf"})
      std::filesystem::copy_file(echt + n, ordner_ + "/images/" + n);
    Pfad = ordner_ + "/boardgame";
    alt_ = ProgrammPfadLesen;
    // A plain function pointer takes only a lambda without captures, so the path has to be static;
    // two folders alive at once would share it.
    ProgrammPfadLesen = [] { return Pfad; };
  }
  ~TBildOrdner() {
    ProgrammPfadLesen = alt_;
    std::filesystem::remove_all(ordner_);
  }
  std::string Bild(const char* name) const { return ordner_ + "/images/" + name; }

  static inline AnsiString Pfad;

 private:
  std::string ordner_;
  AnsiString (*alt_)();
};

TEST(ProgramStart, AMissingOrDamagedPictureEndsTheStartWithOneMessageNamingTheFile) {
  // The byte strings pass their lengths, 8 and 6, since construction would otherwise stop at the
  // first zero byte and keep one byte.
  const struct {
    const char* Fall;
    const char* Datei;
    std::string Inhalt;  // empty: the file is removed
    const char* Grund;
  } faelle[] = {
      {"missing", "koenig.bvf", "", "koenig.bvf"},
      {"wrong code", "thron.bvf", std::string("\x05\0\0\0\0\0\0\0", 8), "Ungültiger Dateicode: 5"},
      {"cut short", "belagerer.bvf", std::string("\x07\0\0\0\x02\0", 6), "Dateiende"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Fall);
    // A fresh folder per case keeps one case's damage out of the next.
    TBildOrdner ordner;
    if (f.Inhalt.empty()) {
      std::filesystem::remove(ordner.Bild(f.Datei));
    } else {
      // The temporary stream closes at the end of the statement, so the bytes are written before
      // the start reads them.
      std::ofstream(ordner.Bild(f.Datei), std::ios::binary) << f.Inhalt;
    }
    MessageRecorder meldungen;
    Form2 = nullptr;
    Form3 = nullptr;
    EXPECT_EQ(SpielStarten(1, Argumente), 1);
    ASSERT_EQ(meldungen.texts.size(), 1u);
    const AnsiString& text = meldungen.texts[0];
    EXPECT_NE(text.find(ordner.Bild(f.Datei)), AnsiString::npos) << text;
    EXPECT_NE(text.find(f.Grund), AnsiString::npos) << text;
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form3, nullptr);
    EXPECT_EQ(Application->ComponentCount(), 0);
  }
}

}  // namespace
