#pragma once
// TReferenzMemo: the editor's text and keyboard in the plainest possible
// form, the yardstick for the real editor in tests and benchmarks.
//
// Everything is done as the plain words say it: the lines are a vector of
// strings; every replacement builds the whole text, splices it and splits
// it into lines again; every offset is summed from line 0; every snapshot
// is a copy of the whole text; every key scans all lines for the longest
// one. It follows the same rules as the real editor, its mended faults
// included (caret limited before a key acts, a line break selected whole,
// a Ctrl+Alt character key only inserting, an AltGr character arriving once,
// a bookmark jump staying on its line, undo and redo never losing a step,
// a whole new text as the only undo state), and it keeps the same window
// figures (visible lines, text widths) as plain numbers.

#include "AnsiString.h"
#include "Tastendruck.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The figures of the window the editor sits in.
struct TReferenzFenster {
  int ClientBreite = 280;
  int ClientHoehe = 280;
  int BreiteW = 7;  // text width of "W" (and "H", "M": a fixed-width font)
  int BreiteH = 7;
  int BreiteM = 7;
  int LineHeight = 15;
  int MarginBreite = 50;
};

class TReferenzMemo : public TTastenEmpfaenger {
 public:
  explicit TReferenzMemo(TReferenzFenster fenster = {});

  struct TSchnappschuss {
    AnsiString Text;
    int CaretX = 0;
    int CaretY = 0;
  };

  // The whole text: every line followed by CR LF.
  AnsiString Text() const;
  // The host replaces the whole text.
  void SetText(const AnsiString& text);

  std::int64_t PosToOffset(int column, int line) const;
  void OffsetToPos(std::int64_t offset, int& column, int& line) const;
  AnsiString GetSelText() const;
  void SetSelText(const AnsiString& v);

  void Runter(int key, TModifikatoren mod) override;
  void Zeichen(unsigned char ch, TModifikatoren mod) override;
  void Hoch(int key, TModifikatoren mod) override;

  std::vector<AnsiString> Zeilen;
  int CaretX = 0;
  int CaretY = 0;
  std::int64_t SelStart = 0;
  std::int64_t SelLength = 0;
  bool SelBackward = false;
  bool KeyIsDown = false;
  std::vector<TSchnappschuss> UndoList;
  std::vector<TSchnappschuss> RedoList;
  std::array<int, 10> Lesezeichen;
  std::optional<AnsiString> Zwischenablage;
  int VScroll = 0;
  int HScroll = 0;
  int ScrollMaxV = 0;
  int ScrollMaxH = 0;
  int Neuzeichnungen = 0;  // paints asked for
  int KibitzAufrufe = 0;   // completion popups asked for

 private:
  void KeyAction(int key, TModifikatoren mod);
  void Ersetzen(const AnsiString& neu);
  void Undo();
  void Redo();
  void SetScrollMax(bool vertikal, std::int64_t m);
  int Sichtbar() const;

  TReferenzFenster f_;
  int tabellenZeichen_ = -1;
  std::int64_t tabellenOffset_ = 0;
};
