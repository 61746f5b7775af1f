#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libmozjs-102-dev uthash-dev
  libsqlite3-dev libcurl4-openssl-dev libtinyxml2-dev zlib1g-dev libpng-dev libre2-dev
  nlohmann-json3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # every build reads the engine's parameter names with clang++ and Python 3; clang's
  # runtime serves the sanitizer and fuzz builds, lld links
  clang libclang-rt-14-dev lld python3
  openssl
  # the TypeScript compiler: docs/marrowvale.d.ts compiles, and the example game checks against it
  node-typescript
  # a font file for the TTF labels of the guide and the example game
  fonts-dejavu-core
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
