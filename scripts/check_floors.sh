#!/usr/bin/env bash
# Fails when a source includes a header of a floor above its own, or when two
# binding folders include each other (they meet only through kit/). The
# floors, bottom up:
#   platform/  host/  convert/  kit/  core/ auto/ ui/ extension/ network/ storage/  app/
# tools/ may use host/ and below; tests/, bench/, fuzz/ and examples/ anything.
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
  case "$1" in
    platform) echo 0 ;;
    host) echo 1 ;;
    convert) echo 2 ;;
    kit) echo 3 ;;
    core | auto | ui | extension | network | storage) echo 4 ;;
    app) echo 5 ;;
    tools) echo 2 ;;
    *) echo "" ;;
  esac
}

status=0
while IFS= read -r file; do
  from=${file%%/*}
  from_rank=$(rank "$from")
  [ -n "$from_rank" ] || continue
  while IFS=: read -r line include; do
    to=${include%%/*}
    to_rank=$(rank "$to")
    # Engine headers ("Node.h", "ui/Widget.h") are the platform's.
    [ -n "$to_rank" ] && [ -f "$include" ] || continue
    if [ "$to_rank" -gt "$from_rank" ] || { [ "$to_rank" -eq 4 ] && [ "$from_rank" -eq 4 ] && [ "$to" != "$from" ]; }; then
      echo "$file:$line: includes $include from the floor above or beside it"
      status=1
    fi
  done < <(grep -nE '^\s*#\s*include\s+"' "$file" | sed -E 's/^([0-9]+):\s*#\s*include\s+"([^"]+)".*/\1:\2/')
done < <(git ls-files '*.h' '*.cpp' '*.hpp' '*.cc' | grep -E '^(platform|host|convert|kit|core|auto|ui|extension|network|storage|app|tools)/')

if [ "$status" -eq 0 ]; then echo "floors: no upward include"; fi
exit "$status"
