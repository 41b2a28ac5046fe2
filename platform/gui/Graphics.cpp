/*
 * Draws shapes and text into an attached QImage. Thin lines, rectangles and most fills are
 * computed here and written straight into the picture's rows by Plot and Span, which clip to
 * ClipRect; wide curved or slanted outlines, polygon fills and ordinary text go through a
 * short-lived QPainter set up with the same origin and clipping. Callers use logical coordinates,
 * and the origin is added only when a pixel is addressed. A picture is attached first and its
 * viewport set afterwards, because attaching resets the viewport. The public drawing calls report
 * through Drawn once they have painted.
 */
#include "Graphics.h"

#include "FontEngine.h"
#include "QtConvert.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <vector>

// ---------------------------------------------------------------------------
// Canvas

namespace {

// The 8 x 8 forward-diagonal hatch as a Qt texture: one pixel per row in the
// colour, the rest transparent.
QBrush HatchBrush(QRgb rgb) {
  // The diagonal sets the pixels where x equals y, which, repeated every 8 pixels, is the same
  // pattern Span draws for hatched fills.
  QImage tile(8, 8, QImage::Format_ARGB32);
  tile.fill(Qt::transparent);
  for (int i = 0; i < 8; ++i) tile.setPixel(i, i, rgb);
  return QBrush(tile);
}

}  // namespace

// A QPainter on the attached picture, with the canvas' origin and clipping.
struct TCanvas::Painter {
  explicit Painter(TCanvas& c) : p(c.image_) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    // The clip is in picture coordinates, so it has to be set before the translation; after it,
    // the origin would be added a second time.
    if (c.hasViewport_) p.setClipRect(ToQRect(c.clip_));
    p.translate(c.origin_.x, c.origin_.y);
    p.setBrushOrigin(0, 0);
  }
  // Runs after the translation, hence the logical coordinates. Intersecting can only narrow the
  // viewport's clip, so text cannot escape it.
  void ClipTo(const TRect& logical) { p.setClipRect(ToQRect(logical), Qt::IntersectClip); }
  QPainter p;
};

TCanvas::TCanvas() = default;
TCanvas::~TCanvas() = default;

// Without a viewport the whole picture is drawable from origin (0, 0). The old clip_ stays behind
// but is ignored while hasViewport_ is false.
void TCanvas::Attach(QImage* image) {
  image_ = image;
  hasViewport_ = false;
  origin_ = TPoint{};
}

// Both arguments are in picture coordinates; drawing calls then count from the origin.
void TCanvas::SetViewport(TPoint origin, const TRect& clip) {
  origin_ = origin;
  clip_ = clip;
  hasViewport_ = true;
}

// Intersects picture and viewport, then converts to logical coordinates: a 200 x 100 picture with
// origin (10, 20) and clip (10, 20, 60, 50) gives (0, 0, 50, 30). If the two do not overlap the
// result is empty or reversed, and the range tests in Plot and Span then reject every pixel.
TRect TCanvas::ClipRect() const {
  if (!image_) return TRect{};
  TRect r = Rect(0, 0, image_->width(), image_->height());
  if (hasViewport_) {
    r.Left = std::max(r.Left, clip_.Left);
    r.Top = std::max(r.Top, clip_.Top);
    r.Right = std::min(r.Right, clip_.Right);
    r.Bottom = std::min(r.Bottom, clip_.Bottom);
  }
  OffsetRect(r, -origin_.x, -origin_.y);
  return r;
}

bool TCanvas::PenVisible() const { return pen_.Style() != psClear; }
bool TCanvas::BrushVisible() const { return brush_.Style() != bsClear; }

void TCanvas::Drawn() {
  // Calls a copy, so a handler may replace or clear OnDraw while it is running.
  if (auto handler = OnDraw) handler();
}

void TCanvas::Plot(int x, int y, unsigned rgb) {
  if (!image_) return;
  const TRect c = ClipRect();
  if (x < c.Left || x >= c.Right || y < c.Top || y >= c.Bottom) return;
  // The row is addressed as QRgb, so the picture must hold 32 bits per pixel.
  auto* line = reinterpret_cast<QRgb*>(image_->scanLine(y + origin_.y));
  line[x + origin_.x] = rgb;
}

