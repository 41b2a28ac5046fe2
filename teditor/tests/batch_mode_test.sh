#!/usr/bin/env bash
# Runs the built teditor in batch mode and checks exit status, files and
# messages. Usage: batch_mode_test.sh PATH/TO/teditor CASE
set -u

teditor="$1"
fall="$2"
arbeit="$(mktemp -d)"
trap 'rm -rf "$arbeit"' EXIT
cd "$arbeit" || exit 1

fehler=0
nicht() { echo "FEHLER ($fall): $*" >&2; fehler=1; }

# Runs teditor, keeping status, standard output and standard error.
lauf() {
  "$teditor" "$@" >out 2>err
  status=$?
}
status_ist() { [ "$status" -eq "$1" ] || nicht "Status $status statt $1; stderr: $(cat err)"; }
err_enthaelt() { grep -qF -- "$1" err || nicht "stderr ohne '$1': $(cat err)"; }
datei_ist() {  # file, expected bytes (printf format)
  printf "$2" >erwartet
  cmp -s "$1" erwartet || nicht "$1 weicht ab: $(od -c "$1" 2>&1 | head -5)"
}
nur_dateien() {  # the complete, sorted list of files beside the helpers
  local ist
  ist="$(find . -type f ! -name out ! -name err ! -name erwartet | sed 's|^\./||' | sort | paste -sd ' ')"
  [ "$ist" = "$*" ] || nicht "Dateien: '$ist' statt '$*'"
}

# The sample in Windows-1252: \334 is the Ü of the keyword, \374 the ü.
beispiel_t='(#ZUSTANDSDEKLARATION Rot)\r\n(#ZUSTANDSDEKLARATION Gr\374n)\r\n(#EREIGNISDEKLARATION Taste)\r\n(#\334BERGANGSDEKLARATION Rot Taste (#COUNTDOWN 5) (#EIN #WO #A #GR\334N) Gr\374n)\r\n'
beispiel_s='(#ZUSTANDSDEKLARATION Rot)\r\n(#ZUSTANDSDEKLARATION Gr\374n)\r\n(#EREIGNISDEKLARATION Taste)\r\n(#\334BERGANGSDEKLARATION Rot Taste (#COUNTDOWN 5) (#EIN #WO #A #GR\334N) Gr\374n)\r\n'

case "$fall" in
  help)
    lauf --help
    status_ist 0
    grep -qF -- "--translate DATEI.t" out || nicht "Hilfe ohne --translate"
    grep -qF "Rückgabewert" out || nicht "Hilfe nicht in UTF-8"
    lauf -h
    status_ist 0
    ;;
  no_display)
    # The batch mode is chosen before anything of the window machinery
    # starts: with no display and a window platform that does not exist it
    # still translates, while the window in the same surroundings cannot
    # start at all - so the first run really did without it.
    printf "$beispiel_t" >ampel.t
    ohne_anzeige() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=keine timeout 20 "$teditor" "$@" >out 2>err; status=$?; }
    ohne_anzeige --translate ampel.t
    status_ist 0
    datei_ist ampel.s "$beispiel_s"
    [ ! -s err ] || nicht "stderr nicht leer: $(cat err)"
    ohne_anzeige --help
    status_ist 0
    ohne_anzeige ampel.t
    [ "$status" -ne 0 ] || nicht "das Fenster startete ohne Anzeige"
    [ "$status" -ne 124 ] || nicht "das Fenster wartete statt abzubrechen"
    ;;
  translate_beside)
    printf "$beispiel_t" >ampel.t
    lauf --translate ampel.t
    status_ist 0
    datei_ist ampel.s "$beispiel_s"
    [ ! -s err ] || nicht "stderr nicht leer: $(cat err)"
    nur_dateien ampel.s ampel.t
    ;;
  standard_streams)
    printf "$beispiel_t" >ampel.t
    "$teditor" --translate - <ampel.t >out 2>err
    status=$?
    status_ist 0
    datei_ist out "$beispiel_s"
    nur_dateien ampel.t
    printf '(#EREIGNIS x)' | "$teditor" --translate - >out 2>err
    status=$?
    status_ist 1
    err_enthaelt "(Standardeingabe): Ereignisdeklaration >x< wurde nicht gefunden in Zeile 1"
    [ ! -s out ] || nicht "Ausgabe trotz Fehler"
    ;;
  full_standard_output)
    printf "$beispiel_t" >ampel.t
    if [ ! -w /dev/full ]; then
      echo "/dev/full fehlt, nichts zu prüfen" >&2
      exit 77  # skipped
    fi
    "$teditor" --translate - <ampel.t >/dev/full 2>err
    status=$?
    status_ist 3
    err_enthaelt "(Standardausgabe): kann nicht geschrieben werden"
    ;;
  *)
    nicht "unbekannter Fall"
    ;;
esac
exit $fehler
