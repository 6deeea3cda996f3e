#!/usr/bin/env bash
# How the script host, given as the argument, reports scripts that go wrong.
set -u
scripthost=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
failed=0

# check STATUS OUTPUT-PATTERN [SCRIPT]
check() {
    rm -f case.js
    (($# < 3)) || printf '%b' "$3" >case.js
    local output status
    output=$("$scripthost" case.js 2>&1)
    status=$?
    if [[ $status != "$1" || $output != $2 ]]; then
        printf 'For %s\n  expected %s: %s\n  got %s: %s\n' "${3:-no file}" "$1" "$2" "$status" "$output"
        failed=1
    fi
}

check 2 'cannot read case.js: No such file or directory'
check 1 'case.js:2: Error: stop' '\nthrow new Error("stop");\nprint("not reached");'
check 1 'case.js:3: SyntaxError: *' '\n\nlet = = 1;'
check 1 'case.js: only a text' 'throw "only a text";'
check 1 'case.js:2: TypeError: *read-only*version*' '\nqelsoftware.version = "2";'
check 1 'case.js:2: ReferenceError: missing is not defined' 'const pd = qelsoftware.measurementSession.activeChannel.pd;
    pd.qIecChanged.connect(() => missing());
    wait(60000);
    print("not reached");'

pd='const pd = qelsoftware.measurementSession.activeChannel.pd;\n'
check 1 'case.js:2: TypeError: ChPDOptions has no property "bandWidth"' "$pd"'pd.bandWidth = 650e3;'
check 1 'case.js:2: TypeError: ChPDOptions has no member "qIEC"' "$pd"'if (pd.qIEC > 1) print("not reached");'
check 1 'case.js:2: TypeError: Argument 1 of setBandwidth must be double, not "650 kHz"' "$pd"'pd.setBandwidth("650 kHz");'
exit $failed
