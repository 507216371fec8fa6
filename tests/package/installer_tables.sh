# Sourced by tests/package/run: what each installer holds and declares, read with msitools. Each
# holds exactly the program of its processor from the zip, the same as from the changed tree,
# installed into the system folder for all users, with the version, the publisher and the
# conditions. Expects $work, $name, $numbers, $unpacked and fail.
table() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }   # the rows, without the three header lines
property() { table "$1" Property | awk -F'\t' -v name="$2" '$1 == name { print $2 }'; }
expect_installer() {  # MSI PROGRAM_IN_ZIP TEMPLATE SYSTEM_FOLDER
  local msi=$work/a/$1 files=$work/msi-files/$1
  mkdir -p "$files" "$files-b"
  [ "$(msiextract -C "$files" "$msi" | xargs)" = vorlix.scr ] || fail "$1 holds other files"
  msiextract -C "$files-b" "$work/b/$1" >/dev/null
  cmp "$files/vorlix.scr" "$unpacked/$2" && cmp "$files/vorlix.scr" "$files-b/vorlix.scr" ||
    fail "$1 holds another program than the zip's $2"
  msiinfo suminfo "$msi" | grep -qx "Template: $3;1033" || fail "$1 is not for $3"
  [ "$(property "$msi" ProductName)|$(property "$msi" ProductVersion)|$(property "$msi" Manufacturer)|$(property "$msi" ALLUSERS)" = \
    "Vorlix|$numbers|the Vorlix developers|1" ] || fail "$1: $(table "$msi" Property | tr '\t\n' '= ')"
  table "$msi" Component | grep -q "^Program	.*	$4	" || fail "$1 does not install into $4"
  [ "$(property "$msi" SETSAVER)" = 0 ] || fail "$1 makes it the current screen saver by default"
  table "$msi" LaunchCondition | grep -q '^VersionNT >= 601	' || fail "$1 takes Windows before 7"
}
expect_installer "$name.msi" vorlix.scr x64 System64Folder
expect_installer "$name-x86.msi" x86/vorlix.scr Intel SystemFolder
table "$work/a/$name-x86.msi" LaunchCondition | grep -q "^NOT VersionNT64	.*$name\.msi\.$" ||
  fail "the 32-bit installer does not send 64-bit Windows to the 64-bit one"
if table "$work/a/$name.msi" LaunchCondition | grep -q 'VersionNT64'; then
  fail "the 64-bit installer refuses 64-bit Windows"
fi
