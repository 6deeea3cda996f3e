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
check 1 'case.js:2: ReferenceError: missing is not defined' 'const pd = qelsoftware.measurementSession.activeChannel.pd;
    pd.qIecChanged.connect(() => missing());
    wait(60000);
    print("not reached");'

# Each error names the class and the member once.
while IFS='|' read -r message statement; do
    check 1 "case.js:2: TypeError: $message" "const pd = qelsoftware.measurementSession.activeChannel.pd;\n$statement"
done <<'EOF'
ChPDOptions has no property "bandWidth"|pd.bandWidth = 650e3;
QelSoftware.version is read-only|qelsoftware.version = "2";
ChPDOptions.qIec is read-only|pd.qIec = 5;
ChPDOptions has no member "qIEC"|if (pd.qIEC > 1) print("not reached");
ChPDOptions has no member "setBandwith"|pd.setBandwith(5);
Argument 1 of ChPDOptions.setBandwidth must be double, not "650 kHz"|pd.setBandwidth("650 kHz");
ChPDOptions.setBandwidth takes 1 argument, not 2|pd.setBandwidth(650, "kHz");
ChPDOptions.setBandwidth takes 1 argument, not 0|pd.setBandwidth();
ChPDOptions.tdiEnabled must be bool, not "false"|pd.tdiEnabled = "false";
ChPDOptions.tdiEnabled must be bool, not an object|pd.tdiEnabled = {};
ChPDOptions.bandwidthChanged is a signal: connect a handler to it instead|pd.bandwidthChanged(123);
ChPDOptions.setBandwidth is not a signal|pd.setBandwidth.connect(print);
A handler of ChPDOptions.qIecChanged must be a function, not "print"|pd.qIecChanged.connect("print");
GateCollection has no member "destroy"|qelsoftware.measurementSession.activeChannel.prpdDiagram.gates.destroy();
Argument 1 of ChDCOptions.setCounter1Limit must be qulonglong, not -1|qelsoftware.measurementSession.activeChannel.dc.setCounter1Limit(-1);
Argument 1 of ChPRPDDiagramOptions.setViewMode must be PRPDViewMode, not 4294967299|qelsoftware.measurementSession.activeChannel.prpdDiagram.setViewMode(4294967299);
AutomationGui.activePage must be GuiPage, not 2147483648|qelsoftware.gui.activePage = 2 ** 31;
ChPDOptions.bandwidth must be double, not "160e3"|pd.bandwidth = "160e3";
ChPDOptions.bandwidth must be double, not true|pd.bandwidth = true;
Argument 1 of ChDCOptions.setCounter1Enabled must be bool, not 1|qelsoftware.measurementSession.activeChannel.dc.setCounter1Enabled(1);
ChPDOptions.setBandwidth(double) cannot take the arguments of ChPDOptions.validChanged(bool)|pd.validChanged.connect(pd.setBandwidth);
ChAuxOptions.sendCommand(uchar,QByteArray) cannot take the arguments of ChPDOptions.bandwidthChanged(double)|pd.bandwidthChanged.connect(qelsoftware.measurementSession.activeChannel.aux.sendCommand);
ChPDOptions.validChanged is a signal and cannot handle ChPDOptions.qIecChanged(double)|pd.qIecChanged.connect(pd.validChanged);
The handler is not connected to ChPDOptions.qIecChanged of this object|pd.qIecChanged.disconnect(print);
Argument 1 of wait must be int, not Infinity|wait(Infinity);
EOF
exit $failed
