// Long random key sequences through the control's window procedure and
// through the plain literal model: after every message both agree on text,
// caret, selection, undo and redo lists, clipboard and scrolling.

#include "Clipboard.h"
#include "Forms.h"
#include "MemoTestHilfen.h"
#include "MemoTreiber.h"
#include "ReferenzMemo.h"
#include "ScrollBars.h"
#include "ZufallsTasten.h"

namespace {

::testing::AssertionResult Gleich(TNewColorMemo& m, const TReferenzMemo& r) {
  // Returns the failure by value, so that a caller can stream details onto it, as the caret
  // comparison does.
  auto fehler = [](const char* was) { return ::testing::AssertionFailure() << was << " differs"; };
  if (m.Lines.Text() != r.Text()) return fehler("text");
  if (m.CaretX != r.CaretX || m.CaretY != r.CaretY)
    return fehler("caret") << ": " << m.CaretX << "," << m.CaretY << " / " << r.CaretX << "," << r.CaretY;
  // Start and direction are compared only for a non-empty selection; at length 0 the two sides may
  // hold different leftovers without failing.
  if (m.SelLength != r.SelLength || (m.SelLength > 0 && (m.SelStart != r.SelStart || m.SelBackward != r.SelBackward)))
    return fehler("selection");
  // Compares the number of states, not their content; a wrong state shows up in the text
  // comparison once an undo or redo brings it back.
  if (m.UndoList.size() != r.UndoList.size() || m.RedoList.size() != r.RedoList.size()) return fehler("undo lists");
  const bool ablage = Clipboard()->HasFormat(CF_TEXT);
  // Presence is compared first. If both agree and ablage is true, the optional holds a value, so
  // dereferencing it is valid.
  if (ablage != r.Zwischenablage.has_value() || (ablage && Clipboard()->AsText() != *r.Zwischenablage))
    return fehler("clipboard");
  if (m.VScroll != r.VScroll || m.HScroll != r.HScroll) return fehler("scroll position");
  if (m.GetScrollMax(TLeiste::Vertikal) != r.ScrollMaxV || m.GetScrollMax(TLeiste::Horizontal) != r.ScrollMaxH)
    return fehler("scroll range");
  return ::testing::AssertionSuccess();
}

TEST(EditorControlRandomKeys, ControlAgreesWithTheLiteralModelAfterEveryMessage) {
  TForm* form = new TForm(nullptr);
  form->SetBounds(0, 0, 400, 400);
  for (unsigned seed = 101; seed <= 104; ++seed) {
    auto* memo = new TNewColorMemo(form);
    memo->SetParent(form);
    TCanvas* c = memo->Canvas();
    // The model has no window, so it gets the client size, character widths, line height and
    // margin measured from this control. Its scroll positions can agree only while these figures
    // hold.
    const TReferenzFenster figuren{memo->ClientWidth(), memo->ClientHeight(), c->TextWidth("W"), c->TextWidth("H"),
                                   c->TextWidth("M"),   memo->LineHeight,    memo->Margin.Width};
    TReferenzMemo r(figuren);
    TMemoTreiber treiber(*memo);
    // The clipboard outlives the control of the previous seed, while a new model starts with an
    // empty one.
    Clipboard()->Clear();
    TZufallsTasten zufall(seed);
    const AnsiString anfang = zufall.LangerText();
    memo->Lines.SetText(anfang);
    r.SetText(anfang);
    for (int schritt = 0; schritt < 2500; ++schritt) {
      // Actions are drawn for the model's text length; since both texts were equal after the step
      // before, the same action suits the control.
      const TZufallsAktion a = zufall.Naechste(static_cast<std::int64_t>(r.Text().size()));
      switch (a.Art) {
        case TZufallsAktion::TArt::Tasten:
          for (const TTastenEreignis& t : a.Tasten) {
            treiber.Senden(t);
            r.Senden(t);
          }
          break;
        case TZufallsAktion::TArt::NeuerText:
          memo->Lines.SetText(a.Text);
          r.SetText(a.Text);
          break;
        case TZufallsAktion::TArt::CaretDraussen:
          // Caret and selection are written into the fields of both sides without a message, so it
          // is the next key that shows how each copes with them.
          memo->CaretX = r.CaretX = a.X;
          memo->CaretY = r.CaretY = a.Y;
          break;
        case TZufallsAktion::TArt::Auswahl:
          memo->SelStart = r.SelStart = a.SelStart;
          memo->SelLength = r.SelLength = a.SelLength;
          memo->SelBackward = r.SelBackward = a.SelBackward;
          break;
      }
      // Stops at the first difference, because later steps would start from unequal states. Seed
      // and step in the message are enough to repeat the case, as the sequence depends on the
      // seed.
      ASSERT_TRUE(Gleich(*memo, r)) << "seed " << seed << ", step " << schritt;
    }
    TObject::Free(memo);
  }
  TObject::Free(form);
}

}  // namespace