// Both x1 and x2 are drawn, unlike the exclusive right edges of rectangles, so callers pass Right
// - 1. A reversed range draws nothing. With hatching, the first pixel is found by masking: for x1
// = 3 and y = 1, (1 - 3) & 7 is 6, so it starts at x = 9.
void TCanvas::Span(int x1, int x2, int y, unsigned rgb, bool hatch) {
  if (!image_) return;
  const TRect c = ClipRect();
  if (y < c.Top || y >= c.Bottom) return;
  x1 = std::max(x1, c.Left);
  x2 = std::min(x2, c.Right - 1);
  if (x1 > x2) return;
  // Adding the origin to the row pointer lets the code below index it with logical x values.
  QRgb* line = reinterpret_cast<QRgb*>(image_->scanLine(y + origin_.y)) + origin_.x;
  // Whole rows of big boards go through here: fill in one go, and step from
  // hatch pixel to hatch pixel.
  if (!hatch) {
    std::fill(line + x1, line + x2 + 1, static_cast<QRgb>(rgb));
    return;
  }
  // The hatch pixels are those with x - y divisible by 8.
  for (int x = x1 + ((y - x1) & 7); x <= x2; x += 8) line[x] = rgb;
}

// Steps along the longer axis and lets an error term decide when the other axis follows: (0, 0) to
// (4, 2) plots (0, 0), (1, 0), (2, 1) and (3, 1), and (4, 2) only with includeEnd. A line of no
// length plots nothing without includeEnd. The pen's visibility is not tested here; callers check
// PenVisible first.
void TCanvas::Line(int x1, int y1, int x2, int y2, bool includeEnd) {
  const unsigned rgb = ToQRgb(pen_.Color());
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int x = x1, y = y1;
  const int steps = std::max(dx, dy);
  int err = (dx > dy ? dx : -dy) / 2;
  for (int i = 0; i < steps || (includeEnd && i == steps); ++i) {
    bool on = true;
    // The pattern counts steps from the start of this line, so it begins anew with each segment:
    // dots alternate, dashes are six pixels on and two off.
    if (pen_.Style() == psDot) on = (i % 2) == 0;
    if (pen_.Style() == psDash) on = (i % 8) < 6;
    if (on) Plot(x, y, rgb);
    if (i == steps) break;
    // Both tests must see the error from before this step, so it is saved before either branch
    // changes it.
    const int e = err;
    if (e > -dx) {
      err -= dy;
      x += sx;
    }
    if (e < dy) {
      err += dx;
      y += sy;
    }
  }
}

namespace {
// Styles other than dot and dash come out solid, even psClear, so callers test PenVisible before
// asking for this pen.
QPen WidePen(const TPen& pen) {
  QPen q(ToQColor(pen.Color()));
  q.setWidth(pen.Width());
  q.setCapStyle(Qt::RoundCap);
  q.setJoinStyle(Qt::RoundJoin);
  if (pen.Style() == psDot) q.setStyle(Qt::DotLine);
  if (pen.Style() == psDash) q.setStyle(Qt::DashLine);
  return q;
}
}  // namespace

void TCanvas::MoveTo(int x, int y) { penPos_ = Point(x, y); }

// A thin line leaves out its end pixel, which the next LineTo then draws as its start. The pen
// position moves even when nothing can be drawn.
void TCanvas::LineTo(int x, int y) {
  if (PenVisible() && image_) {
    if (pen_.Width() <= 1) {
      Line(penPos_.x, penPos_.y, x, y, false);
    } else {
      Painter painter(*this);
      painter.p.setPen(WidePen(pen_));
      painter.p.drawLine(penPos_.x, penPos_.y, x, y);
    }
  }
  penPos_ = Point(x, y);
  Drawn();
}

