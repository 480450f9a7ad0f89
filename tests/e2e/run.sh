#!/bin/bash
# Runs end-to-end tests of the Windows programs under Wine, the way a person would meet them:
#
#   run.sh --work DIR --artifacts DIR --tests TEST_PROGRAM [--filter PATTERN] [--wine-debug CHANNELS]
#          [--dpi DPI] [--screen WIDTHxHEIGHT] PROGRAM...
#
# The run gets a Wine prefix of its own (a copy of a template under DIR that is initialised once)
# and an X display of its own (Xvfb on a free display number). Every program of the prefix
# runs in Wine's virtual desktop in shell mode, 1024x768, with window frames, a taskbar and a
# notification area. Each GoogleTest test of TEST_PROGRAM runs alone in a Wine session of its
# own, in a fresh folder C:\e2e\TEST that holds a copy of every PROGRAM; when it ends, the session
# ends with all its processes. Screenshots that the tests leave in the artefacts folder become
# PNG files; the folder of a failed test is kept there too. The exit status is 0 only when every
# test passed. With --wine-debug, the tests run with WINEDEBUG=CHANNELS and Wine's output of each
# test goes to wine-debug.log in its folder, where the test reads what Wine traced. With --dpi,
# the screen has that density (the prefix's LogPixels, told to the tests in KV_E2E_DPI); with
# --screen, that size instead of 1024x768.
set -euo pipefail

