# Shared by run.sh and test.sh: install what is missing from Debian's packages.

TORVA8_PACKAGES=(
  cmake g++ ninja-build ccache pkg-config
  qt6-base-dev libicu-dev libpugixml-dev libzip-dev nettle-dev
  libvlc-dev vlc-plugin-base libvlc-bin vlc-plugin-video-output
  libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick
)

torva8_install_missing() {
  local missing=()
  local p
  for p in "${TORVA8_PACKAGES[@]}" "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      sudo=(sudo)
    elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
      sudo=(sudo)
    else
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root, then run this script again:" >&2
      echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'" >&2
      exit 1
    fi
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

torva8_configure() {
  # $1: build directory; further arguments go to cmake.
  local dir=$1
  shift
  local launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null
}
