// Opens a window with the editor control showing a piece of T text with the
// editor window's highlighter, a selection, the caret and two bookmarks,
// for looking at the control on a real display (not installed).
//
//   teditor_memo_demo [--scrolled]   (--scrolled: the view starts at line 4,
//                                     inside the block comment)

#include "Forms.h"
#include "NewColorMemo.h"

namespace {

const char* const kText =
    "// Ampel West-Ost: Zust\xE4nde und \xDC" "berg\xE4nge\r\n"
    "(#ZUSTANDSDEKLARATION Rot)\r\n"
    "(#ZUSTANDSDEKLARATION Gr\xFCn)\r\n"
    "{ Der Block-Kommentar beginnt hier\r\n"
    "  und geht \xFC" "ber mehrere Zeilen: #ROT 12 }\r\n"
    "(#EREIGNISDEKLARATION Taste)\r\n"
    "(#COUNTDOWN Warten 30 $1F 0x1F 12a)\r\n"
    "(#\xDC" "BERGANGSDEKLARATION Rot Gr\xFCn Taste)\r\n"
    "  (#ROT #AUS) (#GR\xDCN #EIN) // Schalten { nicht im Block\r\n"
    "(#ZUSTANDSDEKLARATION Gelb)\r\n"
    "(#gelb #ein)\r\n";

class TMemoDemo : public TForm {
 public:
  explicit TMemoDemo(TComponent* owner) : TForm(owner) {
    SetCaption("Editor-Steuerelement");
    SetBounds(40, 40, 701, 484);
    auto* h = new TVexHighlighter(this);
    h->GCom1Begin = h->GCom2Begin = "{";
    h->GCom1End = h->GCom2End = "}";
    h->stringBeginEnd = '\0';
    h->KeyWordsEnthaltenSymbole = true;
    TStringList w;
    w.SetText("#A\r\n#AUS\r\n#COUNTDOWN\r\n#EIN\r\n#EREIGNIS\r\n#EREIGNISDEKLARATION\r\n#F\r\n#GELB\r\n#GR\xDCN\r\n"
              "#GruppenDEKLARATION\r\n#Gruppen\xDC" "BERGANGSDEKLARATION\r\n#GruppenZUSTANDSDEKLARATION\r\n#ROT\r\n"
              "#SN\r\n#\xDC" "BERGANGSDEKLARATION\r\n#WO\r\n#ZUSTANDSDEKLARATION");
    h->SetKeyWords(w);
    memo = new TNewColorMemo(this);
    memo->SetParent(this);
    memo->SetBounds(0, 19, 693, 419);
    memo->SetHighlighter(h);
    memo->Lines.SetText(kText);
    memo->Margin.SetBookmark(1, 2);
    memo->Margin.SetBookmark(7, 7);
    // "Rot Gr\xFCn" in the transition line selected, the caret at its end.
    memo->SelStart = memo->PosToOffset(23, 7);
    memo->SelLength = 8;
    memo->CaretX = 31;
    memo->CaretY = 7;
  }
  TNewColorMemo* memo;
};

TMemoDemo* Demo = nullptr;

}  // namespace

int main(int argc, char** argv) {
  const bool gescrollt = argc > 1 && AnsiString(argv[1]) == "--scrolled";
  Application->Initialize(argc, argv);
  Application->CreateForm(Demo);
  Demo->Show();
  Demo->memo->SetFocus();
  // Without a window manager the focus may never arrive; the font is
  // measured as on focus all the same.
  Demo->memo->MeasureFont();
  if (gescrollt) {
    Demo->memo->UpdateScrollRanges();
    Demo->memo->SetVScroll(4);
  }
  Demo->memo->PaintText();
  Application->Run();
  return 0;
}
