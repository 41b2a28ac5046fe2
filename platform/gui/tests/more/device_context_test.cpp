// Device contexts: the drawing state of a context, its shapes and text drawn
// with the canvas' pixel conventions, the "&" prefix, the background modes,
// and a memory picture copied into a framed control's client area.

#include "DeviceContext.h"
#include "QtInput.h"
#include "QtConvert.h"
#include "Forms.h"

#include <QImage>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A memory context with a picture of the given size filled with `fill`.
struct MemoryPicture {
  MemoryPicture(int w, int h, COLORREF fill) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, w, h);
    // The bitmap has to be selected before anything is drawn, because a memory context draws into
    // its selected bitmap. The object it replaces is kept for the destructor.
    oldBitmap = SelectObject(dc, bitmap);
    HBRUSH b = CreateSolidBrush(fill);
    const TRect all = Rect(0, 0, w, h);
    FillRect(dc, &all, b);
    // The brush was only passed to FillRect and never selected, so it can be deleted at once.
    DeleteObject(b);
  }
  ~MemoryPicture() {
    // The old bitmap goes back first, because an object that is still selected in a context cannot
    // be deleted.
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ oldBitmap;
};

// The same drawing done straight on a canvas, to compare pictures with.
struct Reference {
  Reference(int w, int h, COLORREF fill) : image(w, h, QImage::Format_RGB32) {
    // The canvas keeps drawing into this member, so a Reference has to stay where it was built and
    // is passed by reference.
    canvas.Attach(&image);
    canvas.Brush()->SetColor(fill);
    canvas.FillRect(Rect(0, 0, w, h));
  }
  // Declared before the canvas, so it is built earlier and destroyed later than the canvas that
  // draws into it.
  QImage image;
  TCanvas canvas;
};

// Walks the size of the reference image, so the context's picture must be at least as large. The
// ASSERT leaves this helper at the first differing pixel, but the calling test goes on.
void ExpectSamePicture(HDC dc, Reference& ref) {
  for (int y = 0; y < ref.image.height(); ++y)
    for (int x = 0; x < ref.image.width(); ++x)
      ASSERT_EQ(GetPixel(dc, x, y), ref.canvas.Pixel(x, y)) << x << "," << y;
}

// Right and Bottom are excluded, as in the other rectangles here; each comparison adds 1 or 0.
int CountColour(HDC dc, TRect r, COLORREF colour) {
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += GetPixel(dc, x, y) == colour;
  return n;
}

TEST(DeviceContext, ANewContextHasTheDefaultStateAndAnswersThePreviousObjects) {
  MemoryPicture pic(4, 4, clRed);
  EXPECT_EQ(GetBkMode(pic.dc), OPAQUE);
  EXPECT_EQ(GetBkColor(pic.dc), clWhite);
  EXPECT_EQ(GetTextColor(pic.dc), clBlack);
  // Each setter answers the value it replaces, so these three lines confirm the defaults a second
  // time.
  EXPECT_EQ(SetBkMode(pic.dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetBkColor(pic.dc, clAqua), clWhite);
  EXPECT_EQ(SetTextColor(pic.dc, clBlue), clBlack);
  EXPECT_EQ(GetBkMode(pic.dc), TRANSPARENT);
  EXPECT_EQ(SetBkMode(pic.dc, 7), 0) << "an unknown mode is refused";
  EXPECT_EQ(GetBkMode(pic.dc), TRANSPARENT);

  HPEN pen = CreatePen(PS_SOLID, 1, clGreen);
  HGDIOBJ oldPen = SelectObject(pic.dc, pen);
  ASSERT_NE(oldPen, nullptr);
  EXPECT_EQ(SelectObject(pic.dc, pen), pen) << "selecting again answers the same object";
  EXPECT_FALSE(DeleteObject(pen)) << "a selected object stays";
  // Answers the pen that was selected until now. Only after this does deleting it succeed.
  EXPECT_EQ(SelectObject(pic.dc, oldPen), pen);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(oldPen)) << "the system's objects ignore deleting";

  // A bitmap belongs to one memory context at a time.
  HDC other = CreateCompatibleDC(pic.dc);
  // The bitmap is still selected in pic.dc, so the second context refuses it with a null answer.
  EXPECT_EQ(SelectObject(other, pic.bitmap), nullptr);
  DeleteDC(other);
  EXPECT_EQ(GetPixel(pic.dc, 0, 0), clRed);
  // The picture is 4 pixels wide, so column 4 is the first one outside.
  EXPECT_EQ(GetPixel(pic.dc, 4, 0), CLR_INVALID);
}

