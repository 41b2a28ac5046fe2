#!/usr/bin/env bash
# Drives the built teditor from outside, as a user would, with real key
# events of the X server (xdotool) under a virtual display:
#   open a T file, type, undo, select with Shift, cut and paste, save with
#   Ctrl+S, translate with Ctrl+F9, open the popup, and ask the question of
#   unsaved changes - comparing the files' bytes and taking screenshots.
# Usage: xvfb-run -s "-screen 0 1280x1024x24" drive_from_outside.sh TEDITOR [SCREENSHOT_FOLDER]
set -u
teditor="$1"
bilder="${2:-}"
arbeit="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null; rm -rf "$arbeit"' EXIT
fehler=0
nicht() { echo "FEHLER: $*" >&2; fehler=1; }
foto() { [ -n "$bilder" ] && import -window root "$bilder/$1.png"; }
# Waits until the program has handled what was sent.
ruhe() { sleep "${1:-0.4}"; }

printf '(#ZUSTANDSDEKLARATION Rot)\r\n(#EREIGNISDEKLARATION Taste)\r\n// eine Ampel {Kommentar} 42\r\n' >"$arbeit/ampel.t"

"$teditor" "$arbeit/ampel.t" &
pid=$!
fenster="$(xdotool search --sync --onlyvisible --name '^T-Editor - ampel.t$' | head -1)"
[ -n "$fenster" ] || { echo "kein Fenster" >&2; exit 1; }
xdotool windowfocus --sync "$fenster"
ruhe 1
foto 1-geladen

# Type a line at the end; Return on the new line records an undo step, so
# Ctrl+Z takes back only what was typed after it.
xdotool key --delay 60 ctrl+End Return
xdotool type --delay 40 '(#ZUSTANDSDEKLARATION Gelb)'
xdotool key --delay 60 Return
xdotool type --delay 40 'xyz'
ruhe
xdotool key --delay 60 ctrl+z BackSpace
# Select the first line with Shift, cut it, paste it at the end.
xdotool key --delay 60 ctrl+Home shift+Down ctrl+x ctrl+End Return ctrl+v
ruhe
xdotool key --delay 60 ctrl+s
ruhe 1
erwartet_t='(#EREIGNISDEKLARATION Taste)\r\n// eine Ampel {Kommentar} 42\r\n(#ZUSTANDSDEKLARATION Gelb)\r\n(#ZUSTANDSDEKLARATION Rot)\r\n\r\n'
printf "$erwartet_t" >"$arbeit/erwartet.t"
cmp "$arbeit/ampel.t" "$arbeit/erwartet.t" || nicht "ampel.t: $(od -c "$arbeit/ampel.t" | head -20)"

xdotool key --delay 60 ctrl+F9
ruhe 1
erwartet_s='(#ZUSTANDSDEKLARATION Gelb)\r\n(#ZUSTANDSDEKLARATION Rot)\r\n(#EREIGNISDEKLARATION Taste)\r\n'
printf "$erwartet_s" >"$arbeit/erwartet.s"
cmp "$arbeit/ampel.s" "$arbeit/erwartet.s" || nicht "ampel.s: $(od -c "$arbeit/ampel.s" 2>&1 | head -20)"
foto 2-gespeichert-uebersetzt

# The popup at the caret: empty, as this window fills no word list.
xdotool key --delay 60 ctrl+Home
xdotool type --delay 40 '(#zu'
xdotool key --delay 60 ctrl+space
ruhe 1
foto 3-popup
xdotool key --delay 60 Escape

# Loading another file with unsaved changes asks first; Abbrechen keeps all.
xdotool mousemove --window "$fenster" 14 9 click 1
ruhe 1
foto 4-frage
frage="$(xdotool search --onlyvisible --name '^T-Editor$' | grep -v "^$fenster$" | head -1)"
[ -n "$frage" ] || nicht "keine Frage zu den Änderungen"
xdotool key --delay 60 Escape
ruhe
cmp "$arbeit/ampel.t" "$arbeit/erwartet.t" || nicht "ampel.t nach Abbrechen verändert"
titel="$(xdotool getwindowname "$fenster")"
[ "$titel" = "T-Editor - ampel.t *" ] || nicht "Titel: $titel"
kill "$pid"
exit $fehler
