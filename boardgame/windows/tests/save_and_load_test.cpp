// Saving and loading through the game menu: the moves up to the selected
// history line go to the file, loading replays them as if played, and a file
// the game cannot take leaves the running game exactly as it was.

#include "FensterTestHilfen.h"
#include "FileDialogs.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/resource.h>

#include <csignal>

using namespace fenstertest;

namespace {

class TDateiAuswahl {
 public:
  explicit TDateiAuswahl(const std::string& name)
      : alt_(SetFileDialogPresenter([name](TFileDialogRequest& r) {
          r.FileName = name;
          return true;
        })) {}
  ~TDateiAuswahl() { SetFileDialogPresenter(std::move(alt_)); }

 private:
  FileDialogPresenter alt_;
};

// A limit on the size of written files for the lifetime of the object;
// writing beyond it fails instead of ending the process.
class TDateigrenze {
 public:
  explicit TDateigrenze(std::size_t bytes) {
    getrlimit(RLIMIT_FSIZE, &alt_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit neu = alt_;
    neu.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &neu);
  }
  ~TDateigrenze() {
    setrlimit(RLIMIT_FSIZE, &alt_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit alt_{};
  void (*signal_)(int);
};

class SaveAndLoad : public TSpielFensterTest {
 protected:
  SaveAndLoad() {
    char vorlage[] = "/tmp/morbask-spielXXXXXX";
    ordner_ = mkdtemp(vorlage);
  }
  ~SaveAndLoad() override { std::filesystem::remove_all(ordner_); }

  std::string Datei(const char* name) const { return ordner_ + "/" + name; }
  static std::string Inhalt(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static void Schreiben(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  static void MenuePunkt(TLabel* punkt) {
    Klicken(Form1->CCPanel2, 10, 10);
    Klicken(punkt, 20, 5);
  }
  void Speichern(const std::string& name) {
    TDateiAuswahl auswahl(name);
    MenuePunkt(Form1->SpielSpeichern);
  }
  void Laden(const std::string& name) {
    TDateiAuswahl auswahl(name);
    MenuePunkt(Form1->SpielLaden);
  }

  // Everything of the game a player sees or the next move depends on.
  struct TSpielstand {
    std::vector<AnsiString> Verlauf, Zuege;
    int Auswahl;
    std::string Stellung;
    AnsiString Meldung;
    std::vector<std::string> Stellungen;
    bool operator==(const TSpielstand&) const = default;
  };
  static TSpielstand Stand() {
    const TZentralSpielVerwaltungMorbask* v = Form1->Spielverwaltung;
    TSpielstand s{Zeilen(Form1->ZugMerker), Zeilen(Form1->ListBox1), Form1->ZugMerker->ItemIndex(),
                  std::string(reinterpret_cast<const char*>(&v->Stellung), sizeof(TSpielFeldC)),
                  Form1->meldung->Caption(), {}};
    for (int n = 1; n <= v->Verlauf.Count; ++n)
      s.Stellungen.emplace_back(reinterpret_cast<const char*>(v->Verlauf.Get(n)), sizeof(TSpielFeldC));
    return s;
  }

  std::string ordner_;
};

TEST_F(SaveAndLoad, SavesTheMovesUpToTheSelectedLineAndLoadingReplaysThemAsPlayed) {
  Zeigen(true);
  Ziehen(0, 1, 1, 1);  // A2-B2
  Ziehen(3, 2, 2, 2);  // D3-C3
  Ziehen(1, 1, 0, 1);  // B2-A2
  const TSpielstand gespielt = Stand();
  ASSERT_EQ(gespielt.Verlauf.size(), 4u);

  Speichern(Datei("ganz.morbask"));
  EXPECT_EQ(Inhalt(Datei("ganz.morbask")), "Morbask-Spiel 1\nA2-B2\nD3-C3\nB2-A2\n");
  // A jump back to the line after the second move: the file ends there.
  Form1->ZugMerker->SetItemIndex(2);
  Speichern(Datei("halb.morbask"));
  EXPECT_EQ(Inhalt(Datei("halb.morbask")), "Morbask-Spiel 1\nA2-B2\nD3-C3\n");

  Form1->NeuesSpiel1Click(Form1->NeuesSpiel1);
  Laden(Datei("ganz.morbask"));
  EXPECT_EQ(Stand(), gespielt);
  EXPECT_TRUE(Meldungen.texts.empty());
  // The loaded game goes on like any other.
  Ziehen(2, 2, 2, 1);  // C3-C2
  EXPECT_EQ(Form1->Spielverwaltung->Verlauf.Count, 5);
}

TEST_F(SaveAndLoad, AFileTheGameCannotTakeGivesOneMessageAndLeavesTheGameUntouched) {
  Zeigen(true);
  Ziehen(0, 1, 1, 1);
  Ziehen(3, 2, 2, 2);
  Form1->ZugMerker->SetItemIndex(1);  // a jump back is part of the state too
  const TSpielstand vorher = Stand();
  const struct {
    const char* Fall;
    const char* Name;
    std::string Text;  // not written when empty
    const char* Meldung;
  } faelle[] = {
      {"missing", "fehlt.morbask", "", "kann nicht gelesen werden"},
      {"no game file", "brief.txt", "Lieber Freund,\nA2-B2\n", "Zeile 1: Keine Morbask-Spieldatei"},
      {"broken move", "kaputt.morbask", "Morbask-Spiel 1\nA2-B2\nD3--C3\n", "Zeile 3: \"D3--C3\" ist kein Zug"},
      {"refused move", "regel.morbask", "Morbask-Spiel 1\nA2-B2\nD3-C3\nB2-C2\nC3-C1\n",
       "Zeile 5: Zug C3-C1: "},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Fall);
    if (!f.Text.empty()) Schreiben(Datei(f.Name), f.Text);
    Meldungen.texts.clear();
    Laden(Datei(f.Name));
    ASSERT_EQ(Meldungen.texts.size(), 1u);
    EXPECT_NE(Meldungen.texts[0].find(Datei(f.Name)), AnsiString::npos) << Meldungen.texts[0];
    EXPECT_NE(Meldungen.texts[0].find(f.Meldung), AnsiString::npos) << Meldungen.texts[0];
    EXPECT_TRUE(Stand() == vorher);
  }
}

TEST_F(SaveAndLoad, AFailedSaveKeepsTheEarlierFile) {
  Zeigen(true);
  Ziehen(0, 1, 1, 1);
  Speichern(Datei("spiel.morbask"));
  const std::string frueher = Inhalt(Datei("spiel.morbask"));
  ASSERT_EQ(frueher, "Morbask-Spiel 1\nA2-B2\n");
  Ziehen(3, 2, 2, 2);
  {
    // Files may grow no larger than the earlier one: the longer game cannot
    // be written completely.
    TDateigrenze grenze(frueher.size() + 2);
    Speichern(Datei("spiel.morbask"));
  }
  EXPECT_EQ(Inhalt(Datei("spiel.morbask")), frueher);
  ASSERT_EQ(Meldungen.texts.size(), 1u);
  EXPECT_NE(Meldungen.texts[0].find(Datei("spiel.morbask")), AnsiString::npos) << Meldungen.texts[0];
}

}  // namespace
