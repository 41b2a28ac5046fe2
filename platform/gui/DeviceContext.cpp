/*
 * Emulates GDI-style device contexts on top of TCanvas and QImage. A context comes from GetDC,
 * which draws into a custom control's own image, or from CreateCompatibleDC, which draws into a
 * selected bitmap; ReleaseDC ends the first kind and DeleteDC the second. Drawing calls load the
 * context's selected objects and colours into its canvas just before they draw. Contexts only
 * point at pens, brushes, fonts and bitmaps, and a selection count on each object keeps
 * DeleteObject from freeing one still in use.
 */
#include "DeviceContext.h"

#include "ControlWidget.h"
#include "QtConvert.h"

#include <QImage>

#include <algorithm>
#include <memory>
#include <utility>

// Sizes below 1 are raised to 1, so the image is never null. It starts out black because QImage
// leaves new pixels uninitialised.
TGdiBitmap::TGdiBitmap(int width, int height, bool stock)
    : TGdiObject(Bitmap, stock),
      image(std::make_unique<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32)) {
  image->fill(qRgb(0, 0, 0));
}

TGdiBitmap::~TGdiBitmap() = default;

// The selected objects and colours here are the lasting state. The canvas's own pen, brush and
// font are scratch values, overwritten by the next drawing call that needs them.
struct TDeviceContext {
  TCanvas canvas;
  TWinControl* window = nullptr;  // null for a memory context
  TGdiPen* pen = nullptr;
  TGdiBrush* brush = nullptr;
  TGdiFont* font = nullptr;
  TGdiBitmap* bitmap = nullptr;  // memory contexts only
  COLORREF textColor = clBlack;
  COLORREF bkColor = clWhite;
  int bkMode = OPAQUE;
};

namespace {

// The objects every context starts with.
TGdiPen* StockPen() {
  static TGdiPen pen(PS_SOLID, 1, clBlack, true);
  return &pen;
}
TGdiBrush* StockBrush() {
  static TGdiBrush brush(clWhite, true);
  return &brush;
}
TGdiFont* StockFont() {
  static TGdiFont font(true);
  return &font;
}
TGdiBitmap* StockBitmap() {
  static TGdiBitmap bitmap(1, 1, true);
  return &bitmap;
}

// Moves one selection count from the old object to the new one. Reselecting the same object takes
// its count down and up again, leaving it unchanged.
template <class T>
T* Select(T*& slot, T* object) {
  T* old = slot;
  if (old) --old->selections;
  slot = object;
  ++object->selections;
  return old;
}

// Pen, brush and font are never null after this, since SelectObject refuses null; the drawing
// helpers rely on that and don't check.
void InitContext(TDeviceContext* dc) {
  Select(dc->pen, StockPen());
  Select(dc->brush, StockBrush());
  Select(dc->font, StockFont());
}

// Must run before the context is deleted, or its objects would keep a count and DeleteObject would
// refuse them for good.
void ReleaseSelections(TDeviceContext* dc) {
  for (TGdiObject* o : std::initializer_list<TGdiObject*>{dc->pen, dc->brush, dc->font, dc->bitmap})
    if (o) --o->selections;
}

// The canvas set up with the context's pen and brush.
TCanvas& ShapeCanvas(HDC dc) {
  TCanvas& c = dc->canvas;
  c.Pen()->SetColor(dc->pen->color);
  c.Pen()->SetWidth(dc->pen->width);
  // Any style other than PS_NULL, PS_DASH and PS_DOT is drawn solid.
  c.Pen()->SetStyle(dc->pen->style == PS_NULL   ? psClear
                    : dc->pen->style == PS_DASH ? psDash
                    : dc->pen->style == PS_DOT  ? psDot
                                                : psSolid);
  c.Brush()->SetColor(dc->brush->color);
  c.Brush()->SetStyle(bsSolid);
  return c;
}

// The canvas set up for text: font, text colour, background by mode.
TCanvas& TextCanvas(HDC dc) {
  TCanvas& c = dc->canvas;
  c.Font()->Assign(dc->font->font);
  // Set after Assign, so that the context's text colour wins over the one stored in the font.
  c.Font()->SetColor(dc->textColor);
  c.Brush()->SetColor(dc->bkColor);
  c.Brush()->SetStyle(dc->bkMode == OPAQUE ? bsSolid : bsClear);
  return c;
}

// The picture area a context may draw in, in picture coordinates.
TRect PictureClip(const TCanvas& c) {
  TRect r = c.ClipRect();
  // ClipRect is relative to the origin: with origin (10, 5), a clip of (0, 0, 50, 20) becomes (10,
  // 5, 60, 25).
  OffsetRect(r, c.Origin().x, c.Origin().y);
  return r;
}

}  // namespace

