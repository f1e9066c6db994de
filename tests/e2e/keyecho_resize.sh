# A terminal smaller than 80x25 shows a one-line notice while keys keep arriving; made
# large enough again, it shows the whole screen with nothing lost. A larger terminal shows
# the screen at its top-left.
set -u
source "$(dirname "$0")/lib.sh"
keyecho=$(e2e_keyecho_path "$1") || exit 1

e2e_start
e2e_launch_keyecho "$keyecho"
e2e_send Up
e2e_wait_for "key 1: 0 72" || e2e_fail "no key before the resize"

e2e_tmux resize-window -x 60 -y 20
e2e_wait_for "Please enlarge the terminal to 80x25 (now 60x20)" || e2e_fail "no notice in a small terminal"
e2e_send Down Left
e2e_tmux resize-window -x 80 -y 24
e2e_wait_for "(now 80x24)" || e2e_fail "the notice does not follow the size"
e2e_capture | grep -qF "key echo pid" && e2e_fail "the screen shows through the notice"

e2e_tmux resize-window -x 100 -y 30
e2e_wait_for "key 3: 0 75" || e2e_fail "the keys typed meanwhile are not shown after enlarging"
e2e_capture | grep -qF "Please enlarge" && e2e_fail "the notice stays after enlarging"
e2e_capture | head -1 | grep -q "^key echo pid" || e2e_fail "the screen is not at the top-left"
e2e_capture | sed -n 6p | grep -qx "key 2: 0 80" || e2e_fail "the key lines are not where they belong"

e2e_tmux resize-window -x 80 -y 25
e2e_send Right
e2e_wait_for "key 4: 0 77" || e2e_fail "keys do not arrive after the resizes"
e2e_send q
e2e_wait_for "EXIT=0" || e2e_fail "q did not end the program"
e2e_expect_restored
echo "resizes are handled"
