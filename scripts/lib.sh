# Shared by the README's commands: package installation, the Wine user and prefix, wineserver.
# Sourced, not run.

QUILLET_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUILLET_WINE_USER=quillet
QUILLET_WINE_HOME=/home/$QUILLET_WINE_USER
# Another prefix can be named, so that two checkouts test side by side without sharing a wineserver.
export QUILLET_WINEPREFIX=${QUILLET_WINEPREFIX:-$QUILLET_WINE_HOME/.wine-quillet}
# Windows programs are staged here: the clone itself may lie where that user cannot enter.
export QUILLET_WINE_STAGE=/var/tmp/quillet-wine
QUILLET_WINE64=/usr/lib/wine/wine64
# The loader for Windows programs: wine64 on the host, whose kernel runs no 32-bit programs; where
# 32-bit Wine is installed (the qemu guest of scripts/guest-test) the one that starts either kind.
QUILLET_WINE=$QUILLET_WINE64
[ -x /usr/lib/wine/wine ] && QUILLET_WINE=/usr/bin/wine

quillet_packages=(
  cmake make g++ googletest libgtest-dev libbenchmark-dev
  g++-mingw-w64-x86-64 g++-mingw-w64-i686 binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  wine wine64 fonts-wine xvfb x11-utils x11-xserver-utils xdotool fonts-wqy-microhei imagemagick
  icoutils
  locales zip unzip
  clang libclang-rt-14-dev
  nlohmann-json3-dev
)
# Only scripts/guest-test needs these: the qemu guest that runs the 32-bit Quillet.exe.
quillet_guest_host_packages=(qemu-system-x86 debootstrap e2fsprogs util-linux)
# Only scripts/bench needs these: the tools compared with and the measuring ones.
quillet_bench_packages=(hyperfine xmlstarlet time python3 diffutils eatmydata)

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
  quillet_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    "${missing[@]}"
}

# Wine takes the ANSI code page and the user interface language from the locale: zh_CN.UTF-8 gives
# GBK (936) and Simplified Chinese, as on a Chinese Windows; en_US.UTF-8 and zh_TW.UTF-8 show the
# dialog in English and in Traditional Chinese, ru_RU, de_DE, es_MX, ko_KR, ja_JP and uk_UA in
# Russian, German, Latin American Spanish, Korean, Japanese and Ukrainian; the others serve the
# native tests of each language's system messages. QUILLET_LOCALES names fewer (the guest's).
quillet_ensure_locale() {
  local name
  for name in ${QUILLET_LOCALES:-zh_CN en_US zh_TW ru_RU de_DE es_MX ko_KR ja_JP uk_UA fr_FR it_IT pl_PL tr_TR es_ES pt_BR}; do
    locale -a 2>/dev/null | grep -qi "^$name\.utf-\?8\$" && continue
    quillet_as_root localedef -i "$name" -f UTF-8 "$name.UTF-8"
  done
}

# The locale Wine programs run in: QUILLET_WINE_LANG (zh_CN.UTF-8 unless set).
quillet_wine_lang() {
  local lang=${QUILLET_WINE_LANG:-zh_CN.UTF-8}
  if ! [[ $lang =~ ^[A-Za-z_]+\.UTF-8$ ]]; then
    echo "not a UTF-8 locale name such as en_US.UTF-8: $lang" >&2
    return 2
  fi
  echo "$lang"
}

# The system's locale where it is not the user interface's: QUILLET_WINE_SYSTEM_LANG, as on a
# Windows of one language whose user chose another. Wine takes the code page and the fonts from
# LC_CTYPE, the user interface language from LC_MESSAGES. Empty when it is the same.
quillet_wine_system_lang() {
  local lang system=${QUILLET_WINE_SYSTEM_LANG:-}
  lang=$(quillet_wine_lang) || return
  [ -z "$system" ] || [ "$system" = "$lang" ] && return 0
  if ! [[ $system =~ ^[A-Za-z_]+\.UTF-8$ ]]; then
    echo "not a UTF-8 locale name such as en_US.UTF-8: $system" >&2
    return 2
  fi
  echo "$system"
}

quillet_wine_vars() {
  local lang system locale
  lang=$(quillet_wine_lang) || return
  system=$(quillet_wine_system_lang) || return
  locale="LANG=$lang LC_ALL=$lang"
  [ -z "$system" ] || locale="LANG=$system LC_MESSAGES=$lang"
  echo HOME="$QUILLET_WINE_HOME" USER="$QUILLET_WINE_USER" WINEPREFIX="$QUILLET_WINEPREFIX" \
    WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" $locale \
    ${DISPLAY:+DISPLAY=$DISPLAY} ${QUILLET_WINE_DPI:+QUILLET_WINE_DPI=$QUILLET_WINE_DPI} \
    ${QUILLET_E2E_DIALOG_WINEDEBUG:+QUILLET_E2E_DIALOG_WINEDEBUG=$QUILLET_E2E_DIALOG_WINEDEBUG}
}