// The right and bottom edges are exclusive, and swapped corners are put in order first. A box
// without width or height draws nothing.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 == x1 || y2 == y1 || !image_) return;
  const unsigned fill = ToQRgb(brush_.Color());
  const bool hatch = brush_.Style() == bsFDiagonal;
  if (!PenVisible()) {
    // Without an outline the fill ends one pixel earlier at the right and bottom: Rectangle(0, 0,
    // 10, 10) fills 0 to 8 both ways.
    if (BrushVisible())
      for (int y = y1; y < y2 - 1; ++y) Span(x1, x2 - 2, y, fill, hatch);
    Drawn();
    return;
  }
  const int w = std::max(1, pen_.Width());
  if (BrushVisible()) {
    // Under a one-pixel pen the fill stays inside the outline, so the gaps of a dotted or dashed
    // one show what was there before. A wider pen is painted over the edge of a full fill.
    const int inset = w == 1 ? 1 : 0;
    for (int y = y1 + inset; y < y2 - inset; ++y) Span(x1 + inset, x2 - 1 - inset, y, fill, hatch);
  }
  if (w == 1 && pen_.Style() == psSolid) {
    const unsigned rgb = ToQRgb(pen_.Color());
    Span(x1, x2 - 1, y1, rgb, false);
    Span(x1, x2 - 1, y2 - 1, rgb, false);
    for (int y = y1; y < y2; ++y) {
      Plot(x1, y, rgb);
      Plot(x2 - 1, y, rgb);
    }
  } else if (w == 1) {
    // The sides run round the box, each leaving its end pixel to the next, so a corner is plotted
    // once.
    Line(x1, y1, x2 - 1, y1, false);
    Line(x2 - 1, y1, x2 - 1, y2 - 1, false);
    Line(x2 - 1, y2 - 1, x1, y2 - 1, false);
    Line(x1, y2 - 1, x1, y1, false);
  } else {
    // A wide pen thickens the one-pixel outline around its pixels.
    const unsigned rgb = ToQRgb(pen_.Color());
    // Offsets of the thick line around the outline pixel: width 3 covers -1 to 1, width 4 covers
    // -2 to 1, so an even width puts its extra pixel to the left and above.
    const int lo = -(w / 2), hi = lo + w - 1;
    for (int y = y1 + lo; y <= y2 - 1 + hi; ++y) {
      // Rows in the top or bottom bar are painted across the full width; rows between them get
      // only the two side bars.
      const bool band = y <= y1 + hi || y >= y2 - 1 + lo;
      if (band) {
        Span(x1 + lo, x2 - 1 + hi, y, rgb, false);
      } else {
        Span(x1 + lo, x1 + hi, y, rgb, false);
        Span(x2 - 1 + lo, x2 - 1 + hi, y, rgb, false);
      }
    }
  }
  Drawn();
}