// Only a TCustomControl has a canvas to share here; any other control, or null, gives nullptr.
HDC GetDC(TWinControl* control) {
  auto* custom = dynamic_cast<TCustomControl*>(control);
  if (!custom) return nullptr;
  TCanvas* own = custom->Canvas();
  auto* dc = new TDeviceContext;
  dc->window = control;
  dc->canvas.Attach(own->Image());
  dc->canvas.SetViewport(own->Origin(), PictureClip(*own));
  // Drawing through the context then notifies the control just as drawing on its own canvas does.
  dc->canvas.OnDraw = own->OnDraw;
  InitContext(dc);
  return dc;
}

// Refuses memory contexts and contexts obtained for another control, returning 0 and leaving them
// alive.
int ReleaseDC(TWinControl* control, HDC dc) {
  if (!dc || !dc->window || dc->window != control) return 0;
  ReleaseSelections(dc);
  delete dc;
  return 1;
}

// Starts on the shared 1x1 stock bitmap, so a caller selects a bitmap of its own before drawing
// anything useful.
HDC CreateCompatibleDC(HDC) {
  auto* dc = new TDeviceContext;
  InitContext(dc);
  Select(dc->bitmap, StockBitmap());
  dc->canvas.Attach(dc->bitmap->image.get());
  return dc;
}

bool DeleteDC(HDC dc) {
  if (!dc || dc->window) return false;
  ReleaseSelections(dc);
  delete dc;
  return true;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  return new TGdiBitmap(width, height);
}

HPEN CreatePen(int style, int width, COLORREF color) { return new TGdiPen(style, width, color); }

HBRUSH CreateSolidBrush(COLORREF color) { return new TGdiBrush(color); }

HFONT CreateFontFrom(const TFont& font) {
  auto* f = new TGdiFont;
  f->font.Assign(font);
  return f;
}

// Returns the object that was selected before, or nullptr on refusal. Callers select that one back
// before deleting their own.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!dc || !object) return nullptr;
  switch (object->kind) {
    case TGdiObject::Pen: return Select(dc->pen, static_cast<TGdiPen*>(object));
    case TGdiObject::Brush: return Select(dc->brush, static_cast<TGdiBrush*>(object));
    case TGdiObject::Font: return Select(dc->font, static_cast<TGdiFont*>(object));
    case TGdiObject::Bitmap: {
      auto* bitmap = static_cast<TGdiBitmap*>(object);
      // A bitmap belongs to one memory context at a time.
      if (dc->window || (bitmap->selections > 0 && bitmap != dc->bitmap && !bitmap->stock)) return nullptr;
      HGDIOBJ old = Select(dc->bitmap, bitmap);
      // The canvas holds a plain pointer to the bitmap's image, so it must follow every change of
      // selection.
      dc->canvas.Attach(bitmap->image.get());
      return old;
    }
  }
  return nullptr;
}

bool DeleteObject(HGDIOBJ object) {
  if (!object) return false;
  // Stock objects are static and shared between contexts: report success but keep them.
  if (object->stock) return true;
  if (object->selections > 0) return false;
  delete object;
  return true;
}

// Returns the previous mode; 0 means a null context or an unknown mode, with nothing changed.
int SetBkMode(HDC dc, int mode) {
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->bkMode, mode);
}
int GetBkMode(HDC dc) { return dc ? dc->bkMode : 0; }

