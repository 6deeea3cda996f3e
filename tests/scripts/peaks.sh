#!/usr/bin/env bash
# How much memory the script host, given as the argument, holds at most while a handler hears large screenshots.
set -u
scripthost=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1

# peak SIDE SIGNAL FORMAT: the most memory held while a handler of SIGNAL hears 40 screenshots of SIDE by SIDE
# pixels, in MiB.
peak() {
    cat >case.js <<SCRIPT
const shot = qelsoftware.measurementSession.activeChannel.screenshot(1, $1, $1, false);
let heard = 0;
shot.$2.connect(image => ++heard);
for (let round = 0; round < 40; ++round) {
    shot.generate($3);
    while (heard <= round)
        wait(1);
}
SCRIPT
    /usr/bin/time -f %M -o peak.txt "$scripthost" case.js || return 1
    echo $(($(<peak.txt) / 1024))
}

# A screenshot of 4096 by 4096 weighs 64 MiB, and its bytes as much again. The allowance, what is in hand and what the
# sanitizer holds back of what was freed stay within a dozen of them; the 40 would take 2.5 GiB.
bound=768
failed=0
for heard in "qImageChanged 0" "imageGenerated 3"; do
    small=$(peak 8 $heard) && large=$(peak 4096 $heard) || exit 1
    if ((large - small > bound)); then
        echo "With a handler of ${heard% *}, large screenshots took $((large - small)) MiB more than small ones"
        failed=1
    fi
done
exit $failed