// Uses the brush alone, with no outline. The corners are not put in order, so a reversed rectangle
// fills nothing.
void TCanvas::FillRect(const TRect& r) {
  if (BrushVisible() && image_) {
    const unsigned fill = ToQRgb(brush_.Color());
    const bool hatch = brush_.Style() == bsFDiagonal;
    for (int y = r.Top; y < r.Bottom; ++y) Span(r.Left, r.Right - 1, y, fill, hatch);
  }
  Drawn();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int W = x2 - x1, H = y2 - y1;
  if (W == 0 || H == 0 || !image_) return;

  // The pixels of each row whose centres lie inside the ellipse that touches
  // the box's outer edges.
  const double a = W / 2.0, b = H / 2.0, cx = x1 + a, cy = y1 + b;
  // First and last pixel of each row, both inclusive. A 4 x 4 box at (0, 0) gives 1 to 2, 0 to 3,
  // 0 to 3 and 1 to 2. They are computed for all rows first because the outline looks at the rows
  // above and below.
  std::vector<int> lo(static_cast<std::size_t>(H)), hi(static_cast<std::size_t>(H));
  for (int row = 0; row < H; ++row) {
    const double dy = (y1 + row + 0.5) - cy;
    const double t = std::max(0.0, 1.0 - (dy / b) * (dy / b));
    const double half = a * std::sqrt(t);
    int l = static_cast<int>(std::ceil(cx - half - 0.5));
    int h = static_cast<int>(std::floor(cx + half - 0.5));
    // In a narrow tip no pixel centre may lie inside. The middle is used instead, two pixels for
    // an even width and one for an odd width, so no row is left empty.
    if (l > h) {
      l = static_cast<int>(std::floor(cx - 0.5));
      h = static_cast<int>(std::ceil(cx - 0.5));
    }
    lo[static_cast<std::size_t>(row)] = std::max(l, x1);
    hi[static_cast<std::size_t>(row)] = std::min(h, x2 - 1);
  }

  const unsigned fill = ToQRgb(brush_.Color());
  const bool hatch = brush_.Style() == bsFDiagonal;
  const bool thinPen = PenVisible() && pen_.Width() <= 1;
  const unsigned rgb = ToQRgb(pen_.Color());
  for (int row = 0; row < H; ++row) {
    const std::size_t i = static_cast<std::size_t>(row);
    const int y = y1 + row;
    // No pen and a wide pen both fill the complete row; the wide outline is laid over it after the
    // loop.
    if (!thinPen) {
      if (BrushVisible()) Span(lo[i], hi[i], y, fill, hatch);
      continue;
    }
    // The outline runs along each row's ends far enough to meet the rows
    // above and below, so that it stays connected.
    int leftEnd = hi[i], rightStart = lo[i];
    // The first and last rows keep the starting values and become outline from end to end. In
    // between, if this row starts at 1 and a neighbour at 4, the left part runs from 1 to 3 and
    // touches the neighbour diagonally.
    if (row > 0 && row < H - 1) {
      leftEnd = std::max(lo[i], std::max(lo[i - 1], lo[i + 1]) - 1);
      rightStart = std::min(hi[i], std::min(hi[i - 1], hi[i + 1]) + 1);
    }
    if (BrushVisible() && leftEnd + 1 <= rightStart - 1) Span(leftEnd + 1, rightStart - 1, y, fill, hatch);
    Span(lo[i], leftEnd, y, rgb, false);
    Span(rightStart, hi[i], y, rgb, false);
  }
  if (PenVisible() && pen_.Width() > 1) {
    Painter painter(*this);
    painter.p.setPen(WidePen(pen_));
    painter.p.setBrush(Qt::NoBrush);
    // The half-pixel offset runs the wide pen through the centres of the box's outermost pixels.
    painter.p.drawEllipse(QRectF(x1 + 0.5, y1 + 0.5, W - 1, H - 1));
  }
  Drawn();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  if (points.size() < 2 || !image_) return;
  QPolygon poly;
  for (const TPoint& p : points) poly << QPoint(p.x, p.y);
  // The fill comes first so that the outline lies on top. Its painter ends with this block, before
  // the outline starts another painter or writes to the picture directly. With the odd-even rule,
  // areas a self-crossing outline encloses twice stay empty.
  if (BrushVisible()) {
    Painter painter(*this);
    painter.p.setPen(Qt::NoPen);
    const QRgb rgb = ToQRgb(brush_.Color());
    painter.p.setBrush(brush_.Style() == bsFDiagonal ? HatchBrush(rgb) : QBrush(QColor::fromRgb(rgb)));
    painter.p.drawPolygon(poly, Qt::OddEvenFill);
  }
  if (PenVisible()) {
    if (pen_.Width() <= 1) {
      for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint& a = points[i];
        // The modulo joins the last point to the first and closes the figure.
        const TPoint& b = points[(i + 1) % points.size()];
        Line(a.x, a.y, b.x, b.y, false);
      }
    } else {
      Painter painter(*this);
      painter.p.setPen(WidePen(pen_));
      painter.p.setBrush(Qt::NoBrush);
      painter.p.drawPolygon(poly);
    }
  }
  Drawn();
}

// Draws an open line without a fill and leaves the pen position alone. With a thin pen the last
// point itself is not drawn.
void TCanvas::Polyline(std::span<const TPoint> points) {
  if (points.size() < 2 || !image_ || !PenVisible()) return;
  if (pen_.Width() <= 1) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      Line(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, false);
  } else {
    QPolygon poly;
    for (const TPoint& p : points) poly << QPoint(p.x, p.y);
    Painter painter(*this);
    painter.p.setPen(WidePen(pen_));
    painter.p.drawPolyline(poly);
  }
  Drawn();
}

// Inverts every second pixel of the border, so drawing the same rectangle again restores the
// picture. The mask leaves the alpha byte unchanged.
void TCanvas::DrawFocusRect(const TRect& r) {
  if (!image_ || r.Right <= r.Left || r.Bottom <= r.Top) return;
  const TRect c = ClipRect();
  auto invert = [&](int x, int y) {
    if (((x + y) & 1) != 0) return;
    if (x < c.Left || x >= c.Right || y < c.Top || y >= c.Bottom) return;
    auto* line = reinterpret_cast<QRgb*>(image_->scanLine(y + origin_.y));
    line[x + origin_.x] ^= 0x00FFFFFFu;
  };
  for (int x = r.Left; x < r.Right; ++x) {
    invert(x, r.Top);
    // In a rectangle one row high, top and bottom are the same pixels; inverting them twice would
    // undo them. The side loop skips the corners and guards a single column for the same reason.
    if (r.Bottom - 1 != r.Top) invert(x, r.Bottom - 1);
  }
  for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
    invert(r.Left, y);
    if (r.Right - 1 != r.Left) invert(r.Right - 1, y);
  }
  Drawn();
}

