// The settings and the controller's creation: defaults only on request,
// copies only from the same class, controls only of the right classes, and
// nothing hooked when the pictures cannot be loaded.

#include "Spieltisch.h"

#include <algorithm>
#include <iterator>

using namespace spieltisch;

namespace {

// Another game's settings.
class TFremdeConfig : public TSpielConfig {
 public:
  // Both overrides are left empty because the test hands over an object of this class only to have
  // it refused by type. Its values play no part.
  void Standardwerte() override {}
  void Zuweisen(const TSpielConfig&) override {}
};

}  // namespace

// Construction alone has to give zeros and false. The second half then calls Standardwerte on the
// same object, so each expected value there comes from that call and not from the constructor.
TEST(Settings, NewSettingsAreZeroAndTheDefaultsComeOnRequest) {
  TMorbaskConfig k;
  EXPECT_EQ(k.Helligkeit, 0);
  EXPECT_FALSE(k.AlleZuegeAnzeigen || k.ErreichbareFelder || k.WeissGewinnt || k.HighPriority ||
               k.WeissMenschlich || k.SchwarzMenschlich);
  EXPECT_EQ(k.TiefeZuege, 0);
  EXPECT_EQ(k.TiefeKI, 0);
  k.Standardwerte();
  // Other tests pair a brightness of 200 with a colour shift of -54, which makes 254 the neutral
  // level; by that reckoning this default brightens by 23.
  EXPECT_EQ(k.Helligkeit, 277);
  EXPECT_TRUE(k.AlleZuegeAnzeigen);
  EXPECT_FALSE(k.ErreichbareFelder);
  EXPECT_TRUE(k.WeissGewinnt);
  EXPECT_EQ(k.TiefeZuege, 4);
  EXPECT_EQ(k.TiefeKI, 5);
  EXPECT_FALSE(k.HighPriority);
  EXPECT_TRUE(k.WeissMenschlich);
  EXPECT_TRUE(k.SchwarzMenschlich);
}

TEST(Settings, ZuweisenCopiesAllNineFields) {
  // Each value differs from what a new TMorbaskConfig holds, so a field that Zuweisen leaves out
  // shows up as 0 or false in ziel. The two depths also differ from each other, which exposes a
  // mix-up between them, and the negative brightness shows that copying does not clamp.
  TMorbaskConfig quelle;
  quelle.Helligkeit = -3;
  quelle.AlleZuegeAnzeigen = true;
  quelle.ErreichbareFelder = true;
  quelle.WeissGewinnt = true;
  quelle.TiefeZuege = 7;
  quelle.TiefeKI = 9;
  quelle.HighPriority = true;
  quelle.WeissMenschlich = true;
  quelle.SchwarzMenschlich = true;
  TMorbaskConfig ziel;
  ziel.Zuweisen(quelle);
  EXPECT_EQ(ziel.Helligkeit, -3);
  EXPECT_TRUE(ziel.AlleZuegeAnzeigen && ziel.ErreichbareFelder && ziel.WeissGewinnt && ziel.HighPriority &&
              ziel.WeissMenschlich && ziel.SchwarzMenschlich);
  EXPECT_EQ(ziel.TiefeZuege, 7);
  EXPECT_EQ(ziel.TiefeKI, 9);
}

TEST(Settings, EinstellungenUebernehmenRefusesAnotherClassAndKeepsTheSettings) {
  TSpieltisch t;
  t.Einstellen([](TMorbaskConfig& k) {
    // Neither 300 nor 2 is a default (those are 277 and 5), so the checks at the end would notice
    // a reset to the defaults as well as a partial copy.
    k.Helligkeit = 300;
    k.TiefeKI = 2;
  });
  TFremdeConfig fremd;
  // Written out instead of EXPECT_THROW because the message is compared too. An exception of
  // another type passes this handler and fails the test in the framework.
  try {
    t.V->EinstellungenUebernehmen(fremd);
    FAIL() << "no EInvalidCast";
  } catch (const EInvalidCast& e) {
    EXPECT_EQ(e.Message(), "Ungültige Typumwandlung");
  }
  EXPECT_EQ(t.V->Config.Helligkeit, 300);
  EXPECT_EQ(t.V->Config.TiefeKI, 2);
  EXPECT_TRUE(t.V->Config.WeissGewinnt);
}

