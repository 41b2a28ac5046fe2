// Painting of the editor control at the editor window's size (693 x 419)
// with the editor window's highlighter, on big texts:
//
//   editor_paint_bench [--benchmark_filter=...]
//
// Scroll/<lines>: one line down through the vertical bar's message, with
//   its repaint, alternating with one line up; the view in the middle.
// Drag/<lines>: a mouse move with the left button down (a selecting drag)
//   inside the view, with its repaint.
// Paint/<lines>: one repaint of the view in the file's middle.
// Keystroke/<lines>: one typed character (key down, character, key up)
//   through the window procedure with its repaint, in the view's middle.
// EditAboveView/<lines>: a character typed on line 10 while the view shows
//   the file's middle, then a repaint: the block states of the lines in
//   between are found again without scanning their text.
// LongLine/<characters>: a repaint of a view holding one line of that many
//   characters, scrolled to its middle.
// Texts: lines of T text of 56 characters; every 1000th line opens a block
// comment that the next line closes.

#include "Forms.h"
#include "MemoTreiber.h"
#include "NewColorMemo.h"
#include "ScrollInfo.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

TForm* Formular() {
  static TForm* form = [] {
    auto* f = new TForm(nullptr);
    f->SetBounds(0, 0, 701, 484);
    f->Show();
    return f;
  }();
  return form;
}

TVexHighlighter* Hervorheber() {
  static TVexHighlighter* h = [] {
    auto* v = new TVexHighlighter(Formular());
    v->GCom1Begin = v->GCom2Begin = "{";
    v->GCom1End = v->GCom2End = "}";
    v->stringBeginEnd = '\0';
    v->KeyWordsEnthaltenSymbole = true;
    TStringList w;
    w.SetText("#A\r\n#AUS\r\n#COUNTDOWN\r\n#EIN\r\n#EREIGNIS\r\n#EREIGNISDEKLARATION\r\n#F\r\n#GELB\r\n#GR\xDCN\r\n"
              "#GruppenDEKLARATION\r\n#Gruppen\xDC" "BERGANGSDEKLARATION\r\n#GruppenZUSTANDSDEKLARATION\r\n#ROT\r\n"
              "#SN\r\n#\xDC" "BERGANGSDEKLARATION\r\n#WO\r\n#ZUSTANDSDEKLARATION");
    v->SetKeyWords(w);
    return v;
  }();
  return h;
}

const AnsiString& Datei(int zeilen) {
  static std::map<int, AnsiString> texte;
  AnsiString& t = texte[zeilen];
  if (t.empty()) {
    t.reserve(static_cast<std::size_t>(zeilen) * 58);
    char nummer[16];
    for (int i = 0; i < zeilen; ++i) {
      std::snprintf(nummer, sizeof nummer, "%08d", i);
      if (i % 1000 == 0) t += "{ a block comment over two lines ........ 12345678\r\n";
      else if (i % 1000 == 1) t += "  ... closed here } (#ROT Zustand 0x1F $FF 12345)\r\n";
      else t += "(#ZUSTANDSDEKLARATION Zustand" + AnsiString(nummer) + ") // Ampel West-Ost\r\n";
    }
  }
  return t;
}

struct TAufbau {
  TNewColorMemo* memo;
  explicit TAufbau(const AnsiString& text) {
    memo = new TNewColorMemo(Formular());
    memo->SetParent(Formular());
    memo->SetBounds(0, 19, 693, 419);
    memo->SetHighlighter(Hervorheber());
    memo->SetFocus();
    memo->MeasureFont();
    memo->Lines.SetText(text);
  }
  ~TAufbau() { TObject::Free(memo); }
  void Mitte() {
    memo->CaretY = memo->Lines.Count() / 2;
    memo->CaretX = 10;
    memo->SetVScroll(memo->CaretY - 5);
    memo->PaintText();
  }
};

void Scroll(benchmark::State& state) {
  TAufbau a(Datei(static_cast<int>(state.range(0))));
  a.Mitte();
  int i = 0;
  for (auto _ : state) a.memo->Perform(WM_VSCROLL, (i++ % 2) ? SB_LINEUP : SB_LINEDOWN);
}
BENCHMARK(Scroll)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Drag(benchmark::State& state) {
  TAufbau a(Datei(static_cast<int>(state.range(0))));
  a.Mitte();
  a.memo->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 50));
  int i = 0;
  for (auto _ : state) a.memo->Perform(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100 + (i++ % 40) * 7, 200));
  a.memo->Perform(WM_LBUTTONUP, 0, MAKELPARAM(100, 200));
}
BENCHMARK(Drag)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Paint(benchmark::State& state) {
  TAufbau a(Datei(static_cast<int>(state.range(0))));
  a.Mitte();
  for (auto _ : state) a.memo->PaintText();
}
BENCHMARK(Paint)->Arg(1000000)->Unit(benchmark::kMillisecond);

void Keystroke(benchmark::State& state) {
  TAufbau a(Datei(static_cast<int>(state.range(0))));
  a.Mitte();
  TMemoTreiber treiber(*a.memo);
  int i = 0;
  for (auto _ : state) treiber.Senden(Tippen(AnsiString(1, static_cast<char>('a' + i++ % 26))));
}
BENCHMARK(Keystroke)->Arg(1000000)->Unit(benchmark::kMillisecond);

void EditAboveView(benchmark::State& state) {
  TAufbau a(Datei(static_cast<int>(state.range(0))));
  a.Mitte();
  for (auto _ : state) {
    a.memo->CaretX = 0;
    a.memo->CaretY = 10;
    a.memo->SetSelText("{");  // opens a block above the view: everything below changes colour
    a.memo->CaretX = 0;
    a.memo->SelStart = a.memo->PosToOffset(0, 10);
    a.memo->SelLength = 1;
    a.memo->SetSelText("");
  }
  state.counters["paints_per_iteration"] = 2;
}
BENCHMARK(EditAboveView)->Arg(1000000)->Unit(benchmark::kMillisecond);

void LongLine(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  AnsiString zeile;
  zeile.reserve(n);
  while (zeile.size() < n) zeile += "#ROT 12 { x } ";
  zeile.resize(n);
  TAufbau a(zeile + "\r\nnext line\r\n");
  a.memo->SetHScroll(static_cast<int>(n / 2) * a.memo->CharWidth);
  for (auto _ : state) a.memo->PaintText();
}
BENCHMARK(LongLine)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application->Initialize(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
