/*
 * Sets the game's default settings and copies them between configurations. Both functions name
 * every field by hand, so a new setting needs a line in each.
 */
#include "SpielConfig.h"

#include "SysUtils.h"

void TMorbaskConfig::Standardwerte() {
  Helligkeit = 277;
  AlleZuegeAnzeigen = true;
  ErreichbareFelder = false;
  WeissGewinnt = true;
  TiefeZuege = 4;
  TiefeKI = 5;
  HighPriority = false;
  WeissMenschlich = true;
  SchwarzMenschlich = true;
}

void TMorbaskConfig::Zuweisen(const TSpielConfig& Quelle) {
  const auto* q = dynamic_cast<const TMorbaskConfig*>(&Quelle);
  // Checked before the first assignment, so a source of another type leaves this object unchanged.
  if (q == nullptr) throw EInvalidCast();
  Helligkeit = q->Helligkeit;
  AlleZuegeAnzeigen = q->AlleZuegeAnzeigen;
  ErreichbareFelder = q->ErreichbareFelder;
  WeissGewinnt = q->WeissGewinnt;
  TiefeZuege = q->TiefeZuege;
  TiefeKI = q->TiefeKI;
  HighPriority = q->HighPriority;
  WeissMenschlich = q->WeissMenschlich;
  SchwarzMenschlich = q->SchwarzMenschlich;
}
