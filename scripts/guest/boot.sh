# Boots the guest under qemu without a window and runs one script of this checkout in it (see init).
# Sourced, not run; needs lib.sh.

# Software emulation (no /dev/kvm here). QEMU 7.2's emulated SMAP makes the guest kernel oops when
# Wine returns to user mode, so the CPU goes without it.
quillet_guest_qemu=(qemu-system-x86_64 -accel tcg,thread=multi -cpu max,-smap -m 4G -smp 2
  -nodefaults -display none -no-reboot -monitor none)
quillet_guest_boot_seconds=300

# quillet_guest_boot IMAGE_DIR RUN OUT LIMIT [write]
# Runs the script RUN (relative to the checkout) in the guest for at most LIMIT seconds, with the
# results folder OUT (relative to the checkout; emptied first). The guest's own output streams
# here. Changes to the image are dropped unless `write` is given. Returns the script's exit status.
# QUILLET_GUEST_ARGS: words for the guest's kernel command line that the script reads (run-tests).
# qemu's software emulation now and then crashes: a guest that does not come up, or a qemu that
# dies of a signal before the script has ended, is tried once more.
quillet_guest_boot() {
  local image=$1 run=$2 out=$3 limit=$4 mode=${5:-} attempt status
  local outDir=$QUILLET_ROOT/$out
  case $QUILLET_ROOT in *[[:space:]]*)
    echo "guest: the checkout's path has a space; the guest cannot mount it" >&2
    return 1 ;;
  esac
  for attempt in 1 2; do
    status=0
    quillet_guest_boot_once "$image" "$run" "$out" "$limit" "$mode" "$attempt" || status=$?
    # 200: did not come up; 201: qemu crashed during the run.
    if [ "$status" -lt 200 ]; then return "$status"; fi
    [ "$attempt" -eq 2 ] && return 1
    echo "guest: trying once more" >&2
  done
}

quillet_guest_boot_once() {
  local image=$1 run=$2 out=$3 limit=$4 mode=$5 attempt=$6 qemu status i tailer snapshot=on
  local outDir=$QUILLET_ROOT/$out total=$((quillet_guest_boot_seconds + limit + 60))
  [ "$mode" = write ] && snapshot=off
  rm -rf "$outDir"
  mkdir -p "$outDir"
  timeout --foreground -k 10 "$total" "${quillet_guest_qemu[@]}" \
    -serial file:"$outDir/console.log" \
    -kernel "$image/vmlinuz" -initrd "$image/initrd.img" \
    -append "console=ttyS0 root=/dev/vda rw init=/sbin/quillet-init panic=1 quiet \
quillet.share=$QUILLET_ROOT quillet.run=$run quillet.out=$out quillet.limit=$limit\
${QUILLET_GUEST_ARGS:+ $QUILLET_GUEST_ARGS}" \
    -drive file="$image/rootfs.ext4",format=raw,if=virtio,snapshot=$snapshot \
    -virtfs local,path="$QUILLET_ROOT",mount_tag=quillet,security_model=passthrough,id=quillet \
    </dev/null >"$outDir/qemu.log" 2>&1 &
  qemu=$!
  for i in $(seq "$quillet_guest_boot_seconds"); do
    [ -f "$outDir/booted" ] && break
    kill -0 "$qemu" 2>/dev/null || break
    sleep 1
  done
  if [ ! -f "$outDir/booted" ]; then
    if kill -0 "$qemu" 2>/dev/null; then
      kill "$qemu" 2>/dev/null || true
      wait "$qemu" 2>/dev/null || true
      echo "guest: the guest did not come up within $quillet_guest_boot_seconds s (attempt $attempt)" >&2
    else
      status=0
      wait "$qemu" || status=$?
      echo "guest: qemu ended with status $status before the guest came up (attempt $attempt)" >&2
    fi
    quillet_guest_tell "$outDir"
    return 200
  fi
  echo "guest: booted in ${i} s (attempt $attempt)"
  # The guest's log streams here while it runs.
  touch "$outDir/guest.log"
  tail -n +1 -F --pid="$qemu" "$outDir/guest.log" 2>/dev/null &
  tailer=$!
  status=0
  wait "$qemu" || status=$?
  # tail ends by itself once it has shown the last lines after qemu's end.
  for i in $(seq 50); do
    kill -0 "$tailer" 2>/dev/null || break
    sleep 0.1
  done
  kill "$tailer" 2>/dev/null || true
  wait "$tailer" 2>/dev/null || true
  if [ -f "$outDir/status" ]; then
    return "$(cat "$outDir/status")"
  fi
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "guest: qemu did not end within $total s and was stopped" >&2
    quillet_guest_tell "$outDir"
    return 1
  fi
  echo "guest: the guest ended without a result (qemu's exit status $status, attempt $attempt)" >&2
  quillet_guest_tell "$outDir"
  [ "$status" -gt 128 ] && return 201
  return 1
}

# What qemu and the guest's console said last, for a failure's reason.
quillet_guest_tell() {
  echo "guest: qemu said:" >&2
  tail -n 5 "$1/qemu.log" >&2 || true
  echo "guest: the last lines of the guest's console:" >&2
  tail -n 15 "$1/console.log" >&2 || true
}

# The image for this checkout's guest scripts: /var/cache/quillet-guest/image-KEY, KEY a hash of
# what makes it. Built from nothing when missing (about 6 minutes); other images there are removed.
# Prints its folder.
quillet_guest_cache=/var/cache/quillet-guest
quillet_guest_image() {
  local here=$QUILLET_ROOT/scripts/guest key dir
  key=$(cat "$here/build-image" "$here/packages.sh" "$here/init" "$here/prepare" | sha256sum | cut -c1-16)
  dir=$quillet_guest_cache/image-$key
  mkdir -p "$quillet_guest_cache"
  (
    # One build at a time; a second run waits for it and then uses its image.
    flock -w 3600 9 || { echo "guest: the image lock was not free within an hour" >&2; exit 1; }
    [ -f "$dir/ready" ] && exit 0
    echo "guest: building the image $dir" >&2
    # What a stopped build left: its chroot's mounts first, so that rm stays out of them.
    findmnt -rn -o TARGET | grep "^$dir.partial/" | sort -r | xargs -r -n 1 umount -l
    rm -rf --one-file-system "$dir.partial"
    "$here/build-image" "$dir.partial" >&2 || exit 1
    mv "$dir.partial" "$dir"
    touch "$dir/ready"
    find "$quillet_guest_cache" -mindepth 1 -maxdepth 1 -name 'image-*' ! -path "$dir" -exec rm -rf {} +
  ) 9>"$quillet_guest_cache/lock" || return 1
  echo "$dir"
}
