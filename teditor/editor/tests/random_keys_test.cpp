// Long random key sequences through the text logic and through the plain
// literal model side by side: after every message both must agree on text,
// caret, selection, undo and redo lists, clipboard, bookmarks, scrolling and
// whether the key painted.

#include "MemoTestHilfen.h"
#include "ReferenzMemo.h"
#include "ZufallsTasten.h"

namespace {

// Feeds each random action to the editor core and to the reference model, then compares the two.
// Anwenden turns one action into the same key events or direct field writes on both sides, Gleich
// reports the first difference it finds, and the test repeats this pair for 4000 steps with each
// of eight seeds. Both sides keep their state from step to step, so they have to start from the
// same text, and no action may reach only one of them.
void Anwenden(const TZufallsAktion& a, TKernEditor& e, TReferenzMemo& r) {
  switch (a.Art) {
    case TZufallsAktion::TArt::Tasten:
      // One action can hold several events, and Gleich runs only after the last of them, so a
      // failing step number names an action, not a single key.
      for (const TTastenEreignis& t : a.Tasten) {
        e.Senden(t);
        r.Senden(t);
      }
      break;
    case TZufallsAktion::TArt::NeuerText:
      e.text.Lines.SetText(a.Text);
      r.SetText(a.Text);
      break;
    case TZufallsAktion::TArt::CaretDraussen:
      // The position goes straight into the fields without any range check here; the next key must
      // cope with it in the same way on both sides.
      e.text.CaretX = r.CaretX = a.X;
      e.text.CaretY = r.CaretY = a.Y;
      break;
    case TZufallsAktion::TArt::Auswahl:
      e.text.SelStart = r.SelStart = a.SelStart;
      e.text.SelLength = r.SelLength = a.SelLength;
      e.text.SelBackward = r.SelBackward = a.SelBackward;
      break;
  }
}

::testing::AssertionResult Gleich(TKernEditor& e, const TReferenzMemo& r) {
  const TMemoText& t = e.text;
  auto fehler = [](const char* was) { return ::testing::AssertionFailure() << was << " differs"; };
  if (t.Lines.Text() != r.Text()) return fehler("text") << ": " << t.Lines.Text().size() << " / " << r.Text().size();
  if (t.CaretX != r.CaretX || t.CaretY != r.CaretY)
    return fehler("caret") << ": " << t.CaretX << "," << t.CaretY << " / " << r.CaretX << "," << r.CaretY;
  // Without a selection its start and direction do not count: lengths 0 and 0 with starts 3 and 7
  // are equal.
  if (t.SelLength != r.SelLength || (t.SelLength > 0 && (t.SelStart != r.SelStart || t.SelBackward != r.SelBackward)))
    return fehler("selection") << ": " << t.SelStart << "+" << t.SelLength << " / " << r.SelStart << "+" << r.SelLength;
  // Only the sizes are compared at each step; the recorded texts follow once at the end of a seed.
  if (t.UndoList.size() != r.UndoList.size() || t.RedoList.size() != r.RedoList.size())
    return fehler("undo lists") << ": " << t.UndoList.size() << "/" << t.RedoList.size() << " against "
                                << r.UndoList.size() << "/" << r.RedoList.size();
  if (t.KeyIsDown != r.KeyIsDown) return fehler("KeyIsDown");
  if (e.fenster.zwischenablage != r.Zwischenablage) return fehler("clipboard");
  // The counters run on from the start of the seed, so one repaint too many or too few shows at
  // the very step that caused it.
  if (e.fenster.neuzeichnungen != r.Neuzeichnungen) return fehler("number of repaints");
  if (e.fenster.kibitz != r.KibitzAufrufe) return fehler("completion popups");
  for (int n = 0; n < 10; ++n)
    if (t.Margin.Bookmarks[static_cast<std::size_t>(n)] != r.Lesezeichen[static_cast<std::size_t>(n)])
      return fehler("bookmark");
  if (t.VScroll != r.VScroll || t.HScroll != r.HScroll) return fehler("scroll position");
  if (e.fenster.vert.max != r.ScrollMaxV || e.fenster.horz.max != r.ScrollMaxH) return fehler("scroll range");
  return ::testing::AssertionSuccess();
}

TEST(RandomKeys, TextLogicAgreesWithTheLiteralModelAfterEveryMessage) {
  const TReferenzFenster figuren{330, 280, 7, 7, 7, 15, 50};
  for (unsigned seed = 1; seed <= 8; ++seed) {
    TKernEditor e;
    TReferenzMemo r(figuren);
    // Start both from the same scroll range, as the first text sets it.
    TZufallsTasten zufall(seed);
    // Odd seeds start from LangerText, even ones from ZufallsText, four runs of each.
    const AnsiString anfang = seed % 2 ? zufall.LangerText() : zufall.ZufallsText();
    e.text.Lines.SetText(anfang);
    r.SetText(anfang);
    for (int schritt = 0; schritt < 4000; ++schritt) {
      const TZufallsAktion a = zufall.Naechste(static_cast<std::int64_t>(r.Text().size()));
      Anwenden(a, e, r);
      // ASSERT leaves the whole test, because after the first difference every later step would
      // differ too; the remaining seeds then do not run.
      ASSERT_TRUE(Gleich(e, r)) << "seed " << seed << ", step " << schritt;
      ASSERT_TRUE(e.text.Lines.Stand().Ausgewogen());
    }
    // The last Gleich has shown equal list sizes, so the model's index is also valid in the
    // editor's list.
    for (std::size_t i = 0; i < r.UndoList.size(); ++i) {
      EXPECT_EQ(e.text.UndoList[i].Text.Text(), r.UndoList[i].Text) << "seed " << seed << ", undo " << i;
      EXPECT_EQ(e.text.UndoList[i].CaretX, r.UndoList[i].CaretX);
      EXPECT_EQ(e.text.UndoList[i].CaretY, r.UndoList[i].CaretY);
    }
    for (std::size_t i = 0; i < r.RedoList.size(); ++i)
      EXPECT_EQ(e.text.RedoList[i].Text.Text(), r.RedoList[i].Text) << "seed " << seed << ", redo " << i;
  }
}

}  // namespace
