# tools/readme-examples on a README of its own: the marks for left-out text, a stale output
# found and then written anew by --update with the marks kept, and --build.
#   bash readme_examples.sh PROJECT_FOLDER BUILD_FOLDER
set -u
source "$(dirname "$0")/lib.sh"
tool=$(cd "$1" && pwd)/tools/readme-examples
build=$(cd "$2" && pwd)
cat >"$work/README.md" <<'README'
Some text, and a block that is no example:
```
$ printf 'one\ntwo\nthree\n'
one
...
$ echo '{"name":"x","keyboard":[1,2,3],"end":true}'
{"name":"x","keyboard":[...],"end":true}
$ echo fresh; echo text
stale
text
$ build/modara --version | cut -c1-6
Modara
```
More text.
README
cp "$work/README.md" "$work/shown.md"

"$tool" --build "$build" "$work/README.md" >"$work/out" && fail "a stale example passed: $(cat "$work/out")"
grep -q "4 README examples, 1 differ" "$work/out" || fail "the report: $(cat "$work/out")"
grep -q "line 8: \$ echo fresh; echo text" "$work/out" || fail "the stale example is not named: $(cat "$work/out")"

"$tool" --update --build "$build" "$work/README.md" >/dev/null || fail "--update failed"
sed 's/^stale$/fresh/' "$work/shown.md" | diff - "$work/README.md" >"$work/diff" ||
  fail "--update changed more than the stale line: $(cat "$work/diff")"
"$tool" --build "$build" "$work/README.md" >"$work/out" || fail "after --update: $(cat "$work/out")"
exit 0
