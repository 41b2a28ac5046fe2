#pragma once
// The game's settings in the platform's settings store, under
// EinstellungsSchluessel of the current user. Reading never raises: every
// value is judged on its own (GespeicherteEinstellungen.h). Writing writes
// the ten values in their order and raises ERegistryException when the key
// cannot be opened or a value cannot be written.

#include "GespeicherteEinstellungen.h"

bool EinstellungenGespeichert();

// Only when EinstellungenGespeichert().
TLeseErgebnis EinstellungenLaden(const TEinstellungsWerte& Start);

void EinstellungenSpeichern(const TEinstellungsWerte& Werte);
