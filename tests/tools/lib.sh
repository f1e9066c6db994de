# What the tests of the set-up tools share: a scratch folder $work, removed on the way out
# (made writable first, since a test may take the right to write away), and fail.
work=$(mktemp -d "${TMPDIR:-/tmp}/modara-tools.XXXXXX")
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
