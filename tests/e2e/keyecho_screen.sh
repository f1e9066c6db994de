# The screen in a real terminal whose environment sets no locale: every code-page-437
# glyph, the control codes' pictures included, and the PC colours in PC order as the
# 256-colour palette's fixed entries.
set -u
source "$(dirname "$0")/lib.sh"
keyecho=$(e2e_keyecho_path "$1") || exit 1

e2e_start
e2e_launch_keyecho "$keyecho"

glyphs=$(e2e_capture | sed -n 2p)
expected='glyphs: ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂░▒▓█'
case "$glyphs" in
  "$expected"*) ;;
  *) e2e_fail "glyph line is '$glyphs'" ;;
esac
case "$glyphs" in *é) ;; *) e2e_fail "byte 130 does not show as é: '$glyphs'" ;; esac

# Line 3 shows '#' in each of the 16 colours, in PC order; tmux reports each as the
# 256-colour palette entry it was given.
colours=$(e2e_capture -e | sed -n 3p)
shown=$(printf '%s' "$colours" | grep -oE '38;5;[0-9]+m(.\[48;5;[0-9]+m)?#' | sed -E 's/^38;5;([0-9]+)m.*/\1/' | tr '\n' ' ')
expected_fg='16 19 34 37 124 127 130 248 240 63 83 87 203 207 227 231 '
[ "$shown" = "$expected_fg" ] || e2e_fail "foreground colours are '$shown', expected '$expected_fg'"
case "$colours" in *'48;5;124m '*) ;; *) e2e_fail "red background missing: $(printf '%q' "$colours")" ;; esac

e2e_send q
e2e_wait_for "EXIT=0" || e2e_fail "q did not end the program"
e2e_expect_restored
echo "glyphs and colours show"