// --- text -------------------------------------------------------------------

int TCanvas::TextWidth(const AnsiString& text) {
  // Symbol fonts add up the same advances that DrawTextLine steps by, so measured and drawn widths
  // agree.
  const ResolvedFont& f = ResolveFont(font_);
  if (f.symbol != SymbolFace::None) {
    int w = 0;
    for (unsigned char c : text) w += SymbolAdvance(f, c);
    return w;
  }
  return f.metrics.horizontalAdvance(ToQString(text));
}

// The height of one line depends on the font only, so empty text has it too.
int TCanvas::TextHeight(const AnsiString&) { return ResolveFont(font_).height; }

TSize TCanvas::TextExtent(const AnsiString& text) { return TSize{TextWidth(text), TextHeight(text)}; }

namespace {

// One of the symbol glyphs the programs use, drawn into the cell at (x, y).
void DrawSymbolGlyph(TCanvas& canvas, const ResolvedFont& f, int x, int y, unsigned char c,
                     const std::function<void(int, int, int)>& span) {
  // For an em of 16 the base is 9 and the depth 5. Each step away from the base loses a pixel at
  // both ends, which brings 9 down to 1.
  if (f.symbol == SymbolFace::Marlett && c >= '3' && c <= '6') {
    // Arrow triangles: a base of about half the cell, odd so the tip is one pixel.
    const int base = std::max(3, (f.em / 2) | 1);
    const int depth = (base + 1) / 2;
    const bool vertical = c == '5' || c == '6';
    const int left = x + (f.em - (vertical ? base : depth)) / 2;
    const int top = y + (f.em - (vertical ? depth : base)) / 2;
    for (int i = 0; i < depth; ++i) {
      // '6' and '4' start at the base and narrow, so they point down and right; '5' and '3' start
      // at the tip and point up and left.
      const int shrink = (c == '6' || c == '4') ? i : depth - 1 - i;
      if (vertical) {
        span(left + shrink, left + base - 1 - shrink, top + i);
      } else {
        for (int k = top + shrink; k <= top + base - 1 - shrink; ++k) span(left + i, left + i, k);
      }
    }
    return;
  }
  if (f.symbol == SymbolFace::Wingdings && c == 'l') {
    const int d = std::max(2, static_cast<int>(std::lround(f.em * 0.55)));
    const int advance = SymbolAdvance(f, c);
    const int left = x + (advance - d) / 2;
    const int top = y + (f.height - d) / 2;
    // Ellipse paints with the canvas' own pen and brush, so these are switched to the font's
    // colour and put back afterwards.
    TBrush* brush = canvas.Brush();
    TPen* pen = canvas.Pen();
    const TColor oldBrush = brush->Color(), oldPen = pen->Color();
    const TBrushStyle oldStyle = brush->Style();
    const TPenStyle oldPenStyle = pen->Style();
    const int oldWidth = pen->Width();
    brush->SetColor(canvas.Font()->Color());
    brush->SetStyle(bsSolid);
    pen->SetColor(canvas.Font()->Color());
    pen->SetStyle(psSolid);
    pen->SetWidth(1);
    canvas.Ellipse(left, top, left + d, top + d);
    brush->SetColor(oldBrush);
    brush->SetStyle(oldStyle);
    pen->SetColor(oldPen);
    pen->SetStyle(oldPenStyle);
    pen->SetWidth(oldWidth);
  }
}

}  // namespace

