# tools/install-deps on a faked system: PATH holds only stand-ins for id, dpkg-query, sudo
# and apt-get, so the test decides who runs it and what is installed, and sees what would
# be installed.
#   bash install_deps.sh PROJECT_FOLDER
set -u
script=$(cd "$1" && pwd)/tools/install-deps
source "$(dirname "$0")/lib.sh"
bin=$work/bin
mkdir "$bin"
for tool in grep mktemp tail rm cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
cat >"$bin/id" <<'STUB'
#!/bin/bash
echo "$FAKE_UID"
STUB
# Every package is missing unless FAKE_ALL_INSTALLED is set.
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
[ -n "${FAKE_ALL_INSTALLED:-}" ] && printf 'install ok installed'
STUB
cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
echo "$*" >>"$FAKE_APT_LOG"
if [ -n "${FAKE_APT_FAILS:-}" ] && [ "$1" = install ]; then
  for i in $(seq 1 40); do echo "progress line $i"; done
  echo "E: Unable to locate package libgtest-dev"
  exit 100
fi
echo "lots of dpkg output"
STUB
ln -s "$(command -v seq)" "$bin/seq"
chmod +x "$bin"/*
export FAKE_APT_LOG=$work/apt.log

# Runs the script as user $1 for command $2; sets out, err, code and installed (the packages
# given to apt-get install, or empty).
deps() {
  rm -f "$FAKE_APT_LOG"
  FAKE_UID=$1 PATH=$bin /bin/bash "$script" "$2" >"$work/out" 2>"$work/err"
  code=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
  installed=$(grep '^install' "$FAKE_APT_LOG" 2>/dev/null | sed 's/^install -y -qq --no-install-recommends //')
}
has() { [[ " $installed " == *" $1 "* ]]; }

# As root: one line, and each command asks for its own packages only.
while IFS='|' read -r command wanted unwanted; do
  deps 0 "$command"
  [ "$code" = 0 ] || fail "$command as root: exit $code: $err"
  [ "$(wc -l <<<"$out")" = 1 ] && [ -z "$err" ] || fail "$command: not one line: $out $err"
  for p in $wanted; do has "$p" || fail "$command does not install $p: $installed"; done
  for p in $unwanted; do has "$p" && fail "$command installs $p: $installed"; done
done <<'CASES'
run|cmake g++ pkg-config libncurses-dev libasound2-dev|clang libclang-rt-14-dev libgtest-dev tmux lintian
test|cmake g++ libgtest-dev libgmock-dev libbenchmark-dev tmux man-db|clang libclang-rt-14-dev lintian
package|g++ libgtest-dev dpkg-dev lintian|clang
fuzz|g++ libgtest-dev clang libclang-rt-14-dev|lintian
ci|g++ libgtest-dev tmux lintian clang libclang-rt-14-dev|
CASES
deps 0 run
[ "$out" = "Installing the Debian packages that make run needs: $installed" ] || fail "the line: $out"

# A user without sudo: two lines of advice, nothing installed, a non-zero exit.
deps 1000 test
[ "$code" != 0 ] || fail "without sudo: exit 0"
[ -z "$out" ] && [ "$(wc -l <<<"$err")" = 2 ] || fail "without sudo, not two lines: $out $err"
grep -q "^make test needs these Debian packages, which are not installed: cmake .* tmux" <<<"$err" ||
  fail "without sudo, the first line: $err"
grep -q "^Install them as root with: apt-get install cmake .*libgtest-dev" <<<"$err" || fail "the second line: $err"
[ ! -e "$FAKE_APT_LOG" ] || fail "without sudo, apt-get ran"

# A user with sudo installs through it.
printf '#!/bin/bash\necho sudo >>"$FAKE_APT_LOG"\nexec "$@"\n' >"$bin/sudo" && chmod +x "$bin/sudo"
deps 1000 run
[ "$code" = 0 ] && grep -q '^sudo$' "$FAKE_APT_LOG" && has cmake || fail "with sudo: $code $err $(cat "$FAKE_APT_LOG")"
rm "$bin/sudo"

# Nothing missing: nothing said, nothing run.
FAKE_ALL_INSTALLED=1 deps 1000 ci
[ "$code" = 0 ] && [ -z "$out$err" ] && [ ! -e "$FAKE_APT_LOG" ] || fail "all installed: $code $out $err"

# A failing install: the line, then the end of the log, and a non-zero exit.
FAKE_APT_FAILS=1 deps 0 run
[ "$code" != 0 ] || fail "a failed install exits 0"
grep -q "E: Unable to locate package" <<<"$err" || fail "the log's end is not shown: $err"
grep -q "progress line 1$" <<<"$err" && fail "the whole log is shown: $err"

deps 0 bogus
[ "$code" = 2 ] && grep -q "unknown command 'bogus'" <<<"$err" || fail "an unknown command: $code $err"
exit 0
