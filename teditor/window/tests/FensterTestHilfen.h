#pragma once
// Shared by the window tests: the window opened as the program opens it
// (with a command line of the test's choice), answers for the questions
// and the file dialogs given in advance and recorded, real keys into the
// editor, and a fresh folder for the files.

#include "Caret.h"
#include "FileUtils.h"
#include "FileDialogs.h"
#include "QtInput.h"
#include "TempOrdner.h"
#include "Unit1.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// The file's bytes (empty when it cannot be read).
inline std::string Inhalt(const AnsiString& name) {
  std::ifstream f(SystemFileName(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}
inline void Schreiben(const AnsiString& name, const std::string& bytes) {
  std::ofstream(SystemFileName(name), std::ios::binary) << bytes;
}

// Answers message boxes from a queue (IDOK when empty) and records them.
class TAntworten {
 public:
  TAntworten()
      : vorher_(SetMessageBoxPresenter([this](const AnsiString& text, const AnsiString&, unsigned flags) {
          Texte.push_back(text);
          Knoepfe.push_back(flags & 0x0F);
          if (Naechste.empty()) return int{IDOK};
          const int a = Naechste.front();
          Naechste.pop_front();
          return a;
        })) {}
  ~TAntworten() { SetMessageBoxPresenter(std::move(vorher_)); }
  std::vector<AnsiString> Abholen() { return std::exchange(Texte, {}); }

  std::deque<int> Naechste;
  std::vector<AnsiString> Texte;
  std::vector<unsigned> Knoepfe;  // the button set of each box

 private:
  MessageBoxPresenter vorher_;
};

// Answers file dialogs from a queue (a name, or nothing for Abbrechen) and
// records what each one was asked with.
class TDialogAntworten {
 public:
  TDialogAntworten()
      : vorher_(SetFileDialogPresenter([this](TFileDialogRequest& r) {
          Anfragen.push_back(r);
          if (Naechste.empty()) return false;
          const std::optional<AnsiString> a = Naechste.front();
          Naechste.pop_front();
          if (!a) return false;
          r.FileName = *a;
          return true;
        })) {}
  ~TDialogAntworten() { SetFileDialogPresenter(std::move(vorher_)); }

  std::deque<std::optional<AnsiString>> Naechste;
  std::vector<TFileDialogRequest> Anfragen;

 private:
  FileDialogPresenter vorher_;
};

class FensterTest : public testing::Test {
 protected:
  ~FensterTest() override {
    DestroyCaret();
    TObject::Free(Form1);
    Form1 = nullptr;
    Application->Initialize();  // no command line for the next test
  }

  // Opens the window as the program does, with `datei` as the first
  // argument of the command line (none when empty).
  void Oeffnen(const AnsiString& datei = {}) {
    std::string a0 = "teditor", a1 = AnsiToUtf8(datei);
    char* argv[] = {a0.data(), a1.data()};
    Application->Initialize(datei.empty() ? 1 : 2, argv);
    Form1 = new TForm1(nullptr);
    Form1->AfterConstruction();
    Form1->Show();
    EXPECT_TRUE(WaitFor([] { return WidgetOf(Form1)->isActiveWindow(); }));
    Form1->memo1->SetFocus();
    Form1->memo1->MeasureFont();
  }

  // Keys as the keyboard sends them to the editor; Ctrl is held as the
  // keyboard state reports it.
  static void Taste(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    std::set<int> gehalten;
    if (mods & Qt::ControlModifier) gehalten.insert(VK_CONTROL);
    if (mods & Qt::ShiftModifier) gehalten.insert(VK_SHIFT);
    HeldKeys halten(gehalten);
    SendKey(Form1->memo1, key, text, mods);
  }
  static void Tippen(const std::string& text) {
    for (char c : text) {
      if (c == '\n') Taste(Qt::Key_Return, "\r");
      else Taste(QChar(c).toUpper().unicode(), QString(QChar(c)));
    }
  }
  // A mouse click on a menu label, as the user clicks it.
  static void Klicken(TLabel* label) { Click(label, 3, 3); }
  static AnsiString Text() { return Form1->memo1->Lines.Text(); }

  TTempOrdner ordner;
  TAntworten antworten;
  TDialogAntworten dialoge;
};