TEST(DeviceContext, ShapesFollowTheCanvasConventions) {
  MemoryPicture pic(12, 10, clRed);
  Reference ref(12, 10, clRed);

  // The default pen and brush: black outline, white inside.
  Rectangle(pic.dc, 1, 1, 6, 5);
  ref.canvas.Pen()->SetColor(clBlack);
  ref.canvas.Brush()->SetColor(clWhite);
  ref.canvas.Rectangle(1, 1, 6, 5);
  EXPECT_EQ(GetPixel(pic.dc, 5, 4), clBlack) << "the outline's last pixels are x2-1, y2-1";
  EXPECT_EQ(GetPixel(pic.dc, 6, 5), clRed);
  EXPECT_EQ(GetPixel(pic.dc, 3, 3), clWhite);

  // A null pen fills one pixel less to the right and bottom.
  HPEN none = CreatePen(PS_NULL, 1, clBlack);
  HBRUSH blue = CreateSolidBrush(clBlue);
  HGDIOBJ oldPen = SelectObject(pic.dc, none);
  HGDIOBJ oldBrush = SelectObject(pic.dc, blue);
  Rectangle(pic.dc, 7, 1, 11, 5);
  ref.canvas.Pen()->SetStyle(psClear);
  ref.canvas.Brush()->SetColor(clBlue);
  ref.canvas.Rectangle(7, 1, 11, 5);
  // With the corners 7,1 and 11,5 the fill covers columns 7 to 9 and rows 1 to 3, so column 10
  // keeps the red ground.
  EXPECT_EQ(GetPixel(pic.dc, 9, 3), clBlue);
  EXPECT_EQ(GetPixel(pic.dc, 10, 3), clRed);

  // Lines leave the end pixel out; MoveToEx tells where the pen was.
  HPEN green = CreatePen(PS_SOLID, 0, clLime);
  // The answer, the null pen, is not needed: oldPen already holds the object to restore at the
  // end.
  SelectObject(pic.dc, green);
  TPoint before;
  MoveToEx(pic.dc, 0, 7, nullptr);
  LineTo(pic.dc, 5, 7);
  LineTo(pic.dc, 5, 9);
  MoveToEx(pic.dc, 8, 8, &before);
  // LineTo moves the pen to its end point even though that pixel is not painted.
  EXPECT_EQ(before, Point(5, 9));
  ref.canvas.Pen()->SetStyle(psSolid);
  ref.canvas.Pen()->SetColor(clLime);
  ref.canvas.MoveTo(0, 7);
  ref.canvas.LineTo(5, 7);
  ref.canvas.LineTo(5, 9);
  EXPECT_EQ(GetPixel(pic.dc, 4, 7), clLime);
  // The first line paints columns 0 to 4 of row 7, the second rows 7 and 8 of column 5, so its end
  // point stays red.
  EXPECT_EQ(GetPixel(pic.dc, 5, 9), clRed);

  // FillRect uses the brush it is given, not the selected one.
  HBRUSH yellow = CreateSolidBrush(clYellow);
  // Columns 0 to 2 of the last row. The blue brush is still selected here, so yellow pixels show
  // that the argument counts.
  const TRect r = Rect(0, 9, 3, 10);
  FillRect(pic.dc, &r, yellow);
  ref.canvas.Brush()->SetColor(clYellow);
  ref.canvas.FillRect(r);

  // Compares the sum of all the drawing steps above, so each step on the context needs its twin on
  // the reference canvas.
  ExpectSamePicture(pic.dc, ref);
  // The default objects go back first; otherwise the green pen and the blue brush would still be
  // selected and DeleteObject would refuse them.
  SelectObject(pic.dc, oldPen);
  SelectObject(pic.dc, oldBrush);
  for (HGDIOBJ o : {static_cast<HGDIOBJ>(none), static_cast<HGDIOBJ>(blue), static_cast<HGDIOBJ>(green),
                    static_cast<HGDIOBJ>(yellow)})
    EXPECT_TRUE(DeleteObject(o));
}