TEST(Creation, ControlsOfTheWrongClassAreRefused) {
  TSteuerelemente s;
  TProgrammOrdner ordner;
  // In the order of the constructor's parameters; index i below therefore names the parameter
  // under test.
  TControl* richtig[7] = {s.ZugListe, s.ZugMerker, s.Spielbox, s.AktiverSpieler, s.Infos, s.Fortschritt, s.Meldung};
  // Each place gets a control of a class that belongs elsewhere.
  TControl* falsch[7] = {s.Spielbox, s.Infos, s.ZugListe, s.Infos, s.AktiverSpieler, s.Meldung, s.Fortschritt};
  // Each round starts again from the correct seven and spoils one place, first with a wrong class
  // and then with null. A failure can so be traced to one parameter, whose index is printed.
  for (int i = 0; i < 7; ++i) {
    TControl* c[7];
    std::copy(std::begin(richtig), std::end(richtig), c);
    c[i] = falsch[i];
    EXPECT_THROW(TZentralSpielVerwaltungMorbask(c[0], c[1], c[2], c[3], c[4], c[5], c[6], ordner.Pfad()), EInvalidCast)
        << i;
    c[i] = nullptr;
    EXPECT_THROW(TZentralSpielVerwaltungMorbask(c[0], c[1], c[2], c[3], c[4], c[5], c[6], ordner.Pfad()), EInvalidCast)
        << i;
  }
  // Checked after fourteen refused constructions on the same controls: a constructor that hooked
  // events before it had checked the last parameter would leave a handler behind here.
  EXPECT_FALSE(s.Spielbox->OnPaint || s.ZugListe->OnClick || s.ZugMerker->OnClick || s.Infos->OnPaint);
}

TEST(Creation, MissingPicturesFailTheCreationWithNothingHooked) {
  TSteuerelemente s;
  TProgrammOrdner ordner;
  // The controls are all correct this time, so the constructor gets past their checks and fails on
  // the one picture that is gone. The message must name that file.
  ordner.Entfernen("thron.bvf");
  try {
    TZentralSpielVerwaltungMorbask v(s.ZugListe, s.ZugMerker, s.Spielbox, s.AktiverSpieler, s.Infos, s.Fortschritt,
                                     s.Meldung, ordner.Pfad());
    FAIL() << "created without thron.bvf";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("thron.bvf"), AnsiString::npos) << e.Message();
  }
  EXPECT_FALSE(s.Spielbox->OnPaint || s.Spielbox->OnMouseDown || s.Spielbox->OnMouseMove || s.Spielbox->OnMouseUp);
  EXPECT_FALSE(s.ZugListe->OnClick || s.ZugListe->OnDrawItem || s.ZugMerker->OnClick || s.ZugMerker->OnDrawItem);
  EXPECT_FALSE(s.Infos->OnPaint);
}

TEST(Creation, TheControllerHooksTheEventsAndUnhooksThemWhenItGoes) {
  TSteuerelemente s;
  TProgrammOrdner ordner;
  {
    // The inner block ends the controller's life while the controls and the folder still exist, so
    // the hooks can be inspected after its destructor has run.
    TZentralSpielVerwaltungMorbask v(s.ZugListe, s.ZugMerker, s.Spielbox, s.AktiverSpieler, s.Infos, s.Fortschritt,
                                     s.Meldung, ordner.Pfad());
    EXPECT_TRUE(s.Spielbox->OnPaint && s.Spielbox->OnMouseDown && s.Spielbox->OnMouseMove && s.Spielbox->OnMouseUp);
    EXPECT_TRUE(s.ZugListe->OnClick && s.ZugListe->OnDrawItem && s.ZugMerker->OnClick && s.ZugMerker->OnDrawItem);
    EXPECT_TRUE(s.Infos->OnPaint);
    // Before the first game: an empty position and all-zero settings.
    EXPECT_EQ(StellungAlsText(v.Stellung), "......./......./......./......./......./......./....... w");
    // The constructor does not call Standardwerte, so the depth is still 0 rather than the default
    // 5.
    EXPECT_EQ(v.Config.TiefeKI, 0);
    EXPECT_EQ(v.ZiehX, -1);
    EXPECT_EQ(v.Analyser.Zugliste, s.ZugListe->Items());
  }
  EXPECT_FALSE(s.Spielbox->OnPaint || s.Spielbox->OnMouseDown || s.ZugListe->OnDrawItem || s.Infos->OnPaint);
  s.Spielbox->Repaint();  // nothing left to call into
}
