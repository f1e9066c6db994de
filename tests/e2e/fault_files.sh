# Files that fail the real program: a print file in a read-only folder, and the catalogue
# removed or corrupted between two visits to its option. Each ends the program with a
# report that names the file (and for a bad line its line and column), exit code 2 and
# the terminal given back; a print file already written keeps what was shown.
set -u
source "$(dirname "$0")/lib.sh"
e2e_start_fault_test "$1"
modara=$E2E_PROGRAM

# Waits for exit code 2 and checks that the report holds each of the texts $@.
expect_report() {
  e2e_expect_exit 2 "a run-time error"
  local text
  for text in "$@"; do
    grep -qF -- "$text" "$E2E_DIR/err.txt" || e2e_fail "the report lacks '$text': $(cat "$E2E_DIR/err.txt")"
  done
}

# A read-only folder. Root writes anywhere, so it runs the program as nobody instead.
mkdir "$E2E_DIR/ro"
e2e_write_fault_scales "$E2E_DIR/ro"
chmod 555 "$E2E_DIR/ro"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$E2E_DIR"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  if ! "${as_user[@]}" test -x "$modara"; then
    cp "$modara" "$E2E_DIR/modara"
    modara=$E2E_DIR/modara
  fi
fi
e2e_launch_program "${as_user[@]}" env -C "$E2E_DIR/ro" "$modara"
e2e_send Enter
expect_report "run-time error 1105" '"scales.prt" in the folder '"$E2E_DIR/ro" "Permission denied"

# A MIDI file that may be written in that folder, which may not: written in place, whole.
check=$(e2e_test_tool_path modara_recording_check "$1") || exit 1
chmod 755 "$E2E_DIR/ro"
printf 'a longer previous file, longer than the new one will be ......................' >"$E2E_DIR/ro/out.mid"
chmod 666 "$E2E_DIR/ro/out.mid"
chmod 555 "$E2E_DIR/ro"
(cd "$E2E_DIR/ro" && "${as_user[@]}" "$modara" show scale Triad C --midi out.mid >/dev/null) ||
  e2e_fail "--midi into a writable file in a read-only folder failed"
[ "$("$check" midi "$E2E_DIR/ro/out.mid")" = 3 ] || e2e_fail "--midi in place did not write the three notes whole"

# The catalogue removed between two visits.
e2e_launch_program "$modara"
e2e_show_triad
e2e_send Escape
e2e_wait_gone "Choose Key" || e2e_fail "Esc did not leave the option"
rm "$E2E_DIR/scales.dat"
e2e_send Enter
expect_report "run-time error 1101" "scales.dat"
e2e_expect_file "$E2E_DIR/scales.prt" "$E2E_TRIAD_PRINTED"

# The catalogue corrupted between two visits.
e2e_write_fault_scales
e2e_launch_program "$modara"
e2e_show_triad
e2e_send Escape
e2e_wait_gone "Choose Key" || e2e_fail "Esc did not leave the option"
printf 'scale("Triad",[1,3,5])\nscale("Long",[1,2 3])\n' >"$E2E_DIR/scales.dat"
e2e_send Enter
expect_report "run-time error 1102: scales.dat, line 2, column 18: expected ',' or ']' in the list"
e2e_expect_file "$E2E_DIR/scales.prt" "$E2E_TRIAD_PRINTED"
echo "file faults end with a clear report"
