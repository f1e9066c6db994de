# Keys sent through a real terminal (tmux) arrive as the PC codes the key reader expects,
# in order, typed ahead or not; 'q' ends the program with exit code 0 and gives back the
# shell's screen and terminal modes.
set -u
source "$(dirname "$0")/lib.sh"
keyecho=$(e2e_keyecho_path "$1") || exit 1

# tmux key name (or "hex:" raw bytes as a terminal sends them) -> codes shown.
cases=(
  "Enter|13" "Escape|27" "Tab|9" "BSpace|8" "hex:08|127" "C-c|3" "C-x|24" "C-z|26" "C-s|19" "C-q|17"
  "Space|32" "a|97" "A|65"
  "Up|0 72" "Down|0 80" "Left|0 75" "Right|0 77" "Home|0 71" "End|0 79" "PPage|0 73" "NPage|0 81"
  "IC|0 82" "DC|0 83" "BTab|0 15"
  "C-Left|0 115" "C-Right|0 116" "C-End|0 117" "C-NPage|0 118" "C-Home|0 119" "C-PPage|0 132" "C-Up|0 141"
  "F1|0 59" "F4|0 62" "F5|0 63" "F10|0 68" "F11|0 133" "F12|0 134"
  "S-F1|0 84" "S-F10|0 93" "C-F1|0 94" "C-F10|0 103" "M-F1|0 104" "M-F10|0 113"
  "M-q|0 16" "M-Q|0 16" "M-a|0 30" "M-l|0 38" "M-k|0 37" "M-m|0 50" "M-1|0 120" "M-6|0 125" "M-7|0 126" "M-0|0 129"
  "hex:1b 5b 5b 41|0 59" "hex:1b 5b 35 5e|0 132" "hex:1b 4f 48|0 71" "hex:1b 5b 31 7e|0 71" "hex:1b 5b 38 7e|0 79"
  "hex:1b 5b 39 39 7e 62|98" "hex:c3 a9|130" "hex:e9 63|233"
)

e2e_start
e2e_launch_keyecho "$keyecho"

count=0
expect_key() {  # $1: the codes the next key must show
  count=$((count + 1))
  e2e_wait_for "key $count: $1" || e2e_fail "key $count: expected codes '$1'"
}

for case in "${cases[@]}"; do
  key=${case%%|*}
  codes=${case#*|}
  if [ "${key#hex:}" != "$key" ]; then
    # shellcheck disable=SC2086  # the bytes are separate words
    e2e_send -H ${key#hex:}
  else
    e2e_send "$key"
  fi
  expect_key "$codes"
  # The unknown sequence before 'b' gives nothing; the 0xE9 before 'c' is two keys.
  if [ "$key" = "hex:e9 63" ]; then expect_key 99; fi
done

# Typed ahead in one burst, Esc among them: all arrive, in order.
e2e_send Down Escape Up Enter x
for codes in "0 80" "27" "0 72" "13" "120"; do expect_key "$codes"; done

e2e_send q
e2e_wait_for "EXIT=0" || e2e_fail "q did not end the program with exit code 0"
e2e_expect_restored
echo "all ${count} keys arrived as expected"
