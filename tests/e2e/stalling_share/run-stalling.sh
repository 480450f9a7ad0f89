#!/bin/bash
# Runs end-to-end tests with a share that stops answering: run-stalling.sh RUN_SH_ARGUMENTS...
#
# Mounts stalling_share.py (FUSE) on a folder of its own, names it to the tests as a Windows path
# in KV_E2E_STALLING_SHARE, runs run.sh with the arguments given, and unmounts the share again,
# ending its process by its id.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
command -v fusermount3 >/dev/null || { echo "run-stalling.sh: fusermount3 is missing (make deps installs it)" >&2; exit 1; }
[ -e /dev/fuse ] || { echo "run-stalling.sh: this machine has no /dev/fuse" >&2; exit 1; }

mount=$(mktemp -d)
/usr/bin/python3 "$here/stalling_share.py" "$mount" &
share=$!
cleanup() {
    # A read that never got its answer keeps the share from ending on a polite request.
    fusermount3 -u -z "$mount" 2>/dev/null || true
    kill -KILL "$share" 2>/dev/null || true
    wait "$share" 2>/dev/null || true
    rmdir "$mount" 2>/dev/null || true
}
trap cleanup EXIT

deadline=$((SECONDS + 30))
until mountpoint -q "$mount"; do
    kill -0 "$share" 2>/dev/null || { echo "run-stalling.sh: the share did not start" >&2; exit 1; }
    [ "$SECONDS" -lt "$deadline" ] || { echo "run-stalling.sh: the share was not mounted in time" >&2; exit 1; }
    sleep 0.05
done

export KV_E2E_STALLING_SHARE="Z:${mount//\//\\}"
"$here/../run.sh" "$@"
