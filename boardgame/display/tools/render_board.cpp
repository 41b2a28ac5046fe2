// Renders the board and the piece pictures into PNG files, to look at them
// outside the game.
//
//   render_board <program folder> <output folder>
//
// The program folder is where images/ lies (the build tree's boardgame
// folder). Written: start_<size>_<brightness>.png for two board sizes and the
// brightness settings 0, 254 and 512; piece_<name>.png for each picture alone
// at 100 pixels; pieces_sizes.png with every picture at 20 to 100 pixels;
// help_part.png with a board part at a negative origin.

#include "Graphics.h"
#include "SpielFeld.h"
#include "spielgraph.h"

#include <QApplication>
#include <QImage>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

QImage NeuesBild(int breite, int hoehe, TColor farbe) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  const TColor rgb = ColorToRGB(farbe);
  bild.fill(QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)));
  return bild;
}

bool Speichern(const QImage& bild, const std::string& datei) {
  if (!bild.save(QString::fromStdString(datei))) {
    std::cerr << "cannot write " << datei << "\n";
    return false;
  }
  std::cout << datei << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: render_board <program folder> <output folder>\n";
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const std::string ausgabe = std::string(argv[2]) + "/";
  bool ok = true;
  try {
    std::string ordner = argv[1];
    if (!ordner.empty() && ordner.back() != '/') ordner += '/';
    TMorbaskSpielfeldRenderer renderer(Utf8ToAnsi(ordner));

    TSpielFeldC start;
    start.Grundstellung();
    for (const int groesse : {190, 715}) {
      // The game's own geometry for a square board box.
      const int d = (groesse - 15) / 7;
      const int rand = (groesse - 7 * d - 15) / 2;
      for (const int helligkeit : {0, 254, 512}) {
        QImage bild = NeuesBild(groesse, groesse, clWhite);
        TCanvas canvas;
        canvas.Attach(&bild);
        renderer.Zeichnen(start, &canvas, groesse, groesse, 3, 1, rand, rand, d,
                          static_cast<std::int16_t>(helligkeit), true, false, nullptr, -1, -1);
        ok &= Speichern(bild, ausgabe + "start_" + std::to_string(groesse) + "_" + std::to_string(helligkeit) + ".png");
      }
    }

    const char* namen[] = {"", "belagerer", "getreuer", "koenig", "thron", "thronkoenig"};
    for (int code = 1; code <= 5; ++code) {
      QImage bild = NeuesBild(100, 100, BrettFeldFarbe);
      TCanvas canvas;
      canvas.Attach(&bild);
      renderer.Bilder->Zeichnen(code, &canvas, 0, 0, 100, 100, 0);
      ok &= Speichern(bild, ausgabe + "piece_" + namen[code] + ".png");
    }

    // Every picture at the sizes the game uses, side by side on field colour.
    const int groessen[] = {20, 28, 40, 60, 100};
    QImage streifen = NeuesBild(20 + 28 + 40 + 60 + 100 + 60, 5 * 110 + 10, BrettFeldFarbe);
    TCanvas canvas;
    canvas.Attach(&streifen);
    for (int code = 1; code <= 5; ++code) {
      int x = 10;
      for (const int g : groessen) {
        renderer.Bilder->Zeichnen(code, &canvas, x, 10 + (code - 1) * 110, g, g, 0);
        x += g + 10;
      }
    }
    ok &= Speichern(streifen, ausgabe + "pieces_sizes.png");

    // A small box showing only the lower right part of the board, as the
    // help window draws its examples: king on G4, besiegers on F4 and G5.
    TSpielFeldC beispiel;
    beispiel.Feld[6][3] = fiKoenig;
    beispiel.Feld[5][3] = fiBelagerer;
    beispiel.Feld[6][4] = fiBelagerer;
    QImage hilfe = NeuesBild(105, 97, clBtnFace);
    TCanvas hilfeCanvas;
    hilfeCanvas.Attach(&hilfe);
    renderer.Zeichnen(beispiel, &hilfeCanvas, 105, 97, -1, -1, -140, -80, 30, 254, true, false, nullptr, -1, -1);
    ok &= Speichern(hilfe, ausgabe + "help_part.png");
  } catch (const Exception& e) {
    std::cerr << AnsiToUtf8(e.Message()) << "\n";
    return 1;
  }
  return ok ? 0 : 1;
}
