#!/usr/bin/env bash
# What the library, given as the argument, offers to the linker and needs of Qt.
set -euo pipefail
symbols=$(nm --dynamic --defined-only --demangle "$1" | cut -d ' ' -f 3-)
failed=0

for interface in "$(dirname "$0")"/../interface/*.txt; do
    class=$(basename "$interface" .txt)
    # A member may be the base's, whose name is the class's with a suffix.
    exported=$(sed -nE "s/^$class(Base|AutomationBase)?:://p" <<<"$symbols")
    for member in "$class(" "~$class(" staticMetaObject $(
        sed -nE 's/^(signal|slot) [^ ]+ ([^(]+\().*/\2/p' "$interface"
        sed -nE 's/^property [^ ]+ (__)?([^ ]+).*/\2(/p' "$interface"
    ); do
        [[ $class::$member != 'AutomationScreenshot::type(' ]] || member='screenshotType('
        if [[ $'\n'$exported != *$'\n'"$member"* ]]; then
            echo "$class::$member is not exported"
            failed=1
        fi
    done
done

if grep -E '^(GateUpdater|RectValidator)::' <<<"$symbols"; then
    echo "These are internal"
    failed=1
fi

diff <(readelf --dynamic "$1" | grep -o 'libQt5[A-Za-z]*' | sort) - <<<$'libQt5Core\nlibQt5Gui' || failed=1
exit $failed
