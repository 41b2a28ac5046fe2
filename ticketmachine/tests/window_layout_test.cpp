// The machine's window as designed: every component at its place and size,
// with its caption, and the settings the user relies on.

#include "FensterTestHilfen.h"

namespace {

TEST_F(FensterTest, FormHasItsDesignedPlaceCaptionAndFont) {
  // Bounds takes left, top, width and height, so the last two are the outer size. The client area
  // below is smaller by 8 and 27 pixels, which go to the borders and the title bar.
  EXPECT_EQ(Form1->BoundsRect(), Bounds(215, 110, 742, 227));
  EXPECT_EQ(Form1->ClientWidth(), 734);
  EXPECT_EQ(Form1->ClientHeight(), 200);
  EXPECT_EQ(Form1->Caption(), "Fahrkartenautomat");
  EXPECT_EQ(Form1->Color(), clBtnFace);
  EXPECT_EQ(Form1->Font()->Name(), "MS Sans Serif");
  // A negative height measures the characters without their internal leading; a positive one would
  // mean the whole cell.
  EXPECT_EQ(Form1->Font()->Height(), -11);
}

TEST_F(FensterTest, EveryComponentSitsAtItsDesignedPlaceWithItsCaption) {
  // One row per component. For the spin edits the caption is the text they show, hence "0" at the
  // start.
  struct Platz {
    const char* name;
    TRect bounds;  // width and height 0: the label sizes itself to its text
    AnsiString caption;
  };
  const Platz plaetze[] = {
      {"StringGrid1", Bounds(0, 0, 281, 200), ""},
      {"Label1", Bounds(296, 8, 0, 0), "Bestellte Karte:"},
      {"Label2", Bounds(408, 8, 0, 0), "0"},
      {"Label3", Bounds(296, 24, 0, 0), "Eingeworfener Preis:"},
      {"Label4", Bounds(408, 24, 0, 0), "0"},
      {"Label5", Bounds(296, 40, 427, 16), "!!!!Möglicherweise kein passendes Wechselgeld vorhanden!!!!"},
      {"SpinEdit3", Bounds(296, 56, 73, 22), "0"},
      {"Button3", Bounds(376, 56, 177, 25), "Karte bestellen"},
      {"Button5", Bounds(552, 56, 169, 25), "Stornieren"},
      {"SpinEdit1", Bounds(296, 80, 73, 22), "0"},
      {"Button2", Bounds(376, 80, 345, 25), "Münze Einwerfen"},
      {"SpinEdit2", Bounds(296, 104, 73, 22), "0"},
      {"Button4", Bounds(376, 104, 345, 25), "Schein einwerfen"},
      {"Button1", Bounds(296, 144, 417, 25), "UpdateAnzeige"},
      {"Button6", Bounds(296, 168, 417, 25), "Geld in den Automaten stecken (Initialisierung)"},
  };
  for (const Platz& p : plaetze) {
    SCOPED_TRACE(p.name);
    // The cast gives null both for a missing name and for a component that is no control, so the
    // assertion must come before the first use of c.
    auto* c = dynamic_cast<TControl*>(Form1->FindComponent(p.name));
    ASSERT_NE(c, nullptr);
    // Left and Top are relative to the parent, so the designed numbers only hold for controls
    // placed directly on the form.
    EXPECT_EQ(c->Parent(), Form1);
    EXPECT_TRUE(c->Visible());
    EXPECT_EQ(c->Left(), p.bounds.Left);
    EXPECT_EQ(c->Top(), p.bounds.Top);
    // Rows with width 0 have Right equal to Left and take the other branch. There a label starting
    // at 296 must end by 408, where the value labels begin, and one starting at 408 by the client
    // edge at 734.
    if (p.bounds.Right > p.bounds.Left) {
      EXPECT_EQ(c->Width(), p.bounds.Right - p.bounds.Left);
      EXPECT_EQ(c->Height(), p.bounds.Bottom - p.bounds.Top);
    } else {
      // A label's text must not run into its neighbour on the right.
      EXPECT_LE(c->Left() + c->Width(), p.bounds.Left < 400 ? 408 : 734);
    }
    EXPECT_EQ(c->Caption(), p.caption);
  }
}

TEST_F(FensterTest, GridWarningAndSpinEditsHaveTheirDesignedSettings) {
  TStringGrid* grid = Form1->StringGrid1;
  EXPECT_EQ(grid->Align(), alLeft);
  EXPECT_EQ(grid->ColCount(), 4);
  // One header row plus one row for each type from 1 to 100.
  EXPECT_EQ(grid->RowCount(), 101);
  EXPECT_EQ(grid->DefaultRowHeight(), 16);
  EXPECT_EQ(grid->FixedCols(), 1);
  EXPECT_EQ(grid->FixedRows(), 1);
  // All four columns are in view beside the vertical scroll bar.
  EXPECT_LE(grid->CellRect(3, 1).Right, grid->ClientWidth());
  // A cell out of view yields an empty rectangle, which would pass the check above with Right at
  // 0; this line rules that out.
  EXPECT_GT(grid->CellRect(3, 1).Right, grid->CellRect(3, 1).Left);

  TLabel* warnung = Form1->Label5;
  EXPECT_EQ(warnung->Font()->Name(), "MS Sans Serif");
  EXPECT_EQ(warnung->Font()->Height(), -13);
  EXPECT_EQ(warnung->Font()->Color(), clRed);
  EXPECT_EQ(warnung->Font()->Style(), TFontStyles{fsBold});
  // The whole warning fits into its designed box.
  warnung->Canvas()->Font()->Assign(*warnung->Font());
  // 427 by 16 is the size of Label5 in the table above. The canvas measures with its own font, so
  // the label's font has to be assigned first.
  EXPECT_LE(warnung->Canvas()->TextWidth(warnung->Caption()), 427);
  EXPECT_LE(warnung->Canvas()->TextHeight(warnung->Caption()), 16);

  for (TSpinEdit* spin : {Form1->SpinEdit1, Form1->SpinEdit2, Form1->SpinEdit3}) {
    EXPECT_EQ(spin->MinValue(), 0);
    // The range is wider than the valid types, so a type such as 150 still reaches the machine,
    // which answers with its own message.
    EXPECT_EQ(spin->MaxValue(), 200);
    EXPECT_EQ(spin->Value(), 0);
  }
}

}  // namespace