# All of it in one function, read whole before it runs: a run goes on unharmed while the script
# is being edited.
main() {
    usage() {
        echo "usage: $0 --work DIR --artifacts DIR --tests TEST_PROGRAM [--filter PATTERN] [--wine-debug CHANNELS]" \
            "[--dpi DPI] [--screen WIDTHxHEIGHT] PROGRAM..." >&2
        exit 2
    }

    work= artifacts= tests= filter='*' wine_debug= dpi= screen=1024x768
    programs=()
    while [ $# -gt 0 ]; do
        case $1 in
        --work) work=${2:?}; shift 2 ;;
        --artifacts) artifacts=${2:?}; shift 2 ;;
        --tests) tests=${2:?}; shift 2 ;;
        --filter) filter=${2:?}; shift 2 ;;
        --wine-debug) wine_debug=${2:?}; shift 2 ;;
        --dpi) dpi=${2:?}; shift 2 ;;
        --screen) screen=${2:?}; shift 2 ;;
        -*) usage ;;
        *) programs+=("$1"); shift ;;
        esac
    done
    [ -n "$work" ] && [ -n "$artifacts" ] && [ -n "$tests" ] && [ ${#programs[@]} -gt 0 ] || usage

    loader=/usr/lib/wine/wine64
    server=/usr/lib/wine/wineserver
    for tool in "$loader" "$server" Xvfb xdpyinfo convert; do
        command -v "$tool" >/dev/null || { echo "run.sh: $tool is missing (make deps installs it)" >&2; exit 1; }
    done

    mkdir -p "$work" "$artifacts"
    work=$(realpath "$work")
    artifacts=$(realpath "$artifacts")
    tests=$(realpath "$tests")

    export WINEARCH=win64
    export WINEDEBUG=-all
    # No Mono or Gecko (the set-up would offer to download them), no menu entries in the home folder.
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # Wine turns Unix file names into Windows ones by the locale's character set: names such as
    # "стандарт.ico" need a UTF-8 locale.
    export LC_ALL=C.UTF-8

    # Every wait of this script is for a condition, with a deadline: wait_for SECONDS COMMAND...
    wait_for() {
        local deadline=$((SECONDS + $1))
        shift
        until "$@"; do
            [ "$SECONDS" -lt "$deadline" ] || return 1
            sleep 0.05
        done
    }

    # This run's folder, locked while the run lives; folders of runs that died without cleaning up
    # (killed by a timeout, say) hold no lock and go.
    exec 9>"$work/runs.lock"
    flock 9
    run=$(mktemp -d "$work/run.XXXXXX")
    exec 8>"$run/.lock"
    flock 8
    for old in "$work"/run.*; do
        if [ "$old" != "$run" ] && flock -n "$old/.lock" true 2>/dev/null; then
            rm -rf "$old"
        fi
    done
    flock -u 9
    exec 9>&-
    xvfb_pid= server_pid=

    end_session() {
        if [ -n "$server_pid" ]; then
            "$server" -k 2>/dev/null || true
            wait "$server_pid" 2>/dev/null || true
            server_pid=
        fi
    }

    finish() {
        end_session
        if [ -n "$xvfb_pid" ]; then
            kill "$xvfb_pid" 2>/dev/null || true
            wait "$xvfb_pid" 2>/dev/null || true
        fi
        if [ -d "$run/prefix" ]; then
            rm -rf "$(server_folder)"
        fi
        rm -rf "$run"
    }
    trap finish EXIT
    trap 'exit 130' INT TERM

    # The X display: Xvfb picks a free number itself and writes it to the descriptor it is given.
    display_file=$run/display
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$display_file" >"$run/xvfb.log" 2>&1 &
    xvfb_pid=$!
    has_display_number() { grep -q '^[0-9][0-9]*$' "$display_file"; }
    wait_for 30 has_display_number || { echo "run.sh: Xvfb did not start" >&2; cat "$run/xvfb.log" >&2; exit 1; }
    export DISPLAY=:$(cat "$display_file")
    wait_for 30 xdpyinfo >/dev/null 2>&1 || { echo "run.sh: display $DISPLAY does not answer" >&2; exit 1; }

    # A Wine session: a server of our own, started in the foreground so that its process id is ours.
    # Its socket lies in the server folder of the prefix: /tmp/.wine-UID/server-DEV-INODE, or, in
    # Wine builds that keep the name of their temporary folder in the prefix's file "wineserver",
    # TMPDIR/NAME/server-DEV-INODE.
    server_folder() {
        local dev ino base
        read -r dev ino < <(stat -c '%d %i' "$WINEPREFIX")
        base=/tmp/.wine-$(id -u)
        [ -s "$WINEPREFIX/wineserver" ] && base=${TMPDIR:-/tmp}/$(cat "$WINEPREFIX/wineserver")
        printf '%s/server-%x-%x' "$base" "$dev" "$ino"
    }
    server_answers() { test -S "$(server_folder)/socket"; }
    start_session() {
        "$server" -f -p &
        server_pid=$!
        wait_for 30 server_answers || { echo "run.sh: the Wine server did not start" >&2; exit 1; }
    }

    # The template prefix, initialised once for all runs of this Wine (runs may start together: one
    # initialises, the others wait for it).
    template=$work/wineprefix-template
    wine_version=$("$loader" --version)
    (
        flock 9
        if [ "$(cat "$template/.kv-e2e-ready" 2>/dev/null)" != "$wine_version" ]; then
            echo "run.sh: creating the Wine prefix template $template (once)" >&2
            rm -rf "$template"
            export WINEPREFIX=$template
            "$loader" wineboot -i >/dev/null 2>&1
            # What `wine explorer /desktop=shell,1024x768 PROGRAM` does for one program, for all.
            "$loader" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d shell /f >/dev/null 2>&1
            "$loader" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /d 1024x768 /f >/dev/null 2>&1
            # The registry reaches its files when the server ends.
            "$server" -w
            rm -rf "$(server_folder)"
            echo "$wine_version" >"$template/.kv-e2e-ready"
        fi
    ) 9>"$work/wineprefix-template.lock"

    export WINEPREFIX=$run/prefix
    cp -a "$template" "$WINEPREFIX"
    if [ -n "$dpi" ] || [ "$screen" != 1024x768 ]; then
        "$loader" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /d "$screen" /f >/dev/null 2>&1
        if [ -n "$dpi" ]; then
            "$loader" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
            export KV_E2E_DPI=$dpi
        fi
        # The registry reaches its files when the server ends.
        "$server" -w
    fi

    start_session
    listing=$("$loader" "$tests" --gtest_list_tests --gtest_filter="$filter" | tr -d '\r') ||
        { echo "run.sh: $tests cannot list its tests" >&2; exit 1; }
    end_session
    names=()
    suite=
    while IFS= read -r line; do
        line=${line%%#*}
        line=${line%"${line##*[! ]}"}
        [ -n "$line" ] || continue
        if [[ $line != " "* ]]; then
            suite=$line
        else
            names+=("$suite${line##* }")
        fi
    done <<<"$listing"
    if [ ${#names[@]} -eq 0 ]; then
        echo "run.sh: $tests has no test that matches '$filter'" >&2
        exit 1
    fi

    # The tests leave their pictures in a folder of this run; they reach the artefacts folder as PNG.
    staged=$run/artifacts
    mkdir -p "$staged"
    staged_windows="Z:${staged//\//\\}"
    failed=()
    for name in "${names[@]}"; do
        folder=$WINEPREFIX/drive_c/e2e/$name
        rm -rf "$artifacts/failed/$name" "$artifacts/failed/$name".{bmp,png}
        mkdir -p "$folder"
        cp "${programs[@]}" "$folder/"
        start_session
        status=0
        if [ -n "$wine_debug" ]; then
            WINEDEBUG=$wine_debug KV_E2E_FOLDER="C:\\e2e\\$name" KV_E2E_ARTIFACTS="$staged_windows" \
                timeout --kill-after=10 300 "$loader" "$tests" --gtest_filter="$name" --gtest_color=no \
                2>"$folder/wine-debug.log" || status=$?
        else
            KV_E2E_FOLDER="C:\\e2e\\$name" KV_E2E_ARTIFACTS="$staged_windows" \
                timeout --kill-after=10 300 "$loader" "$tests" --gtest_filter="$name" --gtest_color=no || status=$?
        fi
        end_session
        if [ "$status" -ne 0 ]; then
            failed+=("$name")
            mkdir -p "$artifacts/failed"
            cp -a "$folder" "$artifacts/failed/$name"
        fi
    done

    shopt -s nullglob
    for picture in "$staged"/*.bmp "$staged"/failed/*.bmp; do
        target=$artifacts/${picture#"$staged"/}
        mkdir -p "$(dirname "$target")"
        convert "$picture" "${target%.bmp}.png"
    done

    echo "==== $(basename "$tests"): ${#names[@]} tests, $((${#names[@]} - ${#failed[@]})) passed, ${#failed[@]} failed"
    for name in "${failed[@]}"; do
        echo "  FAILED $name (its folder and the screen at the failure: $artifacts/failed/$name*)"
    done
    echo "screenshots: $artifacts"
    [ ${#failed[@]} -eq 0 ]
}

main "$@"
