#pragma once
// The help window with the rules of the game: one long page of texts, a
// legend of the piece pictures and seven small example boards painted by the
// game's own board renderer in the brightness the settings window shows. The
// page scrolls with a themed bar (and the mouse wheel over it); the window's
// own scroll bar is reduced to a pixel.
//
// Each showing builds the renderer and the examples anew, sizes the bar to
// the page and opens at the top of the page; hiding frees them. When the
// piece pictures cannot be read, the window says so once and shows the page
// without pictures.

#include "CCScrollBar.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "ScrollBox.h"
#include "SpielFeld.h"
#include "StdCtrls.h"
#include "spielgraph.h"

#include <memory>

class TForm3 : public TForm {
 public:
  explicit TForm3(TComponent* Owner);
  ~TForm3() override;

  TScrollBox* ScrollBox1 = nullptr;
  TCCScrollBar* CCScrollBar1 = nullptr;
  TPaintBox* PaintBox1 = nullptr;
  TPaintBox* PaintBox2 = nullptr;
  TPaintBox* PaintBox3 = nullptr;
  TPaintBox* PaintBox4 = nullptr;
  TPaintBox* PaintBox5 = nullptr;
  TPaintBox* PaintBox6 = nullptr;
  TPaintBox* PaintBox7 = nullptr;
  TPaintBox* PaintBox8 = nullptr;

  // Built on showing, freed on hiding; null between showings and when the
  // pictures could not be read.
  std::unique_ptr<TMorbaskSpielfeldRenderer> Renderer;
  std::unique_ptr<TSpielFeldC> BeispielLeer, BeispielStart, BeispielWeissGewinnt, BeispielSchwarzGewinnt,
      BeispielSchwarzGewinntThron, BeispielNichtGeschlagen, BeispielGeschlagen;

  void FormCreate(TObject* Sender);
  void FormShow(TObject* Sender);
  void FormHide(TObject* Sender);
  void CCScrollBar1Change(TObject* Sender);
  void PaintBox8Paint(TObject* Sender);

  // How far one notch of the mouse wheel scrolls the page.
  static constexpr int RadSchritt = 40;

 private:
  void FormularAufbauen();
  void Beispiel(TPaintBox* Box, const std::unique_ptr<TSpielFeldC>& Stellung, int RandX, int RandY);
  void Pfeil(TPaintBox* Box, int Y);
  // The last words of the escape hint follow its last line where this
  // font wraps it, not where the design's font ended it.
  void SatzendeAnschliessen();
  TLabel* Label38 = nullptr;
  TLabel* Label36 = nullptr;
  // The brightness the settings window shows (254 is neutral).
  static int Helligkeit();
};

extern TForm3* Form3;
