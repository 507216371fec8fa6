# Sourced by tests/package/run: what each installer holds and declares, read with msitools, where
# Wine cannot show it. Each holds exactly the program of its processor from the zip (the same as
# from the changed tree), is marked for that processor and refuses Windows before 7; the 32-bit
# one names the 64-bit one to those who run it on 64-bit Windows. Expects $work, $name,
# $unpacked and fail.
# A table's rows, without the three lines of its header; a property's value.
table() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }
property() { table "$1" Property | awk -F'\t' -v name="$2" '$1 == name { print $2 }'; }
expect_installer() {  # MSI PROGRAM_IN_ZIP TEMPLATE
  local msi=$work/a/$1 files=$work/msi-files/$1
  mkdir -p "$files" "$files-b"
  [ "$(msiextract -C "$files" "$msi" | xargs)" = vorlix.scr ] || fail "$1 holds other files"
  msiextract -C "$files-b" "$work/b/$1" >/dev/null
  cmp "$files/vorlix.scr" "$unpacked/$2" && cmp "$files/vorlix.scr" "$files-b/vorlix.scr" ||
    fail "$1 holds another program than the zip's $2"
  msiinfo suminfo "$msi" | grep -qx "Template: $3;1033" || fail "$1 is not for $3"
  table "$msi" LaunchCondition | grep -q '^VersionNT >= 601	' || fail "$1 takes Windows before 7"
}
expect_installer "$name.msi" vorlix.scr x64
expect_installer "$name-x86.msi" x86/vorlix.scr Intel
table "$work/a/$name-x86.msi" LaunchCondition | grep -q "^NOT VersionNT64	.*$name\.msi\.$" ||
  fail "the 32-bit installer does not send 64-bit Windows to the 64-bit one"
