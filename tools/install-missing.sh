# SPDX-License-Identifier: MIT
# Sourced by demo.sh and test.sh: installs the Debian packages LOG-WBL needs that are missing.

PACKAGES=(cmake g++ ninja-build pkg-config libncurses-dev libgtest-dev libgmock-dev googletest
          libbenchmark-dev tmux hamradio-files python3 ncurses-term foot-terminfo kitty-terminfo
          libhamlib-dev libhamlib-utils clang libclang-rt-dev)

install_missing() {
  local missing=() pkg
  for pkg in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if ! command -v apt-get >/dev/null; then
    echo "Please install: ${missing[*]}" >&2
    return 1
  fi
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}