// Here y is the top of the line, and the font's ascent is added to reach the baseline.
// underlineIndex counts characters of this text, with -1 for none; a null clip leaves only the
// viewport's limits.
void TCanvas::DrawTextLine(int x, int y, const AnsiString& text, int underlineIndex, const TRect* clip) {
  if (!image_ || text.empty()) return;
  const ResolvedFont& f = ResolveFont(font_);
  const unsigned rgb = ToQRgb(font_.Color());
  if (f.symbol != SymbolFace::None) {
    const TRect c = clip ? *clip : ClipRect();
    auto span = [&](int a, int b, int row) {
      if (row < c.Top || row >= c.Bottom) return;
      Span(std::max(a, c.Left), std::min(b, c.Right - 1), row, rgb, false);
    };
    int cx = x;
    for (unsigned char ch : text) {
      DrawSymbolGlyph(*this, f, cx, y, ch, span);
      cx += SymbolAdvance(f, ch);
    }
    return;
  }
  Painter painter(*this);
  if (clip) painter.ClipTo(*clip);
  painter.p.setFont(f.font);
  painter.p.setPen(QColor::fromRgb(rgb));
  painter.p.drawText(QPoint(x, y + f.ascent), ToQString(text));
  if (underlineIndex >= 0 && underlineIndex < static_cast<int>(text.size())) {
    const int ux = x + f.metrics.horizontalAdvance(ToQString(text.substr(0, static_cast<std::size_t>(underlineIndex))));
    const int uw = f.metrics.horizontalAdvance(ToQString(text.substr(static_cast<std::size_t>(underlineIndex), 1)));
    const int uy = y + f.ascent + 1;
    // The painter has to finish with the picture before Span writes into its rows directly.
    painter.p.end();
    Span(ux, ux + uw - 1, uy, rgb, false);
  }
}

// Only a solid brush paints a background, and only behind the text. The pen position moves to the
// end of the text, so a following LineTo starts there.
void TCanvas::TextOut(int x, int y, const AnsiString& text) {
  const int w = TextWidth(text);
  if (brush_.Style() == bsSolid && image_) {
    const unsigned fill = ToQRgb(brush_.Color());
    const int h = TextHeight(text);
    for (int row = y; row < y + h; ++row) Span(x, x + w - 1, row, fill, false);
  }
  DrawTextLine(x, y, text, -1, nullptr);
  penPos_ = Point(x + w, y);
  Drawn();
}

// Unlike TextOut, this fills the whole rectangle, cuts the text off at its edges and does not move
// the pen position.
void TCanvas::TextRect(const TRect& r, int x, int y, const AnsiString& text) {
  if (brush_.Style() == bsSolid && image_) {
    const unsigned fill = ToQRgb(brush_.Color());
    for (int row = r.Top; row < r.Bottom; ++row) Span(r.Left, r.Right - 1, row, fill, false);
  }
  DrawTextLine(x, y, text, -1, &r);
  Drawn();
}

namespace {
// A slice of the text as shown, after the prefixes are removed, kept as offsets so that the
// underline's position can be matched to its line.
struct TextLine {
  std::size_t start;
  std::size_t length;
};
}  // namespace

