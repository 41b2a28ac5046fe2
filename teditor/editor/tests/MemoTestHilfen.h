#pragma once
// Shared helpers of the editor tests:
//  - TFensterAttrappe, a window for the text logic: fixed sizes and text
//    widths, scroll bars that keep what they are given, a clipboard, and
//    counters of repaints and popups;
//  - TKernEditor, the text logic with its keyboard behind that window, taking
//    key messages like the control;
//  - a notation of text, caret and selection in one string, for tables of
//    cases: lines separated by "\n", '|' the caret, '[' and ']' the ends of
//    the selection, " <" at the end when SelBackward is set. A marker that
//    lies between the CR and the LF of a break is written after an explicit
//    "\r" ("ab\r]\ncd"); a marker behind the break of the last line after a
//    final "¶".

#include "MemoTastatur.h"
#include "MemoText.h"
#include "Tastendruck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

class TFensterAttrappe : public TMemoFenster {
 public:
  int ClientBreite() override { return breite; }
  int ClientHoehe() override { return hoehe; }
  int TextBreite(const AnsiString& text) override { return 7 * static_cast<int>(text.size()); }
  void LeisteSetzen(TLeiste l, int max, int pos) override {
    Bar(l).max = max;
    Bar(l).pos = std::clamp(pos, 0, max);
  }
  int LeisteMax(TLeiste l) override { return Bar(l).max; }
  void LeistenPosSetzen(TLeiste l, int pos) override { Bar(l).pos = std::clamp(pos, 0, Bar(l).max); }
  int LeistenPos(TLeiste l) override { return Bar(l).pos; }
  void Neuzeichnen() override { ++neuzeichnungen; }
  bool ZwischenablageHatText() override { return zwischenablage.has_value(); }
  AnsiString ZwischenablageText() override { return zwischenablage.value_or(AnsiString()); }
  void ZwischenablageSetzen(const AnsiString& text) override { zwischenablage = text; }
  void KibitzOeffnen() override { ++kibitz; }

  struct TBar {
    int max = 100;
    int pos = 0;
  };
  TBar& Bar(TLeiste l) { return l == TLeiste::Vertikal ? vert : horz; }

  // 18 whole lines of 15 pixels, 40 characters of 7 pixels beside the margin.
  int breite = 330;
  int hoehe = 280;
  TBar vert, horz;
  int neuzeichnungen = 0;
  int kibitz = 0;
  std::optional<AnsiString> zwischenablage;
};

// The text logic and its keyboard, driven like the control.
class TKernEditor : public TTastenEmpfaenger {
 public:
  void Runter(int key, TModifikatoren m) override { tastatur.TasteRunter(key, {m.Shift, m.Ctrl, m.Alt}); }
  void Zeichen(unsigned char ch, TModifikatoren m) override { tastatur.Zeichen(ch, {m.Shift, m.Ctrl, m.Alt}); }
  void Hoch(int key, TModifikatoren m) override { tastatur.TasteHoch(key, {m.Shift, m.Ctrl, m.Alt}); }

  TFensterAttrappe fenster;
  TMemoText text{fenster};
  TMemoTastatur tastatur{text};
};

// --- the notation --------------------------------------------------------------

struct TMarkierterText {
  AnsiString Text;  // every line followed by CR LF
  int CaretX = 0, CaretY = 0;
  std::int64_t SelStart = 0, SelLength = 0;
  bool SelBackward = false;
};

inline TMarkierterText Lesen(const std::string& notation) {
  TMarkierterText m;
  std::string s = notation;
  if (s.size() >= 2 && s.compare(s.size() - 2, 2, " <") == 0) {
    m.SelBackward = true;
    s.resize(s.size() - 2);
  }
  std::int64_t offset = 0, zeilenAnfang = 0, auf = -1, zu = -1;
  int zeile = 0;
  bool letzterUmbruch = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '|') {
      m.CaretX = static_cast<int>(offset - zeilenAnfang);
      m.CaretY = zeile;
    } else if (c == '[') {
      auf = offset;
    } else if (c == ']') {
      zu = offset;
    } else if (c == '\r') {
      m.Text += '\r';
      ++offset;
    } else if (c == '\n') {
      if (m.Text.empty() || m.Text.back() != '\r') {
        m.Text += '\r';
        ++offset;
      }
      m.Text += '\n';
      ++offset;
      zeilenAnfang = offset;
      ++zeile;
    } else if (static_cast<unsigned char>(c) == 0xB6) {  // ¶: the last break
      m.Text += "\r\n";
      offset += 2;
      letzterUmbruch = true;
    } else {
      m.Text += c;
      ++offset;
    }
  }
  if (!letzterUmbruch) m.Text += m.Text.empty() || m.Text.back() != '\r' ? "\r\n" : "\n";
  if (auf >= 0 && zu >= auf) {
    m.SelStart = auf;
    m.SelLength = zu - auf;
  }
  return m;
}

// Gives the editor the text and puts caret and selection as marked.
inline void Setzen(TMemoText& t, const std::string& notation) {
  const TMarkierterText m = Lesen(notation);
  t.Lines.SetText(m.Text);
  t.CaretX = m.CaretX;
  t.CaretY = m.CaretY;
  t.SelStart = m.SelStart;
  t.SelLength = m.SelLength;
  t.SelBackward = m.SelBackward;
}

// Text, caret and selection of the editor in the notation.
inline std::string Zeigen(const TMemoText& t) {
  const std::int64_t caret = t.CaretY >= 0 && t.CaretY < t.Lines.Count() && t.CaretX >= 0 &&
                                     t.CaretX <= t.Lines.Length(t.CaretY)
                                 ? t.PosToOffset(t.CaretX, t.CaretY)
                                 : -1;
  const bool auswahl = t.SelLength > 0;
  const std::int64_t auf = t.SelStart, zu = t.SelStart + t.SelLength;
  std::string out;
  auto marken = [&](std::int64_t o) {
    if (auswahl && o == zu) out += ']';
    if (o == caret) out += '|';
    if (auswahl && o == auf) out += '[';
  };
  std::int64_t o = 0;
  const AnsiString text = t.Lines.Text();
  for (std::size_t i = 0; i < text.size(); ++i, ++o) {
    marken(o);
    if (text[i] == '\r') {
      // The markers between CR and LF, if any, follow an explicit "\r".
      const std::size_t vorher = out.size();
      marken(o + 1);
      if (out.size() != vorher) out.insert(vorher, "\r");
      ++i;
      ++o;
      if (i + 1 < text.size()) out += '\n';
    } else {
      out += text[i];
    }
  }
  const std::size_t vorher = out.size();
  marken(o);
  if (out.size() != vorher) out.insert(vorher, "\xB6");
  if (caret < 0) out += " @" + std::to_string(t.CaretX) + "," + std::to_string(t.CaretY);
  if (auswahl && t.SelBackward) out += " <";
  return out;
}

// Several strokes in a row.
inline std::vector<TTastenEreignis> Folge(std::initializer_list<std::vector<TTastenEreignis>> teile) {
  std::vector<TTastenEreignis> folge;
  for (const auto& t : teile) folge.insert(folge.end(), t.begin(), t.end());
  return folge;
}

inline constexpr TModifikatoren kShift{true, false, false};
inline constexpr TModifikatoren kCtrl{false, true, false};
inline constexpr TModifikatoren kCtrlShift{true, true, false};
inline constexpr TModifikatoren kCtrlAlt{false, true, true};
