# A riff of 40 notes in the results window: a page at a time, every name of the page being
# played on the screen with the signs of the notes played so far directly beneath, page
# after page, and the degrees of the page on the formula line. An 8-note riff shows as a
# short item always has: its names, a blank line, its signs. The print file holds every
# name of both. The notes take real time (in silence without a sound card).
set -u
source "$(dirname "$0")/lib.sh"
modara=$(e2e_abs_path "$1")

e2e_start
cp "$(dirname "$0")/fixtures/long-riff/riffs.dat" "$E2E_DIR/riffs.dat"

long=(1 2 3 4 5 6 7 8 7 6 5 4 3 2 1 0 3 5 8 10 12 10 8 5 3 1 0 -3 4 -5 5 -7 8 5 -7 5 4 -3 1 0)
declare -A name_in_c=([1]=C [2]=D [3]=E [4]=F [5]=G [6]=A [7]=B [8]=C [10]=E [12]=G [-3]=D#/Eb [-5]=F#/Gb
  [-7]=A#/Bb)
rest="▬"
sign="♫"

# A name or sign with the blanks to its tab stop; the glyphs are one cell of several bytes.
cell() { if [ "$1" = "$rest" ] || [ "$1" = "$sign" ]; then printf '%s       ' "$1"; else printf '%-8s' "$1"; fi; }
blanks() { printf '%*s' "$1" ''; }

# Line $2 (0 or 1) of page $1, 9 notes a line and 18 a page: the names, 72 columns.
names_line() {
  local first=$(($1 * 18 + $2 * 9)) i text="" count=0
  for ((i = first; i < first + 9 && i < ${#long[@]}; i++)); do
    if [ "${long[$i]}" = 0 ]; then text+=$(cell "$rest"); else text+=$(cell "${name_in_c[${long[$i]}]}"); fi
    count=$((count + 1))
  done
  printf '%s%s' "$text" "$(blanks $((72 - 8 * count)))"
}
# The signs of the first $3 notes of that line.
signs_line() {
  local first=$(($1 * 18 + $2 * 9)) i text=""
  for ((i = first; i < first + $3; i++)); do
    if [ "${long[$i]}" = 0 ]; then text+=$(cell "$rest"); else text+=$(cell "$sign"); fi
  done
  printf '%s%s' "$text" "$(blanks $((72 - 8 * $3)))"
}
line_length() { local n=$((${#long[@]} - $1 * 18 - $2 * 9)); [ "$n" -lt 0 ] && n=0; [ "$n" -gt 9 ] && n=9; echo "$n"; }
formula_of() {
  local i text=""
  for ((i = $1 * 18; i < $1 * 18 + 18 && i < ${#long[@]}; i++)); do text+=" ${long[$i]} "; done
  printf '%s' "${text% }"  # the terminal's copy of the line ends at its last character
}

# Row $2 (0-based) of the capture $1, columns 2 to 73: the interior of the results window.
results_row() { printf '%s\n' "$1" | sed -n "$(($2 + 1))p" | LC_ALL=C.UTF-8 sed -E 's/^..(.{72}).*/\1/'; }

# Which page the capture $1 shows in a state the display can be in, as "page signs-so-far";
# nothing when it shows none of them.
page_shown() {
  local screen=$1 page line0 line1 s0 s1 k0 k1
  line0=$(results_row "$screen" 17)
  line1=$(results_row "$screen" 20)
  s0=$(results_row "$screen" 18)
  s1=$(results_row "$screen" 21)
  for page in 0 1 2; do
    [ "$line0" = "$(names_line $page 0)" ] && [ "$line1" = "$(names_line $page 1)" ] || continue
    printf '%s\n' "$screen" | sed -n 25p | grep -qF -- "$(formula_of $page)" || continue
    for ((k0 = 0; k0 <= $(line_length $page 0); k0++)); do
      [ "$s0" = "$(signs_line $page 0 $k0)" ] || continue
      for ((k1 = 0; k1 <= $(line_length $page 1); k1++)); do
        [ "$s1" = "$(signs_line $page 1 $k1)" ] || continue
        if [ "$k1" -gt 0 ] && [ "$k0" -lt 9 ]; then continue; fi
        echo "$page $((k0 + k1))"
        return
      done
    done
  done
}

e2e_launch "$modara"
e2e_wait_for "Choose Option" || e2e_fail "the main menu did not show"
e2e_send Down Down Enter
e2e_wait_for "Choose Key" || e2e_fail "the key menu did not open"
e2e_send Enter
e2e_wait_for "Choose Riff" || e2e_fail "the item menu did not open"
e2e_send Enter
e2e_wait_for "Long Riff riff in key of C" || e2e_fail "no display of the long riff"

# Page after page, until the last note's sign is up.
last_page=-1 last_count=-1 seen=""
for ((tries = 0; tries < 400; tries++)); do
  screen=$(e2e_capture)
  shown=$(page_shown "$screen")
  if [ -z "$shown" ]; then
    # A frame may be caught while the terminal takes it in: look again at once.
    screen=$(e2e_capture)
    shown=$(page_shown "$screen")
    [ -n "$shown" ] || { echo "$screen" >&2; e2e_fail "the results window shows no page of the riff as it plays"; }
  fi
  read -r page count <<<"$shown"
  if [ "$page" -lt "$last_page" ] || { [ "$page" = "$last_page" ] && [ "$count" -lt "$last_count" ]; }; then
    e2e_fail "the display went back from page $last_page ($last_count signs) to page $page ($count signs)"
  fi
  [ "$page" != "$last_page" ] && seen+="$page"
  last_page=$page last_count=$count
  [ "$page" = 2 ] && [ "$count" = 4 ] && break
  sleep 0.05
done
[ "$seen" = "012" ] || [ "$seen" = "12" ] || e2e_fail "pages seen in turn: '$seen', not 0, 1 and 2"
[ "$last_count" = 4 ] || e2e_fail "the last page did not get all its signs"

# The 8-note riff, as a short item shows: names, a blank line, the signs.
e2e_wait_for "Choose Riff" || e2e_fail "the item menu did not come back"
e2e_send Down Enter
e2e_wait_for "Short Riff riff in key of C" || e2e_fail "no display of the short riff"
short_names="C       E       G       C       G       E       C       ▬       "
short_signs="♫       ♫       ♫       ♫       ♫       ♫       ♫       ▬       "
for ((tries = 0; tries < 100; tries++)); do
  screen=$(e2e_capture)
  [ "$(results_row "$screen" 19 | LC_ALL=C.UTF-8 cut -c1-64)" = "$short_signs" ] && break
  sleep 0.1
done
[ "$(results_row "$screen" 17 | LC_ALL=C.UTF-8 sed -E 's/^(.{64}).*/\1/')" = "$short_names" ] ||
  e2e_fail "the short riff's names are not on the first line"
[ "$(results_row "$screen" 18)" = "$(blanks 72)" ] || e2e_fail "the line under the short riff's names is not blank"
[ "$(results_row "$screen" 19 | LC_ALL=C.UTF-8 sed -E 's/^(.{64}).*/\1/')" = "$short_signs" ] ||
  e2e_fail "the short riff's signs are not on the third line"
printf '%s\n' "$screen" | sed -n 25p | grep -qF " 1  3  5  8  5  3  1  0" || e2e_fail "the short riff's degrees"

e2e_send Escape Escape Escape
e2e_wait_for "EXIT=0" || e2e_fail "the program did not end with exit code 0"
e2e_expect_restored

long_names=()
for d in "${long[@]}"; do if [ "$d" = 0 ]; then long_names+=($'\x16'); else long_names+=("${name_in_c[$d]}"); fi; done
e2e_expect_file "$E2E_DIR/riffs.prt" \
  "$(e2e_print_block " Long Riff riff in key of C " "${long_names[@]}")$(e2e_print_block " Short Riff riff in key of C " C E G C G E C $'\x16')"
echo "long items ok"
