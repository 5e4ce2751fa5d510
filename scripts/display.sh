# Starts and stops a virtual X display for Wine; sourced, not run.
# Uses the caller's DISPLAY when ORVA_USE_DISPLAY=1, otherwise a private Xvfb.
start_display() {
  if [ "${ORVA_USE_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then return; fi
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    # The server may outlive the command that started it, so it keeps none
    # of that command's open files (the machine's build lock, say).
    (
      for fd in /proc/$BASHPID/fd/*; do
        fd=${fd##*/}
        [ "$fd" -gt 2 ] && eval "exec $fd>&-"
      done
      exec Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp
    ) >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      sleep 0.1
    done
    export DISPLAY=":$n"
    return
  done
  echo "no free X display number" >&2
  return 1
}
stop_display() {
  wineserver -k 2>/dev/null || true
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
}