# Runs a command as the Wine user (Wine as root would ignore the read-only attribute), with a clean
# environment that holds the Wine settings and nothing of the caller's.
quillet_as_wine_user() {
  local vars text
  text=$(quillet_wine_vars) || return
  read -r -a vars <<<"$text"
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
    # Made in the main locale whatever locale the caller runs its programs in: Wine keeps the
    # fonts of captions and message boxes with the character set of the locale a prefix was made
    # in, and the other prefixes are copies of this one. A first run in Russian would otherwise
    # leave a prefix that draws every Chinese message as boxes, for every run after it.
    (
      unset QUILLET_WINE_LANG QUILLET_WINE_SYSTEM_LANG
      if [ -x /usr/lib/wine/wine ]; then
        # Through the 32-bit loader a new prefix fails to load kernel32.dll.
        quillet_as_wine_user env WINEARCH=win64 "$QUILLET_WINE64" wineboot -i >/dev/null 2>&1 ||
          true
      else
        quillet_as_wine_user /usr/bin/wineboot -i >/dev/null 2>&1 || true
      fi
      quillet_as_wine_user /usr/bin/wineserver -w || true
      # Without a window manager Wine draws its own caption bar.
      quillet_as_wine_user "$QUILLET_WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed \
        /d N /f >/dev/null 2>&1 || true
      quillet_as_wine_user "$QUILLET_WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated \
        /d N /f >/dev/null 2>&1 || true
      quillet_as_wine_user /usr/bin/wineserver -w || true
    )
  fi
}

# Switches to the prefix for other display scales (the main one's name and "-scaled"), creating it
# if need be, and sets its DPI (96 is 100 %) where Wine reads it: LogPixels in the user's desktop
# settings, Wine's font settings and the current configuration's fonts. Its wineserver is stopped
# after the change, so every program of it starts at the new DPI. The main prefix stays at 100 %.
quillet_use_dpi() {
  local dpi=$1 hex reg key status=0
  if ! [[ $dpi =~ ^[1-9][0-9]*$ ]] || [ "$dpi" -lt 48 ] || [ "$dpi" -gt 480 ]; then
    echo "not a display DPI from 48 to 480 (96 is 100 %): $dpi" >&2
    return 2
  fi
  local main=${QUILLET_WINEPREFIX%-scaled}
  export QUILLET_WINEPREFIX=$main-scaled QUILLET_WINE_DPI=$dpi
  # A copy of the main prefix takes seconds where a new one takes most of a minute; Wine writes
  # each registry file whole and renames it, so a copy never holds half of one.
  if [ ! -f "$QUILLET_WINEPREFIX/system.reg" ] && [ -f "$main/system.reg" ]; then
    echo "Copying the Wine prefix $main to $QUILLET_WINEPREFIX"
    quillet_as_root rm -rf "$QUILLET_WINEPREFIX"
    quillet_as_root cp -a "$main" "$QUILLET_WINEPREFIX.tmp"
    quillet_as_root mv "$QUILLET_WINEPREFIX.tmp" "$QUILLET_WINEPREFIX"
  fi
  quillet_setup_wine
  hex=$(printf '%08x' "$dpi")
  reg=$(quillet_as_root mktemp "$QUILLET_WINE_STAGE/dpi.XXXXXX")
  {
    printf 'REGEDIT4\r\n'
    for key in 'HKEY_CURRENT_USER\Control Panel\Desktop' 'HKEY_CURRENT_USER\Software\Wine\Fonts' \
      'HKEY_CURRENT_CONFIG\Software\Fonts'; do
      printf '\r\n[%s]\r\n"LogPixels"=dword:%s\r\n' "$key" "$hex"
    done
  } | quillet_as_root tee "$reg" >/dev/null
  quillet_as_root chmod 0644 "$reg"
  quillet_as_wine_user "$QUILLET_WINE64" regedit /s "Z:${reg//\//\\}" </dev/null >/dev/null 2>&1 ||
    status=$?
  quillet_as_root rm -f "$reg"
  quillet_as_wine_user /usr/bin/wineserver -k >/dev/null 2>&1 || true
  quillet_as_wine_user /usr/bin/wineserver -w || true
  if [ "$status" -ne 0 ]; then
    echo "regedit could not set $dpi DPI in $QUILLET_WINEPREFIX" >&2
    return 1
  fi
}

