#!/usr/bin/env bash
# Every hidapi function a Windows program imports is exported by the
# simulated indicator's hidapi.dll. Wine starts a program whose DLL lacks one
# (it only warns); Windows refuses to, so the gap has to be caught here.
# Usage: check-stand-in-exports.sh OBJDUMP STAND_IN_DLL PROGRAM.exe...
set -euo pipefail
objdump="$1" stand_in="$2"
shift 2

exports="$("${objdump}" -p "${stand_in}" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
           sed -n 's/^[[:space:]]*\[[[:space:]]*[0-9]*\][[:space:]]*\([A-Za-z_0-9]*\)$/\1/p' | sort -u)"
[ -n "${exports}" ] || { echo "FAIL: ${stand_in} exports nothing"; exit 1; }

status=0
for program in "$@"; do
  imports="$("${objdump}" -p "${program}" | sed -n '/DLL Name: hidapi.dll/,/^$/p' |
             sed -n 's/^[[:space:]]*[0-9a-f]\+[[:space:]]\+[0-9]\+[[:space:]]\+\([A-Za-z_0-9]*\)$/\1/p' | sort -u)"
  [ -n "${imports}" ] || { echo "FAIL: ${program} imports nothing from hidapi.dll"; status=1; continue; }
  missing="$(comm -23 <(printf '%s\n' "${imports}") <(printf '%s\n' "${exports}"))"
  if [ -n "${missing}" ]; then
    echo "FAIL: $(basename "${program}") imports what the stand-in lacks: ${missing//$'\n'/ }"
    status=1
  else
    echo "ok: $(basename "${program}") imports $(printf '%s\n' "${imports}" | wc -l) functions, all exported"
  fi
done
exit "${status}"