// Works in stages: remove prefixes, split into paragraphs, break into lines, then measure or
// paint. Returns the height of all lines.
int TCanvas::DrawText(const AnsiString& text, TRect& r, unsigned format) {
  // Ampersand prefixes: "&&" is one ampersand, "&x" underlines x.
  AnsiString shown;
  int underline = -1;
  if (format & DT_NOPREFIX) {
    shown = text;
  } else {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '&') {
        shown += text[i];
      } else if (i + 1 < text.size() && text[i + 1] == '&') {
        shown += '&';
        ++i;
      } else if (i + 1 < text.size()) {
        // The marked character is about to land at this index of the shown text: "Save &As"
        // becomes "Save As" with index 5. A later prefix replaces an earlier one, and a lone
        // ampersand at the end is dropped.
        underline = static_cast<int>(shown.size());
      }
    }
  }

  // Paragraphs end at CR LF, CR or LF; a single line ignores line breaks.
  std::vector<TextLine> paragraphs;
  if (format & DT_SINGLELINE) {
    AnsiString flat;
    for (char c : shown)
      if (c != '\r' && c != '\n') flat += c;
    shown = flat;
    paragraphs.push_back({0, shown.size()});
  } else {
    std::size_t start = 0;
    // Running one past the end records the last paragraph. "A", CR LF, "B" gives two; empty text
    // gives one empty paragraph, and a trailing break adds an empty one.
    for (std::size_t i = 0; i <= shown.size(); ++i) {
      if (i == shown.size() || shown[i] == '\r' || shown[i] == '\n') {
        paragraphs.push_back({start, i - start});
        if (i < shown.size() && shown[i] == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n') ++i;
        start = i + 1;
      }
    }
  }

  // Word breaking: as many words as fit; the blanks at a break vanish; a word
  // wider than the line stands alone.
  std::vector<TextLine> lines;
  const int limit = r.Right - r.Left;
  for (const TextLine& para : paragraphs) {
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
      lines.push_back(para);
      continue;
    }
    const std::size_t end = para.start + para.length;
    std::size_t lineStart = para.start;
    bool first = true;
    while (true) {
      // Blanks are skipped only after a break, so a paragraph's own indentation stays.
      if (!first)
        while (lineStart < end && shown[lineStart] == ' ') ++lineStart;
      if (lineStart >= end) {
        if (first) lines.push_back({lineStart, 0});
        break;
      }
      first = false;
      std::size_t fit = lineStart;  // end of the words that fit so far
      std::size_t pos = lineStart;
      while (pos < end) {
        std::size_t next = pos;
        while (next < end && shown[next] == ' ') ++next;
        while (next < end && shown[next] != ' ') ++next;
        // Measures the line from its start with the next word added. At 6 pixels a character and a
        // limit of 30, "aa bb cc" becomes "aa bb" and "cc".
        const int w = TextWidth(shown.substr(lineStart, next - lineStart));
        if (w > limit && fit > lineStart) break;
        fit = next;
        pos = next;
        // Reached only when the line's first word is already too wide. It has been accepted, so
        // each pass uses up some text and the outer loop ends.
        if (w > limit) break;
      }
      // Trailing blanks of a broken line are not drawn.
      std::size_t visibleEnd = fit;
      if (fit < end)
        while (visibleEnd > lineStart && shown[visibleEnd - 1] == ' ') --visibleEnd;
      lines.push_back({lineStart, visibleEnd - lineStart});
      lineStart = fit;
    }
  }

  const int lineHeight = TextHeight(shown);
  const int total = lineHeight * static_cast<int>(lines.size());
  // Breaking has already used the width passed in, so for word breaking the caller must set
  // r.Right beforehand. Nothing is painted and OnDraw does not run.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const TextLine& l : lines) widest = std::max(widest, TextWidth(shown.substr(l.start, l.length)));
    r.Right = r.Left + widest;
    r.Bottom = r.Top + total;
    return total;
  }

  int y = r.Top;
  // Vertical alignment applies to single lines only; other text starts at the top.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = r.Top + (r.Bottom - r.Top - lineHeight) / 2;
    else if (format & DT_BOTTOM) y = r.Bottom - lineHeight;
  }
  const bool clip = !(format & DT_NOCLIP);
  const TRect clipRect = r;
  for (const TextLine& l : lines) {
    const AnsiString line = shown.substr(l.start, l.length);
    const int w = TextWidth(line);
    int x = r.Left;
    if (format & DT_CENTER) x = r.Left + (r.Right - r.Left - w) / 2;
    else if (format & DT_RIGHT) x = r.Right - w;
    if (brush_.Style() == bsSolid && image_) {
      const unsigned fill = ToQRgb(brush_.Color());
      for (int row = y; row < y + lineHeight; ++row) {
        if (clip && (row < clipRect.Top || row >= clipRect.Bottom)) continue;
        Span(clip ? std::max(x, clipRect.Left) : x, clip ? std::min(x + w, clipRect.Right) - 1 : x + w - 1, row,
             fill, false);
      }
    }
    int lineUnderline = -1;
    // Converts the index to this line's own count; other lines get -1.
    if (underline >= 0 && static_cast<std::size_t>(underline) >= l.start &&
        static_cast<std::size_t>(underline) < l.start + l.length)
      lineUnderline = underline - static_cast<int>(l.start);
    DrawTextLine(x, y, line, lineUnderline, clip ? &clipRect : nullptr);
    y += lineHeight;
  }
  Drawn();
  return total;
}

// --- pixels ------------------------------------------------------------------

TColor TCanvas::Pixel(int x, int y) const {
  if (!image_) return clNone;
  const int px = x + origin_.x, py = y + origin_.y;
  // Reading is limited by the picture, not by the viewport's clip, so pixels that may not be drawn
  // can still be read.
  if (px < 0 || py < 0 || px >= image_->width() || py >= image_->height()) return clNone;
  return FromQRgb(image_->pixel(px, py));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  Plot(x, y, ToQRgb(color));
  Drawn();
}
