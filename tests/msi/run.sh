#!/bin/bash
# The package, tested for real: built from the programs of a Windows build tree, checked with
# msiinfo, then installed, upgraded, repaired and removed by Wine's msiexec the way group policy and scripts
# do it, in a Wine prefix and an X display of its own:
#     run.sh BUILD_DIR WORK_DIR
# A newer build of the programs, for the upgrade, is made in WORK_DIR/newer-build.
set -euo pipefail

main() {
    root=$(cd "$(dirname "$0")/../.." && pwd)
    build=$(realpath "$1")
    work=$(realpath -m "$2")
    loader=/usr/lib/wine/wine64
    server=/usr/lib/wine/wineserver
    for tool in "$loader" "$server" Xvfb xdpyinfo xdotool import wixl msiinfo msibuild python3 iconv; do
        command -v "$tool" >/dev/null || { echo "msi test: $tool is missing (make deps installs it)" >&2; exit 1; }
    done

    failures=0
    check() { # check WHAT COMMAND...: one observation of the test
        local what=$1
        shift
        if "$@"; then
            echo "  ok    $what"
        else
            echo "  FAIL  $what"
            failures=$((failures + 1))
        fi
    }
    wait_for() { # wait_for SECONDS COMMAND...: tries ten times a second
        local tries=$(($1 * 10))
        shift
        for _ in $(seq "$tries"); do "$@" && return 0 || sleep 0.1; done
        return 1
    }

    rm -rf "$work/dist" "$work/dist-newer" "$work/prefix" "$work/screens"
    mkdir -p "$work/screens"

    echo "== the package"
    "$root/tools/make-dist" "$build" "$work/dist" >/dev/null
    version=$("$root/tools/exe-version" "$build/launcher/kvilon.exe")
    msi=$work/dist/kvilon-$version.msi
    IFS=. read -r major minor patch _ <<<"$version"
    newer_version=$major.$minor.$((patch + 1)).0
    cmake -S "$root" -B "$work/newer-build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF \
        -DKV_VERSION="$newer_version" \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" >/dev/null
    cmake --build "$work/newer-build" --parallel "${JOBS:-4}" --target kvilon kvilon_config kvilon_write_settings >/dev/null
    "$root/tools/make-dist" "$work/newer-build" "$work/dist-newer" >/dev/null
    newer_msi=$work/dist-newer/kvilon-$newer_version.msi

    property() { msiinfo export "$1" Property | tr -d '\r' | awk -F'\t' -v name="$2" '$1 == name { print $2 }'; }
    has_tables() {
        local tables
        tables=$(msiinfo tables "$msi")
        for table in File Component Directory Feature Registry Shortcut Upgrade CustomAction Binary \
            InstallExecuteSequence Property; do
            grep -qx "$table" <<<"$tables" || { echo "    no table $table" >&2; return 1; }
        done
    }
    check "the tables of an install with a logon entry, a shortcut, an upgrade and the settings step" has_tables
    # Windows applies the rights to the folder of the CreateFolder entry; Wine applies none.
    folder_rights() { # folder_rights PACKAGE
        local rights=$'InstallFolder\tINSTALLDIR\tCreateFolder\tD:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)\t'
        msiinfo export "$1" MsiLockPermissionsEx 2>/dev/null | tr -d '\r' | grep -qxF "$rights" &&
            msiinfo export "$1" CreateFolder | tr -d '\r' | grep -qx $'INSTALLDIR\tLauncher' &&
            msiinfo export "$1" InstallExecuteSequence | tr -d '\r' | grep -q $'^CreateFolders\t' &&
            ! msiinfo tables "$1" | grep -qx LockPermissions &&
            msiinfo suminfo "$1" | grep -q '^Version: 500 '
    }
    check "the install folder's own rights: administrators and SYSTEM all, users read and execute" folder_rights "$msi"
    secure() { tr ';' '\n' <<<"$(property "$msi" SecureCustomProperties)" | grep -qx "$1"; }
    for name in MENUPATH HOTKEY LOCALCOPY; do
        check "$name is a secure property" secure "$name"
    done
    event_key='SYSTEM\CurrentControlSet\Services\EventLog\Application\Kvilon'
    registry_row() { # registry_row NAME VALUE: a value of HKLM (root 2), written with the launcher
        msiinfo export "$msi" Registry | tr -d '\r' | cut -f2- | grep -qxF "2"$'\t'"$event_key"$'\t'"$1"$'\t'"$2"$'\t'Launcher
    }
    check "the event source's message file, REG_EXPAND_SZ, with the launcher" \
        registry_row EventMessageFile '#%[INSTALLDIR]kvilon.exe'
    check "  and its types: errors, warnings, information" registry_row TypesSupported '#7'
    shortcut_row() { # shortcut_row NAME TARGET
        msiinfo export "$msi" Shortcut | tr -d '\r' | cut -f2,3,5 | grep -qxF "ProgramMenuFolder"$'\t'"$1"$'\t'"$2"
    }
    check "a Start-menu shortcut to the launcher" shortcut_row Kvilon.lnk '[#kvilon.exe]'
    check "  and to the configurator" shortcut_row 'Kvilon config.lnk' '[#kvilon_config.exe]'
    product_icon() { # msiinfo writes the icon itself into a folder Icon where it runs
        test "$(property "$msi" ARPPRODUCTICON)" = kvilon.ico &&
            (cd "$work" && msiinfo export "$msi" Icon) | tr -d '\r' | grep -q $'^kvilon.ico\t' &&
            msiinfo streams "$msi" | grep -qx Icon.kvilon.ico
    }
    check "the launcher's icon in Programs and Features" product_icon
    check "the product version is the programs' $version" test "$(property "$msi" ProductVersion)" = "$version"
    check "the newer package is $newer_version" test "$(property "$newer_msi" ProductVersion)" = "$newer_version"
    upgrade_code={CDFA3687-E897-448F-9F73-269C78475A80}
    check "the upgrade code is the stable one" test "$(property "$msi" UpgradeCode)" = "$upgrade_code"
    check "the newer package has the same upgrade code" test "$(property "$newer_msi" UpgradeCode)" = "$upgrade_code"
    check "the product codes differ" test "$(property "$msi" ProductCode)" != "$(property "$newer_msi" ProductCode)"
    check "per machine" test "$(property "$msi" ALLUSERS)" = 1
    upgrades_older() { msiinfo export "$msi" Upgrade | tr -d '\r' | grep -q "^$upgrade_code"$'\t\t'"$version"; }
    check "the Upgrade table finds older products of that code" upgrades_older
    refuses_downgrade() {
        msiinfo export "$msi" LaunchCondition | tr -d '\r' |
            grep -qx $'NOT WIX_DOWNGRADE_DETECTED\tA newer version of Kvilon is already installed.'
    }
    check "an older package over a newer one stops with a message" refuses_downgrade
    sums_hold() { (cd "$work/dist" && sha256sum --quiet -c SHA256SUMS); }
    check "SHA256SUMS holds for the package and the zip" sums_hold
    zip_listing() { unzip -Z1 "$work/dist/kvilon-$version.zip" | sort | tr '\n' ' '; }
    share_copy="kvilon-$version/ kvilon-$version/kvilon.exe kvilon-$version/kvilon_config.exe kvilon-$version/menu/"
    share_copy+=" kvilon-$version/menu/ico/ kvilon-$version/menu/ico/Блокнот.ico kvilon-$version/menu/ico/Папка Windows.ico"
    share_copy+=" kvilon-$version/menu/ico/стандарт.ico kvilon-$version/menu/kvilon.ico kvilon-$version/menu/menu.ini"
    share_copy+=" kvilon-$version/policy/ kvilon-$version/policy/Kvilon.admx kvilon-$version/policy/en-US/"
    share_copy+=" kvilon-$version/policy/en-US/Kvilon.adml kvilon-$version/policy/ru-RU/"
    share_copy+=" kvilon-$version/policy/ru-RU/Kvilon.adml kvilon-$version/start.ini "
    check "the zip holds both programs, a start.ini, the sample menu with its icons and the templates" \
        test "$(LC_ALL=C.UTF-8 zip_listing)" = "$share_copy"
    templates_as_in_the_zip() {
        (cd "$work/dist" && rm -rf zip && mkdir zip && cd zip && unzip -q "../kvilon-$version.zip") &&
            diff -r "$root/policy" "$work/dist/zip/kvilon-$version/policy" &&
            diff -r "$root/policy" "$work/dist/policy"
    }
    check "the templates in the zip and beside the package are the repository's" templates_as_in_the_zip
    # The names as the extractor built into Windows reads them: UTF-8 where bit 11 says so, the DOS
    # code page elsewhere (as Python does).
    names_marked_utf8() {
        python3 - "$work/dist/kvilon-$version.zip" "kvilon-$version/menu/ico/" <<'PYTHON'
import sys
import zipfile

with zipfile.ZipFile(sys.argv[1]) as archive:
    entries = [entry for entry in archive.infolist() if not entry.filename.isascii()]
    unmarked = [entry.filename for entry in entries if not entry.flag_bits & 0x800]
    names = sorted(entry.filename for entry in entries)
    icons = sorted(sys.argv[2] + name for name in ("Блокнот.ico", "Папка Windows.ico", "стандарт.ico"))
    if unmarked or names != icons:
        print("    unmarked:", unmarked, "read as:", names, file=sys.stderr)
        sys.exit(1)
PYTHON
    }
    check "its Cyrillic names are marked as UTF-8" names_marked_utf8

    # Signed with a certificate of the test's own, which the check then trusts.
    openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Kvilon test" \
        -keyout "$work/key.pem" -out "$work/cert.pem" >/dev/null 2>&1
    rm -rf "$work/dist-signed"
    "$root/tools/make-dist" "$build" "$work/dist-signed" "$work/cert.pem" "$work/key.pem" >/dev/null
    signed() { osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >/dev/null 2>&1; }
    extract() { (cd "$work/dist-signed" && rm -rf x && mkdir x && cd x && unzip -q "../kvilon-$version.zip"); }
    check "make-dist SIGN_CERT SIGN_KEY signs the package" signed "$work/dist-signed/kvilon-$version.msi"
    check "  with the folder's rights" folder_rights "$work/dist-signed/kvilon-$version.msi"
    extract
    check "and both programs" signed "$work/dist-signed/x/kvilon-$version/kvilon.exe"
    check "  (the configurator)" signed "$work/dist-signed/x/kvilon-$version/kvilon_config.exe"
    unsigned() { ! signed "$1"; }
    check "without a certificate nothing is signed" unsigned "$msi"

    echo "== Wine"
    export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    display_file=$work/display
    rm -f "$display_file"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    server_pid=
    trap 'finish' EXIT
    has_display_number() { grep -q '^[0-9][0-9]*$' "$display_file"; }
    wait_for 30 has_display_number || { echo "msi test: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(cat "$display_file")
    # A server of our own, in the foreground, so that its process id is ours to end.
    mkdir -p "$WINEPREFIX"
    "$server" -f -p &
    server_pid=$!
    "$loader" wineboot -i >"$work/wineboot.log" 2>&1 || { echo "msi test: wineboot failed" >&2; cat "$work/wineboot.log" >&2; exit 1; }

    wine() { "$loader" "$@" 2>/dev/null | tr -d '\r'; }
    program_files=$WINEPREFIX/drive_c/Program\ Files/Kvilon
    # Windows puts the shortcut of a per-machine install into the Start menu of all users; Wine
    # into the installing user's.
    shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kvilon config.lnk"
        "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Kvilon config.lnk")
    shortcut_to() { # shortcut_to NAME.lnk PROGRAM: in either Start menu, naming the program
        local lnk
        for lnk in "${shortcuts[@]}"; do
            lnk=$(dirname "$lnk")/$1
            [ -f "$lnk" ] && grep -aqF "$2" "$lnk" && return 0
        done
        return 1
    }
    shortcut_to_configurator() { shortcut_to 'Kvilon config.lnk' kvilon_config.exe; }
    shortcut_to_launcher() { shortcut_to Kvilon.lnk kvilon.exe; }
    no_shortcut() { [ ! -e "${shortcuts[0]}" ] && [ ! -e "${shortcuts[1]}" ] && ! shortcut_to_launcher; }
    event_source() {
        wine reg query "HKLM\\$event_key" /v EventMessageFile |
            grep -q 'EventMessageFile *REG_EXPAND_SZ *C:\\Program Files\\Kvilon\\kvilon.exe$' &&
            wine reg query "HKLM\\$event_key" /v TypesSupported | grep -q 'TypesSupported *REG_DWORD *0x7$'
    }
    no_event_source() { ! "$loader" reg query "HKLM\\$event_key" >/dev/null 2>&1; }
    run_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
    listing() { (cd "$1" && find . -mindepth 1 | sort | tr '\n' ' '); }
    settings_are() { # settings_are MENUPATH [LINES]: the file the launcher writes on a first start, LINES added
        printf '[main]\r\nMenuPath=%s\r\n\r\n%s' "$1" "${2:-}" | cmp -s - "$program_files/start.ini"
    }
    added=$'Hotkey=Ctrl+Alt+M\r\n' # what an administrator adds by hand is a setting too
    logon_entry() { wine reg query "$run_key" /v Kvilon | grep -q 'Kvilon *REG_SZ *"C:\\Program Files\\Kvilon\\kvilon.exe"'; }
    products() { # the display versions of the installed products called Kvilon
        wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
            awk '/^HKEY/ { name = ""; version = "" } /DisplayName/ { name = $3 } /DisplayVersion/ { print name " " $3 }' |
            grep '^Kvilon ' | tr '\n' ' '
    }
    install() { "$loader" msiexec "$@" /qn >/dev/null 2>&1; }
    # msiexec's exit code, whole: Wine's loader passes on only its low byte (67 for 1603).
    exit_code_of() { # exit_code_of /i PACKAGE
        wine cmd /c start /wait msiexec "$1" "$(wine winepath -w "$2")" /qn '&' echo '%errorlevel%' | tail -n 1
    }

    echo "== a MENUPATH with a line break: msiexec /i kvilon-$version.msi MENUPATH=\\\\srv\\m<CR>Hotkey=... /qn"
    # In the Russian code page, in which Windows writes the log on a Russian system.
    install_logged() { # install_logged PROPERTY=VALUE: the package installed with it, logged in refused.log
        LC_ALL=ru_RU.UTF-8 "$loader" msiexec /i "$msi" "$1" /qn /l*v "$work/refused.log" >/dev/null 2>&1
    }
    log_says() { iconv -f cp1251 -t utf-8 "$work/refused.log" | grep -qF "$1"; }
    refused() { ! install_logged $'MENUPATH=\\\\srv\\m\rHotkey=Ctrl+Alt+M'; }
    check "msiexec fails" refused
    check "its log says why" log_says 'MENUPATH не может содержать перевод строки, нулевой символ или кавычку'
    check "nothing is installed" test ! -e "$program_files"
    check "no product" test -z "$(products)"
    refused_with() { # refused_with PROPERTY=VALUE MESSAGE
        install_logged "$1" && return 1
        log_says "$2" && [ ! -e "$program_files" ] && [ -z "$(products)" ]
    }
    echo "== HOTKEY with a line break, LOCALCOPY=2"
    check "HOTKEY=Ctrl+Alt+M<LF>MenuPath=x fails and says why, nothing installed" refused_with \
        $'HOTKEY=Ctrl+Alt+M\nMenuPath=x' 'HOTKEY не может содержать перевод строки, нулевой символ или кавычку'
    check "LOCALCOPY=2 fails and says why, nothing installed" refused_with LOCALCOPY=2 'LOCALCOPY может быть только 0 или 1'

    echo "== install without MENUPATH: msiexec /i kvilon-$version.msi /qn"
    check "msiexec ends well" install /i "$msi"
    check "the programs and start.ini, nothing else" \
        test "$(listing "$program_files")" = "./kvilon.exe ./kvilon_config.exe ./start.ini "
    check "start.ini names the install folder, in the launcher's bytes" settings_are 'C:\Program Files\Kvilon\'
    check "the launcher starts at every logon (HKLM Run)" logon_entry
    check "the configurator's Start-menu shortcut" shortcut_to_configurator
    check "the launcher's Start-menu shortcut" shortcut_to_launcher
    check "the event source Kvilon of the Application log" event_source
    check "one product, $version" test "$(products)" = "Kvilon $version "

    echo "== the installed launcher"
    "$loader" "C:\\Program Files\\Kvilon\\kvilon.exe" >/dev/null 2>&1 &
    launcher_pid=$!
    launcher_window() { xdotool search --onlyvisible --class kvilon.exe 2>/dev/null | head -1 | grep -q .; }
    check "its window appears" wait_for 60 launcher_window
    window_title() { xdotool getwindowname "$(xdotool search --onlyvisible --class kvilon.exe | head -1)"; }
    check "its caption is the launcher's" test "$(window_title 2>/dev/null)" = "КВИЛОН. Выберите программу"
    check "it wrote nothing beside itself" \
        test "$(listing "$program_files")" = "./kvilon.exe ./kvilon_config.exe ./start.ini "
    import -window root "$work/screens/installed-launcher.png" || true
    kill "$launcher_pid" 2>/dev/null || true
    wait "$launcher_pid" 2>/dev/null || true
    "$loader" taskkill /f /im kvilon.exe >/dev/null 2>&1 || true

    echo "== the newer build over it: msiexec /i kvilon-$newer_version.msi MENUPATH=\\\\server\\share\\menu /qn"
    # What the administrator put beside the programs and what users keep are no part of the product.
    mkdir -p "$program_files/ico"
    printf '[GLOBAL]\r\nCount=0\r\n\r\n' >"$program_files/menu.ini"
    printf 'icon' >"$program_files/ico/стандарт.ico"
    user_copy=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Kvilon/menu.ini
    mkdir -p "$(dirname "$user_copy")"
    printf 'copy' >"$user_copy"
    printf '%s' "$added" >>"$program_files/start.ini"
    check "msiexec ends well" install /i "$newer_msi" 'MENUPATH=\\server\share\menu'
    check "one product left, $newer_version" test "$(products)" = "Kvilon $newer_version "
    check "the programs are the newer build" test "$("$root/tools/exe-version" "$program_files/kvilon.exe")" = "$newer_version"
    check "start.ini names MENUPATH, the line added to it kept" settings_are '\\server\share\menu' "$added"
    entry_and_shortcut() { logon_entry && shortcut_to_configurator; }
    check "the logon entry and the shortcut stay" entry_and_shortcut

    echo "== removal: msiexec /x kvilon-$newer_version.msi /qn"
    check "msiexec ends well" install /x "$newer_msi"
    check "the programs and start.ini are gone, the menu beside them stays" \
        test "$(listing "$program_files")" = "./ico ./ico/стандарт.ico ./menu.ini "
    check "the user's copy stays" test "$(cat "$user_copy")" = copy
    no_logon_entry() { ! logon_entry; }
    check "no logon entry" no_logon_entry
    check "no shortcut" no_shortcut
    check "no event source" no_event_source
    check "no product" test -z "$(products)"

    echo "== an install with a menu folder, then the newer build over it without one"
    check "msiexec /i kvilon-$version.msi MENUPATH=\\\\server\\old\\menu ends well" \
        install /i "$msi" 'MENUPATH=\\server\old\menu'
    check "start.ini names that MENUPATH" settings_are '\\server\old\menu'
    printf '%s' "$added" >>"$program_files/start.ini"
    cp "$program_files/start.ini" "$work/kept-start.ini"
    settings_kept() { cmp -s "$work/kept-start.ini" "$program_files/start.ini"; }
    check "msiexec /i kvilon-$newer_version.msi ends well" install /i "$newer_msi"
    check "one product left, $newer_version" test "$(products)" = "Kvilon $newer_version "
    check "start.ini stays byte for byte: its MenuPath and the added line" settings_kept

    echo "== the older package over it: msiexec /i kvilon-$version.msi /qn"
    check "msiexec refuses it with 1603" test "$(exit_code_of /i "$msi")" = 1603
    check "one product left, $newer_version" test "$(products)" = "Kvilon $newer_version "
    check "the programs stay the newer build" test "$("$root/tools/exe-version" "$program_files/kvilon.exe")" = "$newer_version"
    check "start.ini stays byte for byte" settings_kept

    # A repair in the properties that msiexec /fa sets: Wine's msiexec /f answers 1 for a product
    # code and 69 for a package, while Windows and Wine both repair with these. Every file comes
    # back from the package, the empty start.ini among them.
    repair() { install /i "$(property "$newer_msi" ProductCode)" REINSTALL=ALL REINSTALLMODE=amus "$@"; }
    echo "== repair: msiexec /i {product code} REINSTALL=ALL REINSTALLMODE=amus /qn"
    check "msiexec ends well" repair
    check "start.ini stays byte for byte" settings_kept
    check "with MENUPATH=\\\\server\\new\\menu msiexec ends well" repair 'MENUPATH=\\server\new\menu'
    check "start.ini names the new MENUPATH, the line added to it kept" settings_are '\\server\new\menu' "$added"

    echo "== removal: msiexec /x kvilon-$newer_version.msi /qn"
    check "msiexec ends well" install /x "$newer_msi"
    check "start.ini is gone with the programs" \
        test "$(listing "$program_files")" = "./ico ./ico/стандарт.ico ./menu.ini "
    check "no product" test -z "$(products)"

    echo "== install with HOTKEY=Ctrl+Alt+M LOCALCOPY=0, then the newer build over it with HOTKEY alone"
    check "msiexec /i kvilon-$version.msi HOTKEY=Ctrl+Alt+M LOCALCOPY=0 ends well" \
        install /i "$msi" HOTKEY=Ctrl+Alt+M LOCALCOPY=0
    with_lines_is() { printf '%s' "$1" | cmp -s - "$program_files/start.ini"; }
    check "start.ini is the launcher's, the hotkey and LocalCopy=0 added to its [main]" with_lines_is \
        $'[main]\r\nLocalCopy=0\r\nHotkey=Ctrl+Alt+M\r\nMenuPath=C:\\Program Files\\Kvilon\\\r\n\r\n'
    printf '[main]\r\nMenuPath=\\\\server\\menu\r\nLocalCopy=0\r\n\r\nhotkey = Ctrl+F12\r\n; by hand\r\n' \
        >"$program_files/start.ini"
    check "msiexec /i kvilon-$newer_version.msi HOTKEY=Ctrl+Shift+K ends well" install /i "$newer_msi" HOTKEY=Ctrl+Shift+K
    check "only the Hotkey line changed: the MenuPath, LocalCopy and the rest kept byte for byte" with_lines_is \
        $'[main]\r\nMenuPath=\\\\server\\menu\r\nLocalCopy=0\r\n\r\nHotkey=Ctrl+Shift+K\r\n; by hand\r\n'
    check "msiexec /x kvilon-$newer_version.msi ends well" install /x "$newer_msi"
    check "no product" test -z "$(products)"

    echo "== msi test: $failures failed"
    [ "$failures" -eq 0 ]
}

finish() {
    if [ -n "${server_pid:-}" ]; then
        /usr/lib/wine/wineserver -k 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    if [ -n "${xvfb_pid:-}" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}

main "$@"
