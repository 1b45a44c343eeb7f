#!/usr/bin/env bash
# expect_error.sh COMPILER INCLUDE_DIR SOURCE MESSAGE [FLAGS...]: compiling
# SOURCE must fail with exactly one error, and that error must say MESSAGE.
set -uo pipefail
compiler=$1 include=$2 source=$3 message=$4
shift 4
out=$("$compiler" "$@" -fsyntax-only -I "$include" "$source" 2>&1)
rc=$?
if [ "$rc" -eq 0 ]; then
  echo "FAIL: $source compiled"
  exit 1
fi
# Diagnostics read "file:line:col: error: ..." (the quoted source lines do not).
errors=$(grep -cE ': (fatal )?error:' <<<"$out")
if ! grep -qF -- "$message" <<<"$out"; then
  echo "FAIL: the compiler did not say: $message"
  echo "$out"
  exit 1
fi
if [ "$errors" -ne 1 ]; then
  echo "FAIL: $errors errors, expected one"
  echo "$out"
  exit 1
fi
echo "ok: $source fails with: $message"
