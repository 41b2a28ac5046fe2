// The scheme hands out the system colours in normal mode and its own in
// custom mode; the derived shades follow their own table.

#include "CCGeneral.h"
#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One row of the expected mapping: a system colour index and the scheme colour that replaces it in
// custom mode.
struct Ersatz {
  int index;
  TColor farbe;
};

// The two literal shades at the end hold for a system whose scroll bar colour is silver and whose
// gray text is 128: 192 + 100 = 292 is cut to 255, while 128 + 100 = 228 fits.
TEST(ColourScheme, ConstructorTakesTheSystemColoursAndBrightensTwoShadesAdditively) {
  TCCDarstellungsSteuerung s(nullptr);
  EXPECT_EQ(s.DarstellungsMode, ccdmNormal);
  EXPECT_EQ(s.OberflaecheVon3DObjekten, GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(s.Licht, GetSysColor(COLOR_3DLIGHT));
  EXPECT_EQ(s.Glanz, GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(s.Schatten, GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(s.DunklerSchatten, GetSysColor(COLOR_3DDKSHADOW));
  EXPECT_EQ(s.ButtonText, GetSysColor(COLOR_BTNTEXT));
  EXPECT_EQ(s.ScrollBarFarbe1, GetSysColor(COLOR_SCROLLBAR));
  EXPECT_EQ(s.Editcolor, GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(s.HighlightColor, GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(s.HighlightTextColor, GetSysColor(COLOR_HIGHLIGHTTEXT));
  EXPECT_EQ(s.DisableTextColor1, GetSysColor(COLOR_GRAYTEXT));
  EXPECT_EQ(s.EditTextColor, GetSysColor(COLOR_WINDOWTEXT));
  // Silver + 100 is clamped to white; gray (128) + 100 is 228.
  EXPECT_EQ(s.ScrollBarFarbe2, RGB(255, 255, 255));
  EXPECT_EQ(s.DisableTextColor2, RGB(228, 228, 228));
  EXPECT_EQ(s.ScrollBarScrollFarbe, 0);
}

TEST(ColourScheme, NormalModeIgnoresTheOwnColours) {
  // Without an owner nothing else would free the scheme, so the unique_ptr takes it. Neu returns
  // it in custom mode, hence the switch in the next line.
  std::unique_ptr<TCCDarstellungsSteuerung> s(testschema::Neu(nullptr));
  s->DarstellungsMode = ccdmNormal;
  // The range covers the twelve indices that custom mode replaces, so an own colour leaking into
  // normal mode would show up here.
  for (int i = 0; i <= 28; ++i) EXPECT_EQ(s->GetFarbe(i), GetSysColor(i)) << "index " << i;
}

TEST(ColourScheme, CustomModeReplacesTwelveColoursAndPassesTheRestThrough) {
  std::unique_ptr<TCCDarstellungsSteuerung> s(testschema::Neu(nullptr));
  const Ersatz tabelle[] = {
      {COLOR_SCROLLBAR, testschema::Streifen1}, {COLOR_WINDOW, testschema::Edit},
      {COLOR_WINDOWTEXT, testschema::EditText}, {COLOR_HIGHLIGHT, testschema::Hervor},
      {COLOR_HIGHLIGHTTEXT, testschema::HervorText}, {COLOR_BTNFACE, testschema::Flaeche},
      {COLOR_BTNSHADOW, testschema::Schatten},  {COLOR_GRAYTEXT, testschema::Grau1},
      {COLOR_BTNTEXT, testschema::Text},         {COLOR_BTNHIGHLIGHT, testschema::Glanz},
      {COLOR_3DDKSHADOW, testschema::Dunkel},    {COLOR_3DLIGHT, testschema::Licht},
  };
  for (const Ersatz& e : tabelle) EXPECT_EQ(s->GetFarbe(e.index), e.farbe) << "index " << e.index;
  // These indices have no field in the scheme. 40 lies beyond the range of the test above and is
  // still passed on to GetSysColor.
  for (int i : {int(COLOR_BACKGROUND), int(COLOR_MENU), int(COLOR_INFOTEXT), int(COLOR_INFOBK), 40})
    EXPECT_EQ(s->GetFarbe(i), GetSysColor(i)) << "index " << i;
}

TEST(ColourScheme, VariantsInBothModes) {
  std::unique_ptr<TCCDarstellungsSteuerung> s(testschema::Neu(nullptr));
  EXPECT_EQ(s->GetFarbVariante(COLOR_SCROLLBAR, 1), testschema::Streifen2);
  EXPECT_EQ(s->GetFarbVariante(COLOR_SCROLLBAR, 2), testschema::Gedrueckt);
  EXPECT_EQ(s->GetFarbVariante(COLOR_GRAYTEXT, 1), testschema::Grau2);
  // Gray text has one extra shade. Variant 2 falls back to the base colour, as does variant 1 of
  // the button face, which has none.
  EXPECT_EQ(s->GetFarbVariante(COLOR_GRAYTEXT, 2), testschema::Grau1);
  EXPECT_EQ(s->GetFarbVariante(COLOR_BTNFACE, 1), testschema::Flaeche);

  // The scheme still holds its own shades, but normal mode derives them from the system colours:
  // the second stripe is 255 here, not the 242 stored in ScrollBarFarbe2.
  s->DarstellungsMode = ccdmNormal;
  EXPECT_EQ(s->GetFarbVariante(COLOR_SCROLLBAR, 1), RGB(255, 255, 255));  // silver + 100, clamped
  EXPECT_EQ(s->GetFarbVariante(COLOR_SCROLLBAR, 2), GetSysColor(COLOR_BTNTEXT));
  // Proportional: 128 + 100 * (256 - 128) / 256 = 178, not the additive 228.
  EXPECT_EQ(s->GetFarbVariante(COLOR_GRAYTEXT, 1), RGB(178, 178, 178));
  EXPECT_EQ(s->GetFarbVariante(COLOR_GRAYTEXT, 2), GetSysColor(COLOR_GRAYTEXT));
  EXPECT_EQ(s->GetFarbVariante(COLOR_WINDOW, 1), GetSysColor(COLOR_WINDOW));
}

// The constructor leaves ScrollBarScrollFarbe at 0, which is black, and custom mode hands out that
// field as it stands. Normal mode would answer with the button text colour instead.
TEST(ColourScheme, FreshSchemeInCustomModeFillsPressedPageAreasBlack) {
  TCCDarstellungsSteuerung s(nullptr);
  s.DarstellungsMode = ccdmCustomColor;
  EXPECT_EQ(s.GetFarbVariante(COLOR_SCROLLBAR, 2), clBlack);
}

}  // namespace