TEST(DeviceContext, TextInTheTextColourOpaqueOrTransparent) {
  TFont courier;
  courier.SetName("Courier New");
  courier.SetHeight(-12);
  courier.SetStyle({fsBold});
  courier.SetColor(clRed);  // the context's text colour counts, not this
  HFONT font = CreateFontFrom(courier);

  for (int mode : {OPAQUE, TRANSPARENT}) {
    SCOPED_TRACE(mode == OPAQUE ? "opaque" : "transparent");
    MemoryPicture pic(60, 20, clWhite);
    HGDIOBJ oldFont = SelectObject(pic.dc, font);
    SetTextColor(pic.dc, clBlue);
    SetBkColor(pic.dc, clAqua);
    SetBkMode(pic.dc, mode);
    TextOut(pic.dc, 2, 3, "Wq");

    Reference ref(60, 20, clWhite);
    ref.canvas.Font()->Assign(courier);
    // A canvas takes its text colour from the font, so the reference needs blue here where the
    // context has SetTextColor.
    ref.canvas.Font()->SetColor(clBlue);
    ref.canvas.Brush()->SetColor(clAqua);
    // The canvas has no background mode: a solid brush paints the text's background, a clear one
    // leaves it alone.
    ref.canvas.Brush()->SetStyle(mode == OPAQUE ? bsSolid : bsClear);
    ref.canvas.TextOut(2, 3, "Wq");
    ExpectSamePicture(pic.dc, ref);

    const int cellW = ref.canvas.TextWidth("Wq"), cellH = ref.canvas.TextHeight("Wq");
    const TRect cell = Bounds(2, 3, cellW, cellH);
    EXPECT_GT(CountColour(pic.dc, cell, clBlue), 10);
    if (mode == OPAQUE) {
      // Every pixel of the cell must be exactly one of the two colours, which also rules out
      // blended pixels at the edges of the letters.
      EXPECT_EQ(CountColour(pic.dc, cell, clAqua) + CountColour(pic.dc, cell, clBlue), cellW * cellH)
          << "the whole cell is background or text";
    } else {
      // Counts over the whole picture, so background colour outside the cell would show as well.
      EXPECT_EQ(CountColour(pic.dc, Rect(0, 0, 60, 20), clAqua), 0);
    }
    SelectObject(pic.dc, oldFont);
  }
  EXPECT_TRUE(DeleteObject(font));
}

