# Run-time errors of the real program in tmux: a missing catalogue and a print file that
# cannot be created each end the program with a report naming the file, exit code 2, and
# the terminal given back; --help and --version answer without touching the screen.
set -u
source "$(dirname "$0")/lib.sh"
modara=$(e2e_abs_path "$1")

e2e_start
printf 'scale("Major",[1,3,5])\n' >"$E2E_DIR/chords.dat"
mkdir "$E2E_DIR/chords.prt"

# Starts the program, sends the keys $1, and expects it to end with exit code 2 and a report
# of run-time error $2 that names the file $3, with the terminal given back.
expect_error_exit() {
  local keys=$1 number=$2 file=$3
  e2e_launch "MODARA_WAV=$E2E_DIR/sound.wav $modara 2>$E2E_DIR/err.txt"
  e2e_wait_for "Choose Option" || e2e_fail "the main menu did not show"
  e2e_send "$keys"
  e2e_wait_for "EXIT=2" || e2e_fail "$file: the program did not end with exit code 2"
  e2e_expect_restored
  grep -q "run-time error $number" "$E2E_DIR/err.txt" || e2e_fail "report: $(cat "$E2E_DIR/err.txt")"
  grep -q "$file" "$E2E_DIR/err.txt" || e2e_fail "the report does not name $file: $(cat "$E2E_DIR/err.txt")"
}

# No scales.dat: choosing Scales ends the program with the loader's report.
expect_error_exit Enter 1101 scales.dat
# chords.prt cannot be created (a folder stands in its place).
expect_error_exit c 1105 chords.prt

e2e_launch "$modara --version"
e2e_wait_for "Modara Version info: 1.0 (27-Apr-1992)" || e2e_fail "--version"
e2e_wait_for "EXIT=0" || e2e_fail "--version did not exit with 0"
e2e_launch "$modara --help | head -1"
e2e_wait_for "Usage: modara" || e2e_fail "--help"
echo "program errors ok"