# Switches to the prefix for the locale QUILLET_WINE_LANG names, unless it is zh_CN.UTF-8 (the main
# prefix's): the main one's name and the locale's (.wine-quillet-en_US), made once as a copy of
# it. Wine keeps the fonts of captions and message boxes with the character set of the locale the
# prefix was made in (GB2312 here), which English draws as boxes: the copy loses them, and Wine
# makes them again for its locale. Each locale's programs also rewrite the font substitutes for
# their code page, which a prefix of its own keeps from the others. With QUILLET_WINE_SYSTEM_LANG,
# a user interface language on a system of another (.wine-quillet-ko_KR-on-en_US). Before
# quillet_use_dpi.
quillet_use_lang() {
  local lang system name main value reg face
  lang=$(quillet_wine_lang) || return
  system=$(quillet_wine_system_lang) || return
  [ "$lang" = zh_CN.UTF-8 ] && [ -z "$system" ] && return 0
  name=${lang%.UTF-8}
  [ -z "$system" ] || name=$name-on-${system%.UTF-8}
  main=${QUILLET_WINEPREFIX%-scaled}
  export QUILLET_WINEPREFIX=$main
  quillet_setup_wine
  export QUILLET_WINEPREFIX=$main-$name
  [ -f "$QUILLET_WINEPREFIX/system.reg" ] && return 0
  echo "Copying the Wine prefix $main to $QUILLET_WINEPREFIX"
  quillet_as_root rm -rf "$QUILLET_WINEPREFIX" "$QUILLET_WINEPREFIX.tmp"
  # Hard links take no room (the guest's disk has little), but Wine writes its registry files in
  # place: those are copies of their own.
  quillet_as_root cp -al "$main" "$QUILLET_WINEPREFIX.tmp"
  for value in "$main"/*.reg; do
    quillet_as_root cp -p --remove-destination "$value" "$QUILLET_WINEPREFIX.tmp/"
  done
  reg=$(quillet_as_root mktemp "$QUILLET_WINE_STAGE/fonts.XXXXXX")
  {
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop\\WindowMetrics]\r\n'
    for value in CaptionFont SmCaptionFont MenuFont StatusFont MessageFont IconFont; do
      printf '"%s"=-\r\n' "$value"
    done
    # A Windows of another language draws the user's script with the fonts its font links name
    # (SystemLink: MS UI Gothic, Gulim, SimSun, PMingLiU), which it installs with the language.
    # Wine has none of them: each is WenQuanYi Micro Hei here, which has Kana, Kanji and Hangul.
    if [ -n "$system" ]; then
      printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
      for face in "MS UI Gothic" Gulim SimSun PMingLiU; do
        printf '"%s"="WenQuanYi Micro Hei"\r\n' "$face"
      done
    fi
  } | quillet_as_root tee "$reg" >/dev/null
  quillet_as_root chmod 0644 "$reg"
  QUILLET_WINEPREFIX=$QUILLET_WINEPREFIX.tmp quillet_as_wine_user "$QUILLET_WINE64" regedit /s \
    "Z:${reg//\//\\}" </dev/null >/dev/null 2>&1 || true
  quillet_as_root rm -f "$reg"
  # The system's font for dialogs there, Tahoma, which holds none of those scripts: Wine's own,
  # which Wine here does not load by itself, so that they are drawn through its links.
  if [ -n "$system" ] && [ -f /usr/share/wine/fonts/tahoma.ttf ]; then
    for face in tahoma.ttf tahomabd.ttf; do
      quillet_as_root ln -sf "/usr/share/wine/fonts/$face" \
        "$QUILLET_WINEPREFIX.tmp/drive_c/windows/Fonts/$face"
    done
  fi
  QUILLET_WINEPREFIX=$QUILLET_WINEPREFIX.tmp quillet_as_wine_user /usr/bin/wineserver -w || true
  quillet_as_root mv "$QUILLET_WINEPREFIX.tmp" "$QUILLET_WINEPREFIX"
}

# A persistent wineserver makes each Wine start cost a tenth of a cold one.
# Wine's background services start with the first program and keep its output open; started here
# with no output of ours, they never hold a test's pipe.
quillet_wineserver_start() {
  # Refused when one already serves this prefix; that one serves as well.
  quillet_as_wine_user /usr/bin/wineserver -p || true
  quillet_as_wine_user "$QUILLET_WINE64" cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

quillet_wineserver_stop() {
  quillet_as_wine_user /usr/bin/wineserver -k >/dev/null 2>&1 || true
}

# A private X server for the Windows dialog (end-to-end tests, screenshots). Xvfb picks a free
# display number itself and writes it once it accepts connections. Sets DISPLAY and
# QUILLET_XVFB_PID; quillet_xvfb_stop ends that server, by its PID.
quillet_xvfb_start() {
  local numberFile number="" i
  numberFile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" </dev/null >/dev/null 2>&1 &
  QUILLET_XVFB_PID=$!
  for i in $(seq 200); do
    number=$(head -n 1 "$numberFile")
    [ -n "$number" ] && break
    kill -0 "$QUILLET_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numberFile"
  if [ -z "$number" ]; then
    echo "Xvfb did not start" >&2
    quillet_xvfb_stop
    return 1
  fi
  export DISPLAY=":$number"
}

quillet_xvfb_stop() {
  [ -n "${QUILLET_XVFB_PID:-}" ] || return 0
  kill "$QUILLET_XVFB_PID" 2>/dev/null || true
  wait "$QUILLET_XVFB_PID" 2>/dev/null || true
  QUILLET_XVFB_PID=
}

# The Wine user draws on the caller's own display only when that display lets it in.
quillet_allow_wine_user_on_display() {
  command -v xhost >/dev/null && xhost +SI:localuser:"$QUILLET_WINE_USER" >/dev/null 2>&1 || true
}

# Builds Quillet.exe in the win64 preset (QUILLET_WIN64_BUILD names another build folder) and sets
# QUILLET_EXE to it.
quillet_build_exe() {
  local build=${QUILLET_WIN64_BUILD:-$QUILLET_ROOT/build/win64}
  (cd "$QUILLET_ROOT" && cmake --preset win64 -B "$build" >/dev/null &&
    cmake --build "$build" --target Quillet -j"$(nproc)")
  QUILLET_EXE=$build/app/Quillet.exe
}

# Installs Quillet.exe as a player would: into a fresh copy of samples/game that the Wine user can
# reach. Prints the folder.
quillet_stage_game() {
  local exe=$1 folder
  folder=$(quillet_as_root mktemp -d "$QUILLET_WINE_STAGE/game.XXXXXX")
  quillet_as_root cp -r "$QUILLET_ROOT/samples/game/." "$folder/"
  quillet_as_root cp "$exe" "$folder/Quillet.exe"
  quillet_as_root chown -R "$QUILLET_WINE_USER": "$folder"
  echo "$folder"
}

# Starts Quillet.exe in the game folder on $DISPLAY and waits for its dialog. Sets
# QUILLET_DIALOG_PID (the background job) and QUILLET_DIALOG_WINDOW (the dialog's X window).
quillet_dialog_open() {
  local folder=$1 i attempt said
  said=$(mktemp)
  # A second start when the first ended without a window: Wine's start of a process can fail
  # while the system is still setting up (error 1359), which is not the dialog's doing.
  for attempt in 1 2; do
    (cd "$folder" && quillet_as_wine_user "$QUILLET_WINE" ./Quillet.exe) </dev/null >"$said" 2>&1 &
    QUILLET_DIALOG_PID=$!
    QUILLET_DIALOG_WINDOW=
    for i in $(seq 300); do
      QUILLET_DIALOG_WINDOW=$(xwininfo -root -tree 2>/dev/null | awk '/"Quillet1\.0"/ { print $1; exit }')
      [ -n "$QUILLET_DIALOG_WINDOW" ] && { rm -f "$said"; return 0; }
      kill -0 "$QUILLET_DIALOG_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$QUILLET_DIALOG_PID" 2>/dev/null && break
    wait "$QUILLET_DIALOG_PID" 2>/dev/null
    echo "Quillet.exe ended without a dialog (attempt $attempt, status $?); it said:" >&2
    tail -n 5 "$said" >&2
  done
  rm -f "$said"
  echo "Quillet.exe showed no dialog on $DISPLAY" >&2
  return 1
}

# Saves a picture of the dialog once two pictures in a row agree: it has been drawn.
quillet_dialog_capture() {
  local out=$1 shot previous="" current i
  shot=$(mktemp --suffix=.png)
  for i in $(seq 100); do
    # A window not yet drawn cannot be read: no picture, which never counts as settled.
    current=
    if import -window "$QUILLET_DIALOG_WINDOW" "$shot" 2>/dev/null; then
      current=$(identify -format '%#' "$shot" 2>/dev/null) || current=
    fi
    if [ -n "$current" ] && [ "$current" = "$previous" ]; then
      mkdir -p "$(dirname "$out")"
      mv "$shot" "$out"
      return 0
    fi
    previous=$current
    sleep 0.2
  done
  rm -f "$shot"
  echo "the dialog did not settle" >&2
  return 1
}

# Ends the program as a player would, with the Esc key, and waits for it.
quillet_dialog_close() {
  local i
  for i in $(seq 150); do
    # Again every two seconds: a key can reach the window before it has the focus.
    if [ $((i % 20)) -eq 1 ]; then
      xdotool windowfocus "$QUILLET_DIALOG_WINDOW" key Escape >/dev/null 2>&1 || true
    fi
    kill -0 "$QUILLET_DIALOG_PID" 2>/dev/null || { wait "$QUILLET_DIALOG_PID" 2>/dev/null; return 0; }
    sleep 0.1
  done
  echo "Quillet.exe did not end on Esc" >&2
  return 1
}
