// Saving and loading a game from the game menu. The file format and its
// checks live in SpielDatei.h; here the dialogs, the file itself and the
// replay through the controller.

#include "Dialogs.h"
#include "FileDialogs.h"
#include "FileUtils.h"
#include "SichereDatei.h"
#include "SpielDatei.h"
#include "Unit1.h"

#include <cerrno>
#include <fstream>
#include <iterator>

namespace {

const char* const SpielDateiFilter = "Morbask-Spiele (*.morbask)|*.morbask|Alle Dateien (*.*)|*.*";

// The moves from the start to the selected history line; with the last line
// selected also a move that ended the game, which writes no line.
std::vector<TSpielDateiZug> GespielteZuege(const TZentralSpielVerwaltungMorbask& v) {
  const int zeilen = v.ZugMerker->Count();
  int k = v.ZugMerker->ItemIndex();
  if (k < 0) k = 0;
  int stellungen = k + 1;
  if (k == zeilen - 1) stellungen = v.Verlauf.Count;
  std::vector<TSpielDateiZug> zuege;
  for (int n = 1; n < stellungen && n < v.Verlauf.Count; ++n)
    zuege.push_back(ZugZwischen(*v.Verlauf.Get(n), *v.Verlauf.Get(n + 1)));
  return zuege;
}

// The whole file, or an exception with the German reason.
std::string DateiLesen(const AnsiString& Name) {
  std::ifstream datei(SystemFileName(Name), std::ios::binary);
  if (!datei) throw Exception(DateiFehlerText(errno));
  std::string text;
  text.resize(SpielDateiMaxBytes + 1);
  datei.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (datei.bad()) throw Exception(DateiFehlerText(errno ? errno : EIO));
  text.resize(static_cast<std::size_t>(datei.gcount()));
  return text;
}

void Fehler(const AnsiString& Text) { MessageBox(Text, "Morbask", MB_OK | MB_ICONERROR); }

}  // namespace

void TForm1::SpielSpeichernClick(TObject*) {
  CCPanel5->Hide();
  const std::vector<TSpielDateiZug> zuege = GespielteZuege(*Spielverwaltung);
  TSaveDialog dialog(this);
  dialog.SetTitle("Spiel speichern");
  dialog.SetFilter(SpielDateiFilter);
  dialog.SetDefaultExt("morbask");
  if (!dialog.Execute()) return;
  // Through a temporary file: a failed save leaves an earlier file whole.
  // A failure reaches the player as the writer's message, which names the
  // file and the reason.
  DateiSicherSchreiben(dialog.FileName(), SpielDateiText(zuege));
}

void TForm1::SpielLadenClick(TObject*) {
  CCPanel5->Hide();
  TOpenDialog dialog(this);
  dialog.SetTitle("Spiel laden");
  dialog.SetFilter(SpielDateiFilter);
  if (!dialog.Execute()) return;
  const AnsiString name = dialog.FileName();

  // Everything is read and checked before the running game is touched.
  TSpielDateiInhalt inhalt;
  try {
    const std::string text = DateiLesen(name);
    inhalt = SpielDateiLesen(text);
    SpielDateiPruefen(inhalt);
  } catch (const ESpielDateiFehler& e) {
    Fehler("Das Spiel aus " + name + " kann nicht geladen werden.\r\n" + e.Message());
    return;
  } catch (const Exception& e) {
    Fehler("Die Datei " + name + " kann nicht gelesen werden: " + e.Message());
    return;
  }

  // The moves are played as the board's clicks play them, with both sides
  // human and only the short list meanwhile, so that the computer does not
  // answer in between; the player's settings come back for the position
  // reached.
  TZentralSpielVerwaltungMorbask* v = Spielverwaltung;
  TMorbaskConfig eigene;
  eigene.Zuweisen(v->Config);
  TMorbaskConfig nachspielen;
  nachspielen.Zuweisen(eigene);
  nachspielen.WeissMenschlich = true;
  nachspielen.SchwarzMenschlich = true;
  nachspielen.AlleZuegeAnzeigen = false;
  v->EinstellungenUebernehmen(nachspielen);
  try {
    NeuesSpiel1Click(NeuesSpiel1);
    for (const TSpielDateiZug& z : inhalt.Zuege) v->ZugAusfuehren(z.x1, z.y1, z.x2, z.y2);
  } catch (...) {
    v->EinstellungenUebernehmen(eigene);
    throw;
  }
  v->EinstellungenUebernehmen(eigene);
  // Taking up the last line again hands the turn over with the real
  // settings: the full list, or the computer's reply.
  if (v->Stellung.Status <= stSchwarzAmZug) v->ZugMerkerClick(ZugMerker);
  spielbox->Repaint();
}
