# Sourced by tests/package/run: scripts/version on small histories, each step a commit (or a
# merge, or a shallow clone) and the version it must give. Expects $root, $work, fail and
# git_as_tester.
history=$work/history
git init -q -b main "$history"
steps=0
step() {  # VERSION CHANGELOG_TOP_ENTRY
  printf 'project(vorlix VERSION %s LANGUAGES C CXX)\n' "$1" >"$history/CMakeLists.txt"
  steps=$((steps + 1))
  printf '# Changes\n\n%s\n\n- step %s\n' "$2" "$steps" >"$history/CHANGELOG.md"
  git -C "$history" add -A
  git_as_tester "$history" commit -q -m "$2"
}
expect() {  # WHAT VERSION_OR_dev [REPOSITORY]
  local said commit
  said=$("$root/scripts/version" "${3:-$history}" 2>"$work/version.err")
  commit=$(git -C "${3:-$history}" rev-parse HEAD)
  case $2 in
    dev) [ "$said" = "$base-dev+${commit:0:7}" ] || fail "$1: '$said', not a development build" ;;
    *) [ "$said" = "$2" ] || fail "$1: '$said', not $2" ;;
  esac
}

base=1.2.0
step 1.2.0 "## 1.2.0 (2026-12-31)";         expect "the first commit, dated" 1.2.0
step 1.2.0 "## 1.2.0 (2026-12-31)";         expect "a later commit, the entry as it was" dev
step 1.2.0 "## 1.2.0";                      expect "an undated entry" dev
step 1.2.0 "## 1.2.0 (soon)";               expect "an entry dated in words" dev
base=1.3.0
step 1.3.0 "## 1.2.0 (2026-12-31)";         expect "the version ahead of the dated entry" dev
git -C "$history" checkout -q -b side
step 1.3.0 "## 1.3.0 (2027-02-01)";         expect "the commit that dates the entry" 1.3.0
git -C "$history" checkout -q main
step 1.3.0 "## 1.3.0 (unreleased)"
git_as_tester "$history" merge -q --no-ff -X theirs -m "merge side" side >/dev/null
expect "a merge that brings the dated entry in" 1.3.0
step 1.3.0 "## 1.3.0 (2027-02-01)";         expect "a commit after the merge" dev
git -C "$history" checkout -q side
git_as_tester "$history" merge -q --no-ff -X theirs -m "merge main into side" main >/dev/null
expect "a merge whose first parent has the dated entry already" dev
git clone -q --depth 1 --branch side "file://$history" "$work/shallow"
expect "a shallow clone, its parent unknown" dev "$work/shallow"
grep -q 'shallow clone' "$work/version.err" || fail "a shallow clone gives no warning"
