#pragma once
// Pens, brushes and fonts: the drawing attributes a canvas and a control
// carry. Each reports every change through OnChange, so that its owner can
// redraw (a control) or pick it up for the next drawing call (a canvas).

#include "Colors.h"
#include "Components.h"
#include "Sets.h"

#include <functional>

enum TPenStyle { psSolid, psDash, psDot, psClear };
enum TBrushStyle { bsSolid, bsClear, bsFDiagonal };
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// Base of pen, brush and font: reports every change.
class TGraphicsObject : public TPersistent {
 public:
  std::function<void(TObject* sender)> OnChange;

 protected:
  void Changed();
};

class TPen : public TGraphicsObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // Width 0 draws like width 1.
  int Width() const { return width_; }
  void SetWidth(int width);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style);
  void Assign(const TPersistent& source) override;

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
};

class TBrush : public TGraphicsObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);
  void Assign(const TPersistent& source) override;

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

// Height in pixels: negative for the character height (the em size),
// positive for the cell height. Size is in points at 96 pixels per inch.
class TFont : public TGraphicsObject {
 public:
  const AnsiString& Name() const { return name_; }
  void SetName(const AnsiString& name);
  int Height() const { return height_; }
  void SetHeight(int height);
  int Size() const;
  void SetSize(int points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  void Assign(const TPersistent& source) override;
  bool SameAs(const TFont& other) const;

 private:
  AnsiString name_ = "MS Sans Serif";
  int height_ = -11;
  TFontStyles style_;
  TColor color_ = clWindowText;
};