TEST(DeviceContext, DrawTextUnderlinesTheCharacterAfterTheAmpersand) {
  TFont arial;
  arial.SetName("Arial");
  arial.SetHeight(-16);
  HFONT font = CreateFontFrom(arial);
  // Draws into a picture of its own, with the text starting at 4,2, and hands that picture back
  // with the font still selected. The rectangle as DrawText leaves it goes to out, which is how
  // the DT_CALCRECT calls below get their measurements.
  auto draw = [&](const AnsiString& text, unsigned format, TRect* out = nullptr) {
    auto pic = std::make_unique<MemoryPicture>(80, 48, clWhite);
    SelectObject(pic->dc, font);
    SetBkMode(pic->dc, TRANSPARENT);
    TRect r = Rect(4, 2, 80, 48);
    DrawText(pic->dc, text, &r, format);
    if (out) *out = r;
    return pic;
  };
  auto prefixed = draw("&Datei", DT_LEFT);
  auto plain = draw("Datei", DT_LEFT);
  Reference ref(80, 24, clWhite);
  ref.canvas.Font()->Assign(arial);
  ref.canvas.Font()->SetColor(clBlack);
  // The widths and heights to compare with come from a canvas that has the same font.
  const int dWidth = ref.canvas.TextWidth("D");
  const int height = ref.canvas.TextHeight("D");

  // The two pictures differ exactly in one row of black pixels under "D".
  int differ = 0, underlineRow = -1;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 80; ++x) {
      const COLORREF a = GetPixel(prefixed->dc, x, y), b = GetPixel(plain->dc, x, y);
      if (a == b) continue;
      ++differ;
      EXPECT_EQ(a, clBlack);
      EXPECT_GE(x, 4);
      EXPECT_LT(x, 4 + dWidth);
      // The scan goes row by row, so the first difference fixes the row and each later one must
      // lie in it.
      if (underlineRow < 0) underlineRow = y;
      EXPECT_EQ(y, underlineRow);
    }
  // A few stray pixels would not do: the line has to span more than half the width of "D".
  EXPECT_GT(differ, dWidth / 2);
  EXPECT_GT(underlineRow, 2);
  // The text cell covers rows 2 to 1 + height; this limit allows the underline one row below it at
  // most.
  EXPECT_LT(underlineRow, 2 + height + 1);

  // "&&" shows one ampersand; DT_NOPREFIX shows the text as it is.
  TRect calcDouble, calcOne, calcRaw;
  draw("A&&B", DT_LEFT | DT_CALCRECT, &calcDouble);
  draw("A&B", DT_LEFT | DT_NOPREFIX | DT_CALCRECT, &calcRaw);
  draw("AB", DT_LEFT | DT_CALCRECT, &calcOne);
  EXPECT_EQ(calcDouble, calcRaw);
  // The rectangle starts at 4,2, so subtracting that offset gives the plain width here and the
  // height two lines down.
  EXPECT_EQ(calcRaw.Right - 4, ref.canvas.TextWidth("A&B"));
  EXPECT_EQ(calcOne.Right - 4, ref.canvas.TextWidth("AB"));
  EXPECT_EQ(calcOne.Bottom - 2, height);

  // Several lines, each below the other.
  auto lines = draw("eins\r\nzwei", DT_LEFT);
  // The band from one to two text heights below the top holds only the second line; more than 10
  // black pixels show that "zwei" was drawn there.
  EXPECT_GT(CountColour(lines->dc, Rect(4, 2 + height, 80, 2 + 2 * height), clBlack), 10);
  // Three pictures still hold the font: prefixed, plain and lines. Those of the measuring calls
  // were temporaries and are already gone.
  EXPECT_FALSE(DeleteObject(font)) << "still selected in living contexts";
  prefixed.reset();
  plain.reset();
  lines.reset();
  EXPECT_TRUE(DeleteObject(font)) << "deleting a context lets go of its objects";
}

TEST(DeviceContext, APictureCopiedToTheWindowLandsInTheClientArea) {
  TForm* form = new TForm(nullptr);
  auto* control = new TFramedControl(form);
  control->SetParent(form);
  control->SetBounds(0, 0, 24, 24);
  control->SetColor(clWhite);
  control->Repaint();
  // 24 pixels outside and 20 inside leave a frame of 2 pixels on each side.
  ASSERT_EQ(control->ClientWidth(), 20);
  ASSERT_EQ(control->ClientHeight(), 20);
  // Image() counts from the corner of the whole control, frame included, while the canvas' Pixel
  // counts from the client area. Position 0,0 is therefore a frame pixel here and a client pixel
  // below.
  const QRgb frameBefore = control->Canvas()->Image()->pixel(0, 0);
  // A colour that nothing below uses, so the last check can tell whether the window's context
  // touched the canvas' pen.
  control->Canvas()->Pen()->SetColor(clPurple);

  MemoryPicture pic(40, 40, clGreen);
  HBRUSH red = CreateSolidBrush(clRed);
  const TRect mark = Rect(3, 4, 5, 6);
  FillRect(pic.dc, &mark, red);
  DeleteObject(red);

  HDC window = GetDC(control);
  ASSERT_NE(window, nullptr);
  HPEN pen = CreatePen(PS_SOLID, 1, clBlue);
  HGDIOBJ old = SelectObject(window, pen);
  // Larger than the client area: the frame stays as it was.
  ASSERT_TRUE(BitBlt(window, 0, 0, 40, 40, pic.dc, 0, 0, SRCCOPY));
  MoveToEx(window, 0, 19, nullptr);
  // Paints columns 0 to 19, the full width of the last client row, because the end pixel is left
  // out.
  LineTo(window, 20, 19);
  SelectObject(window, old);
  // The refused release leaves the context in use, so the next line can still release it properly.
  EXPECT_EQ(ReleaseDC(form, window), 0) << "released by its own control only";
  EXPECT_EQ(ReleaseDC(control, window), 1);
  DeleteObject(pen);

  TCanvas* canvas = control->Canvas();
  EXPECT_EQ(canvas->Pixel(0, 0), clGreen);
  EXPECT_EQ(canvas->Pixel(3, 4), clRed);
  EXPECT_EQ(canvas->Pixel(4, 5), clRed);
  // The mark covers columns 3 and 4 and rows 4 and 5, so column 5 is already green again. The
  // client area thus received the picture unshifted.
  EXPECT_EQ(canvas->Pixel(5, 5), clGreen);
  EXPECT_EQ(canvas->Pixel(10, 19), clBlue);
  EXPECT_EQ(canvas->Image()->pixel(0, 0), frameBefore) << "the frame is not client area";
  // Client columns lie at 2 to 21 of the image, so 23 is in the right frame, which a copy 40
  // pixels wide would have reached without clipping.
  EXPECT_NE(FromQRgb(canvas->Image()->pixel(23, 10)), clGreen);
  EXPECT_EQ(canvas->Pen()->Color(), clPurple) << "the context has its own drawing state";

  // The new context is stored in window within the call, so that the next line can release it.
  EXPECT_FALSE(BitBlt(window = GetDC(control), 0, 0, 1, 1, pic.dc, 0, 0, 0x00550009)) << "only SRCCOPY";
  ReleaseDC(control, window);

  auto* plain = new TWinControl(form);
  EXPECT_EQ(GetDC(plain), nullptr) << "only a control that paints itself has a picture";
  TObject::Free(form);
}

