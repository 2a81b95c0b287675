#!/usr/bin/env bash
# One list of Debian packages for building, running and testing; installs only what is missing.
# Sourced by ./run and ./test.
set -euo pipefail

GAME_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core
  libfribidi-dev fonts-noto-core
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
  locales tzdata
)

# Only for the CI's checks (.ci/run): the format check.
GAME_CHECK_PACKAGES=(clang-format)

# Only for tools/fuzz.sh: libFuzzer comes with clang's runtime libraries.
GAME_FUZZ_PACKAGES=(clang libclang-rt-14-dev)

game_install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

game_install_fuzz_deps() {
  game_install_packages "${GAME_FUZZ_PACKAGES[@]}"
}

game_install_check_deps() {
  game_install_packages "${GAME_CHECK_PACKAGES[@]}"
}

game_install_deps() {
  game_install_packages "${GAME_PACKAGES[@]}"
  # The number-text tests run under a comma-decimal locale as well.
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    if [ -f /etc/locale.gen ]; then
      $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
      grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
      $sudo locale-gen >/dev/null 2>&1 || echo "warning: locale-gen failed; locale tests will skip"
    fi
  fi
}
