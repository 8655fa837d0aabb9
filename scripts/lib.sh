# Shared by the README's commands: package installation, the Wine user and prefix, wineserver.
# Sourced, not run.

QUILLET_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUILLET_WINE_USER=quillet
QUILLET_WINE_HOME=/home/$QUILLET_WINE_USER
export QUILLET_WINEPREFIX=$QUILLET_WINE_HOME/.wine-quillet
# Windows programs are staged here: the clone itself may lie where that user cannot enter.
export QUILLET_WINE_STAGE=/var/tmp/quillet-wine
QUILLET_WINE64=/usr/lib/wine/wine64

quillet_packages=(
  cmake make g++ googletest libgtest-dev libbenchmark-dev
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  wine wine64 xvfb x11-utils fonts-wqy-microhei imagemagick icoutils locales
  clang libclang-rt-14-dev
  libcli11-dev nlohmann-json3-dev
)

quillet_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

quillet_install_packages() {
  local missing=() p
  for p in "${quillet_packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  quillet_as_root apt-get update -q
  quillet_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}

# Wine takes the ANSI code page from the locale: zh_CN.UTF-8 gives GBK (936), as on a Chinese Windows.
quillet_ensure_locale() {
  locale -a 2>/dev/null | grep -qi '^zh_CN\.utf-\?8$' && return 0
  quillet_as_root localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
}

quillet_wine_vars() {
  echo HOME="$QUILLET_WINE_HOME" USER="$QUILLET_WINE_USER" WINEPREFIX="$QUILLET_WINEPREFIX" \
    WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 \
    ${DISPLAY:+DISPLAY=$DISPLAY}
}

# Runs a command as the Wine user (Wine as root would ignore the read-only attribute), with a clean
# environment that holds the Wine settings and nothing of the caller's.
quillet_as_wine_user() {
  local vars
  read -r -a vars <<<"$(quillet_wine_vars)"
  if [ "$(id -un)" = "$QUILLET_WINE_USER" ]; then
    env -i PATH=/usr/bin:/bin "${vars[@]}" "$@"
  else
    quillet_as_root runuser -u "$QUILLET_WINE_USER" -- env -i PATH=/usr/bin:/bin "${vars[@]}" "$@"
  fi
}

quillet_setup_wine() {
  quillet_ensure_locale
  if ! id "$QUILLET_WINE_USER" >/dev/null 2>&1; then
    quillet_as_root useradd -m -s /bin/bash "$QUILLET_WINE_USER"
  fi
  quillet_as_root mkdir -p "$QUILLET_WINE_STAGE"
  quillet_as_root chown "$QUILLET_WINE_USER": "$QUILLET_WINE_STAGE"
  quillet_as_root chmod 0755 "$QUILLET_WINE_STAGE"
  if [ ! -f "$QUILLET_WINEPREFIX/system.reg" ]; then
    echo "Creating the Wine prefix $QUILLET_WINEPREFIX"
    quillet_as_wine_user /usr/bin/wineboot -i >/dev/null 2>&1 || true
    quillet_as_wine_user /usr/bin/wineserver -w || true
    # Without a window manager Wine draws its own caption bar.
    quillet_as_wine_user "$QUILLET_WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
      >/dev/null 2>&1 || true
    quillet_as_wine_user "$QUILLET_WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f \
      >/dev/null 2>&1 || true
    quillet_as_wine_user /usr/bin/wineserver -w || true
  fi
}

# A persistent wineserver makes each Wine start cost a tenth of a cold one.
# Wine's background services start with the first program and keep its output open; started here
# with no output of ours, they never hold a test's pipe.
quillet_wineserver_start() {
  quillet_as_wine_user /usr/bin/wineserver -p
  quillet_as_wine_user "$QUILLET_WINE64" cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

quillet_wineserver_stop() {
  quillet_as_wine_user /usr/bin/wineserver -k >/dev/null 2>&1 || true
}
