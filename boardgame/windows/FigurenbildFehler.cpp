/*
 * Builds the start-up error text by loading the piece pictures again until one fails.
 */
#include "FigurenbildFehler.h"

#include "metafile.h"

namespace {

// In the order the renderer reads them.
const char* const BildDateien[] = {"belagerer.bvf", "getreuer.bvf", "koenig.bvf", "thronkoenig.bvf", "thron.bvf"};

}  // namespace

AnsiString FigurenbildFehlerText(const AnsiString& Ordner, const Exception& Fehler) {
  AnsiString datei, grund = Fehler.Message();
  for (const char* name : BildDateien) {
    const AnsiString pfad = Ordner + "images/" + name;
    try {
      TBMetaFile bild;
      bild.LadeAusDatei(pfad);
    } catch (const Exception& e) {
      datei = pfad;
      grund = e.Message();
      break;
    }
  }
  // When every picture loads this time, the text names the folder and keeps the reason from
  // Fehler.
  if (datei.empty()) datei = Ordner + "images/";
  return "Das Spiel kann nicht starten: Das Figurenbild " + datei + " kann nicht gelesen werden.\r\n" + grund;
}
