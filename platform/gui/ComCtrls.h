#pragma once
// TStatusBar: the bar along the bottom of a window showing one line of text
// (the simple panel): SimpleText in a sunken panel across the bar.
// It aligns to the bottom of its parent and is 19 pixels high unless told
// otherwise.

#include "Controls.h"

class TStatusBar : public TCustomControl {
 public:
  explicit TStatusBar(TComponent* Owner);

  const AnsiString& SimpleText() const { return simpleText_; }
  void SetSimpleText(const AnsiString& text);
  // Only the simple panel is shown; the property is kept for the designs.
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool value);

  // The rectangle the text is drawn in (client coordinates).
  TRect TextRect() const;

 protected:
  void Paint() override;

 private:
  AnsiString simpleText_;
  bool simplePanel_ = true;
};