TEST(DeviceContext, CopiesBetweenPicturesCutAtBothEdges) {
  // Every pixel of the source differs, so a copy from the wrong place shows.
  MemoryPicture from(12, 9, clBlack);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x) {
      // The colour encodes the position: red is at most 11 * 20 = 220 and green 8 * 25 = 200, so
      // no part overflows. The constant 7 keeps even pixel 0,0 apart from black.
      HBRUSH b = CreateSolidBrush(RGB(x * 20, y * 25, 7));
      const TRect p = Rect(x, y, x + 1, y + 1);
      FillRect(from.dc, &p, b);
      DeleteObject(b);
    }
  struct Fall {
    const char* name;
    int x, y, w, h, sx, sy;
  };
  const Fall faelle[] = {
      {"whole", 0, 0, 12, 9, 0, 0},
      {"shifted target", 3, 2, 12, 9, 0, 0},
      {"source offset", 0, 0, 12, 9, 4, 3},
      {"negative target", -5, -2, 12, 9, 0, 0},
      {"negative source", 1, 1, 6, 6, -3, -2},
      {"beyond both", 8, 6, 30, 30, 9, 7},
      {"empty", 2, 2, 0, 5, 0, 0},
  };
  for (const Fall& f : faelle) {
    // The target is smaller than the source in both directions, so even the "whole" case is cut at
    // the right and the bottom.
    MemoryPicture to(10, 8, clWhite);
    // BitBlt also answers true when part of the copy, or all of it, falls outside the pictures.
    ASSERT_TRUE(BitBlt(to.dc, f.x, f.y, f.w, f.h, from.dc, f.sx, f.sy, SRCCOPY)) << f.name;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        // The literal rule: a pixel is copied when it lies in the copied
        // rectangle and its source lies inside the source picture.
        const int col = x - f.x, row = y - f.y;
        // In "negative source" the target pixel 4,3 has column 3 and row 2 of the copy, so it
        // shows source pixel 0,0. Pixel 3,3 would need source column -1 and stays white.
        const int qx = f.sx + col, qy = f.sy + row;
        const bool copied = col >= 0 && col < f.w && row >= 0 && row < f.h && qx >= 0 && qx < 12 && qy >= 0 && qy < 9;
        const COLORREF expected = copied ? RGB(qx * 20, qy * 25, 7) : static_cast<COLORREF>(clWhite);
        ASSERT_EQ(GetPixel(to.dc, x, y), expected) << f.name << " at " << x << "," << y;
      }
  }
}

}  // namespace