COLORREF SetBkColor(HDC dc, COLORREF color) { return dc ? std::exchange(dc->bkColor, color) : CLR_INVALID; }
COLORREF GetBkColor(HDC dc) { return dc ? dc->bkColor : CLR_INVALID; }
COLORREF SetTextColor(HDC dc, COLORREF color) { return dc ? std::exchange(dc->textColor, color) : CLR_INVALID; }
COLORREF GetTextColor(HDC dc) { return dc ? dc->textColor : CLR_INVALID; }

// The position lives in the canvas, where LineTo picks it up as its starting point.
bool MoveToEx(HDC dc, int x, int y, TPoint* previous) {
  if (!dc) return false;
  if (previous) *previous = dc->canvas.PenPos();
  dc->canvas.MoveTo(x, y);
  return true;
}

bool LineTo(HDC dc, int x, int y) {
  if (!dc) return false;
  ShapeCanvas(dc).LineTo(x, y);
  return true;
}

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
  if (!dc) return false;
  ShapeCanvas(dc).Rectangle(left, top, right, bottom);
  return true;
}

int FillRect(HDC dc, const TRect* rect, HBRUSH brush) {
  if (!dc || !rect || !brush) return 0;
  TCanvas& c = dc->canvas;
  // Changes only the canvas's brush, not the selected one; the next shape call loads the selected
  // brush again.
  c.Brush()->SetColor(brush->color);
  c.Brush()->SetStyle(bsSolid);
  c.FillRect(*rect);
  return 1;
}

bool TextOut(HDC dc, int x, int y, const AnsiString& text) {
  if (!dc) return false;
  TCanvas& c = TextCanvas(dc);
  // Text output leaves the current position where it was.
  const TPoint pos = c.PenPos();
  c.TextOut(x, y, text);
  c.SetPenPos(pos);
  return true;
}

int DrawText(HDC dc, const AnsiString& text, TRect* rect, unsigned format) {
  if (!dc || !rect) return 0;
  return TextCanvas(dc).DrawText(text, *rect, format);
}

// Copies pixels one to one, clipped to both contexts. A copy clipped away entirely still returns
// true. Rows are accessed as QRgb, so both images must have 32 bits per pixel.
bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            std::uint32_t rop) {
  if (!dest || !source || rop != SRCCOPY) return false;
  QImage* to = dest->canvas.Image();
  const QImage* from = source->canvas.Image();
  if (!to || !from) return false;
  const TPoint toOrigin = dest->canvas.Origin(), fromOrigin = source->canvas.Origin();
  const TRect toClip = PictureClip(dest->canvas);
  const TRect fromArea = PictureClip(source->canvas);
  // The columns that lie inside both clips are the same on every row.
  const int dx = x + toOrigin.x, sx = sourceX + fromOrigin.x;
  // With dx = -3, width 10 and a target clip from 0 to 5, colFrom is 3 and colTo is 8, so columns
  // 3 to 7 land on pixels 0 to 4, if the source area covers them.
  const int colFrom = std::max({0, toClip.Left - dx, fromArea.Left - sx});
  const int colTo = std::min({width, toClip.Right - dx, fromArea.Right - sx});
  for (int row = 0; row < height && colFrom < colTo; ++row) {
    const int ty = y + row + toOrigin.y, fy = sourceY + row + fromOrigin.y;
    if (ty < toClip.Top || ty >= toClip.Bottom || fy < fromArea.Top || fy >= fromArea.Bottom) continue;
    QRgb* line = reinterpret_cast<QRgb*>(to->scanLine(ty));
    const QRgb* src = reinterpret_cast<const QRgb*>(from->constScanLine(fy));
    // Forces the alpha byte to full, so copied pixels are opaque whatever the source held there.
    for (int col = colFrom; col < colTo; ++col) line[dx + col] = src[sx + col] | 0xFF000000u;
  }
  // The rows were written straight into the image, past the canvas, so its draw notification has
  // to be raised by hand.
  if (auto shown = dest->canvas.OnDraw) shown();
  return true;
}

COLORREF GetPixel(HDC dc, int x, int y) {
  if (!dc) return CLR_INVALID;
  const TColor c = dc->canvas.Pixel(x, y);
  return c == clNone ? CLR_INVALID : c;
}
