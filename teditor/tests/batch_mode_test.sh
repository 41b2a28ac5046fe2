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
fehlt() { [ ! -e "$1" ] || nicht "$1 sollte nicht existieren"; }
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
  no_arguments)
    lauf
    status_ist 1
    err_enthaelt "Editorfenster"
    ;;
  translate_beside)
    printf "$beispiel_t" >ampel.t
    lauf --translate ampel.t
    status_ist 0
    datei_ist ampel.s "$beispiel_s"
    [ ! -s err ] || nicht "stderr nicht leer: $(cat err)"
    nur_dateien ampel.s ampel.t
    ;;
  dotted_folder)
    mkdir projekt.v2
    printf "$beispiel_t" >projekt.v2/ampel.t
    lauf --translate projekt.v2/ampel.t
    status_ist 0
    datei_ist projekt.v2/ampel.s "$beispiel_s"
    nur_dateien projekt.v2/ampel.s projekt.v2/ampel.t
    ;;
  several_files)
    printf "$beispiel_t" >a.t
    printf '(#ZUSTANDSDEKLARATION B)' >b.t
    lauf --translate a.t b.t
    status_ist 0
    datei_ist a.s "$beispiel_s"
    datei_ist b.s '(#ZUSTANDSDEKLARATION B)\r\n'
    ;;
  line_endings)
    # lone LF, lone CR and a last line without a break read like CR LF
    printf '(#ZUSTANDSDEKLARATION A\n)\r(#ZUSTANDSDEKLARATION B\r\n)' >e.t
    lauf --translate e.t
    status_ist 0
    datei_ist e.s '(#ZUSTANDSDEKLARATION A\r)\r\n(#ZUSTANDSDEKLARATION B\r)\r\n'
    ;;
  empty_file)
    : >leer.t
    lauf --translate leer.t
    status_ist 0
    datei_ist leer.s ''
    ;;
  language_error)
    printf '(#EREIGNISDEKLARATION e)\r\n(#\334BERGANGSDEKLARATION Gr\374n e Gr\374n)\r\n' >x.t
    printf 'alt' >x.s
    lauf --translate x.t
    status_ist 1
    err_enthaelt "x.t: Zustandsdeklaration >Grün< wurde nicht gefunden in Zeile 2"
    datei_ist x.s 'alt'
    nur_dateien x.s x.t
    ;;
  range_error)
    printf '(#COUNTDOWN 300)\r\n' >r.t
    lauf --translate r.t
    status_ist 2
    err_enthaelt "r.t: Fehler bei Bereichsprüfung"
    nur_dateien r.t
    ;;
  conversion_error)
    printf '(#COUNTDOWN 5 )\r\n' >k.t
    printf 'alt' >k.s
    lauf --translate k.t
    status_ist 2
    err_enthaelt "k.t: '5 ' ist kein gültiger Integerwert"
    datei_ist k.s 'alt'
    ;;
  overflow_error)
    for g in $(seq 1 31); do
      printf '(#GruppenDEKLARATION G%s)(#GruppenZUSTANDSDEKLARATION G%s an)(#GruppenZUSTANDSDEKLARATION G%s aus)\r\n' "$g" "$g" "$g"
    done >o.t
    lauf --translate o.t
    status_ist 2
    err_enthaelt "o.t: Integerüberlauf"
    nur_dateien o.t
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
  output_option)
    printf "$beispiel_t" >ampel.t
    lauf --translate ampel.t -o ziel.txt
    status_ist 0
    datei_ist ziel.txt "$beispiel_s"
    nur_dateien ampel.t ziel.txt
    lauf -o - --translate ampel.t
    status_ist 0
    datei_ist out "$beispiel_s"
    "$teditor" --translate - -o von-stdin.s <ampel.t >out 2>err
    status=$?
    status_ist 0
    datei_ist von-stdin.s "$beispiel_s"
    ;;
  unreadable_input)
    lauf --translate fehlt.t
    status_ist 3
    err_enthaelt "fehlt.t: kann nicht geöffnet werden"
    mkdir ordner.t
    lauf --translate ordner.t
    status_ist 3
    err_enthaelt "ordner.t: kann nicht gelesen werden"
    ;;
  unwritable_output)
    printf "$beispiel_t" >ampel.t
    lauf --translate ampel.t -o kein/ordner.s
    status_ist 3
    err_enthaelt "kein/ordner.s: kann nicht geschrieben werden"
    mkdir ampel.s
    lauf --translate ampel.t
    status_ist 3
    err_enthaelt "ampel.s: kann nicht geschrieben werden"
    [ -d ampel.s ] || nicht "Ordner ampel.s verschwunden"
    nur_dateien ampel.t
    if [ -w /dev/full ]; then
      "$teditor" --translate - <ampel.t >/dev/full 2>err
      status=$?
      status_ist 3
      err_enthaelt "(Standardausgabe): kann nicht geschrieben werden"
    fi
    ;;
  bad_command_line)
    printf "$beispiel_t" >a.t
    cp a.t b.t
    for aufruf in "--translate" "--translate a.t b.t -o x.s" "--bogus a.t" "-o x.s a.t" \
                  "--translate a.t -o" "--translate a.t -o x.s -o y.s" "--translate - -"; do
      # shellcheck disable=SC2086
      lauf $aufruf
      status_ist 4
      err_enthaelt "teditor: "
    done
    nur_dateien a.t b.t
    ;;
  first_failure_counts)
    printf '(#EREIGNIS x)' >schlecht.t
    printf "$beispiel_t" >gut.t
    lauf --translate schlecht.t gut.t fehlt.t
    status_ist 1
    err_enthaelt "schlecht.t: Ereignisdeklaration >x<"
    err_enthaelt "fehlt.t: kann nicht geöffnet werden"
    datei_ist gut.s "$beispiel_s"
    fehlt schlecht.s
    lauf --translate -- gut.t
    status_ist 0
    ;;
  *)
    nicht "unbekannter Fall"
    ;;
esac
exit $fehler
