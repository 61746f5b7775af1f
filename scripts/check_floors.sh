#!/usr/bin/env bash
# Fails when a source includes a header of a floor above its own, or when two
# binding folders include each other (they meet only through kit/). The
# floors, bottom up:
#   platform/  host/  convert/  kit/  core/ auto/ ui/ extension/ network/ storage/  app/
# tools/ may use host/ and below; tests/, bench/, fuzz/ and examples/ anything.
set -euo pipefail
cd "$(dirname "$0")/.."

# One pass over every quoted include of the floors' sources: file, line, header.
# (grep finds nothing in a batch of files without includes: not a failure.)
includes=$(git ls-files '*.h' '*.cpp' '*.hpp' '*.cc' |
  grep -E '^(platform|host|convert|kit|core|auto|ui|extension|network|storage|app|tools)/' |
  { xargs grep -nE '^\s*#\s*include\s+"' /dev/null || true; } |
  sed -E 's/^([^:]+):([0-9]+):\s*#\s*include\s+"([^"]+)".*/\1:\2:\3/')

while IFS=: read -r file line include; do
  # Engine headers ("Node.h", "ui/Widget.h") are the platform's: only an
  # include naming a file of the tree from its root counts.
  if [ -f "$include" ]; then printf '%s:%s:%s\n' "$file" "$line" "$include"; fi
done <<<"$includes" |
  awk -F: '
    function rank(dir) {
      if (dir == "platform") return 0
      if (dir == "host") return 1
      if (dir == "convert" || dir == "tools") return 2
      if (dir == "kit") return 3
      if (dir ~ /^(core|auto|ui|extension|network|storage)$/) return 4
      if (dir == "app") return 5
      return -1
    }
    {
      split($1, f, "/"); split($3, t, "/")
      from = rank(f[1]); to = rank(t[1])
      if (from < 0 || to < 0) next
      if (to > from || (to == 4 && from == 4 && t[1] != f[1])) {
        print $1 ":" $2 ": includes " $3 " from the floor above or beside it"
        bad = 1
      }
    }
    END {
      if (bad) exit 1
      print "floors: no upward include"
    }'
