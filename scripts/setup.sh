# Shared by run.sh and test.sh: install what is missing from Debian's packages.

TORVA8_PACKAGES=(
  cmake g++ ninja-build ccache pkg-config dpkg-dev desktop-file-utils
  qt6-base-dev libicu-dev libpugixml-dev libzip-dev nettle-dev
  libvlc-dev vlc-plugin-base libvlc-bin vlc-plugin-video-output
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-translations-l10n
  libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick ffmpeg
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
  # ccache, where it is installed: paths inside the checkout count relative to it, so another
  # clone or build directory of the same sources finds the same objects; the precompiled
  # headers are cached too (their time stamps are new in every build directory).
  if command -v ccache >/dev/null 2>&1; then
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$(pwd);CCACHE_NOHASHDIR=1;\
CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;ccache")
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null
}

torva8_build_program() {
  # Installs what is missing and builds the program alone, in Release, in build/.
  torva8_install_missing
  torva8_configure build
  cmake --build build --target torva8
}
