#!/bin/sh
# Lints every manual page in the folder $1 with mandoc -T lint. Any message fails the test,
# a style note included, so the pages stay as clean as they are now. Exit status 77 (skipped)
# when mandoc is not installed; .ci/run installs it.
command -v mandoc >/dev/null 2>&1 || { echo "mandoc is not installed: skipped"; exit 77; }
status=0
found=0
for page in "$1"/*.1; do
  [ -e "$page" ] || continue
  found=1
  mandoc -T lint "$page" || status=1
done
[ "$found" = 1 ] || { echo "no manual page in $1"; exit 1; }
exit $status
