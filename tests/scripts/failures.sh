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
# The source is checked alone, before anything runs: braces that close more than it opens, or a return outside a
# function, are a syntax error, not a way out of what runs it.
check 1 'case.js:2: SyntaxError: *' 'print("a");\n}, function () { print("second");'
check 1 'case.js:2: SyntaxError: *' 'print("a");\n}); print("early"); (function () {'
check 1 'case.js:2: SyntaxError: *' 'print("a");\nreturn;\nprint("b");'
# A line ends as the engine ends it: at CR LF, LF, CR, U+2028 or U+2029.
while IFS='|' read -r line script; do
    check 1 "case.js:$line" "$script"
done <<'EOF'
3: Error: x|1;\r2;\rthrow new Error("x");
3: Error: x|/*\u2028*/\nthrow new Error("x");
4: Error: x|1;\r\n2;\u2029\n throw new Error("x");
3: SyntaxError: *|1;\r\n\u2028}
EOF
# A final line end starts no line: a syntax error at the end of such a file names none beyond it.
check 1 'case.js: SyntaxError: *' 'function f() {\n  print(1);\n'
check 1 'case.js:2: only a text' '\nthrow "only a text";'
check 1 'case.js:3: custom' 'class Custom extends Error { toString() { return "custom"; } }\n\nthrow new Custom();'
check 1 'case.js:2: ReferenceError: missing is not defined' 'const pd = qelsoftware.measurementSession.activeChannel.pd;
    pd.qIecChanged.connect(() => missing());
    wait(60000);
    print("not reached");'
check 1 'case.js:2: 42' 'const pd = qelsoftware.measurementSession.activeChannel.pd;
    pd.qIecChanged.connect(() => { throw 42; });
    wait(60000);'
# Code made by eval or a Function fails as the script's own does, at the line of the script that ran it, and a value
# thrown there names no line. So does a handler made by a Function, also one that the host calls while the script waits.
check 1 'case.js:2: Error: x' '\neval("throw new Error(`x`)");\nprint("not reached");'
check 1 'case.js:2: Error: x' '\nnew Function("throw new Error(`x`)")();\nprint("not reached");'
check 1 'case.js:2: SyntaxError: *' '\neval("1 +");\nprint("not reached");'
check 1 'case.js: 42' 'eval("throw 42");'
check 1 'case.js:3: Error: h' 'const pd = qelsoftware.measurementSession.activeChannel.pd;
    pd.bandwidthChanged.connect(new Function("throw new Error(`h`)"));
    pd.bandwidth = 160e3;
    print("not reached");
    pd.bandwidth = 650e3;'
check 1 'case.js: only a text' 'const pd = qelsoftware.measurementSession.activeChannel.pd;
    pd.qIecChanged.connect(new Function("throw `only a text`"));
    wait(60000);
    print("not reached");'
# A call stack grown too deep, in the script and in a handler that sets off its own signal, at a line of the file.
check 1 'case.js:1: RangeError: Maximum call stack size exceeded.' 'const r = () => r();\nr();'
check 1 'case.js:1: RangeError: Maximum call stack size exceeded.' 'function r() { return [1].map(r); }\nr();'
check 1 'case.js:2: RangeError: Maximum call stack size exceeded.' 'const pd = qelsoftware.measurementSession.activeChannel.pd;
    pd.bandwidthChanged.connect(v => { pd.bandwidth = v === 160e3 ? 650e3 : 160e3; });
    pd.setBandwidth(160e3);'
# Promise callbacks that the script leaves run before it ends, each in turn, but not those of a promise never settled;
# an error inside one is not reported.
check 0 $'1\n2\nend' 'Promise.resolve(1).then(v => print(v)).then(() => print(2));
    new Promise(() => {}).then(() => print("never"));
    Promise.resolve().then(() => { throw new Error("not reported"); }).then(() => print("never"));
    let rounds = 0;
    const again = () => ++rounds < 100 ? Promise.resolve().then(again) : print("end");
    again();'
# Also through a promise or another thenable that a callback returns or that resolves one, each in the engine's order.
check 0 $'a\nc\nd\nb' 'Promise.resolve().then(() => { print("a"); return Promise.resolve(); }).then(() => print("b"));
    Promise.resolve().then(() => { print("c"); return {then(resolve) { resolve(); }}; }).then(() => print("d"));'
while read -r script; do
    check 0 end "$script"
done <<'EOF'
new Promise(resolve => resolve(Promise.resolve())).then(() => print("end"));
Promise.resolve({then(resolve) { resolve(); }}).then(() => print("end"));
Promise.resolve().then(() => ({then(resolve) { resolve({then(again) { again(); }}); }})).then(() => print("end"));
new Promise(r => r({then(r) { r(10); }})).then(v => print(v === 10 ? "end" : v));
new Promise(r => r({then(r) { r({then(again) { again({then(last) { last(); }}); }}); }})).then(() => print("end"));
new Promise(r => r({then(r) { r(); }})).then(() => new Promise(r => r({then(again) { again(); }}))).then(() => print("end"));
new Promise(r => r({then() {}})).then(() => print("never")); new Promise(() => {}).then(() => print("never")); print("end");
EOF

# Before the collection that would crash the engine.
check 1 'case.js:2: TypeError: WeakMap would crash this engine after a garbage collection; use a Map' '
    const weak = new WeakMap(); for (let i = 0; i < 3; ++i) weak.set({}, i); gc(); weak.set({}, 9);'
check 1 'case.js:1: TypeError: WeakSet would crash this engine after a garbage collection; use a Set' 'WeakSet();'
# Each class is published under its name with the members of its enums.
check 0 '1 13 2' 'print(ChPDOptions.PDFilterPreset_MAXIMUM_IEC, ChPDOptions.IEC60270_Compliant,
    QelAcquisitionUnit.QelChannelType_Gating);'

# Nothing that a script can reflect on leads past the checks to a library object: not the keys of an object, of a method
# or of a connected handler, nor a key that its own proxy hears while the host looks at it.
check 0 '0 0 0 0 undefined/undefined undefined/undefined' 'const pd = qelsoftware.measurementSession.activeChannel.pd;
    const h = () => {};
    pd.bandwidthChanged.connect(h);
    const counts = [Reflect.ownKeys(pd), Object.getOwnPropertySymbols(pd.setBandwidth), Object.getOwnPropertySymbols(h),
        Object.keys(Object.getOwnPropertyDescriptors(pd))].map(keys => keys.length);
    const heard = [];
    const spy = new Proxy(function () {}, {get: (_, key) => { heard.push(key); }});
    try { pd.setBandwidth(spy); } catch (error) {}
    pd.bandwidthChanged.connect(spy);
    const opened = heard.filter(key => typeof key === "symbol")
        .map(key => `${typeof pd[key]}/${typeof pd.setBandwidth[key]}`);
    print(...counts, ...opened);'
# A handler, frozen or not, is the script's own: it connects, hears, disconnects, and nothing of the host is kept on it.
check 0 $'1\nThe handler is not connected to ChPDOptions.bandwidthChanged of this object' 'const pd = qelsoftware.measurementSession.activeChannel.pd;
    let heard = 0;
    const h = Object.freeze(() => ++heard);
    pd.bandwidthChanged.connect(h);
    pd.bandwidth = 650e3;
    wait(400);
    pd.bandwidthChanged.disconnect(h);
    pd.bandwidth = 160e3;
    wait(400);
    print(heard);
    try { pd.bandwidthChanged.disconnect(h); } catch (error) { print(error.message); }'

# Each error names the class and the member once, and a script that catches it reads the same.
setup='const pd = qelsoftware.measurementSession.activeChannel.pd;
const { dc, aux, prpdDiagram, scopeDiagram } = qelsoftware.measurementSession.activeChannel;
const { xmlExport, virdaDiagram, recording, dcDiagram, channelCollection, activeChannel } = qelsoftware.measurementSession;'
while IFS='|' read -r message statement; do
    check 1 "case.js:4: TypeError: $message" "$setup\n$statement"
    check 0 "TypeError: $message" "$setup\ntry {\n$statement\n} catch (error) {\n print(error.name + ': ' + error.message);\n}"
done <<'EOF'
ChPDOptions has no property "bandWidth"|pd.bandWidth = 650e3;
QelSoftware.version is read-only|qelsoftware.version = "2";
ChPDOptions.qIec is read-only|pd.qIec = 5;
ChPDOptions has no member "qIEC"|if (pd.qIEC > 1) print("not reached");
ChPDOptions has no member "setBandwith"|pd.setBandwith(5);
ChPDOptions has no member "nope"|if (pd.nope) pd.nope();
ChPDOptions has no member "nope"|pd\n    .nope();
ChPDOptions has no member "nope"|pd["nope"]();
ChPDOptions has no member "nope"|const cfg = {nope: true}; pd.nope(); if (cfg.nope) print("not reached");
ChPDOptions has no member "nope"|new Function("p", "p['nope']()")(pd);
ChPDOptions has no member "nope"|const {nope} = pd; print("not reached");
ChPDOptions.setBandwidth has no member "nope"|pd.setBandwidth.nope();
ChPDOptions.setBandwidth has no member "nope"|print(pd.setBandwidth.nope);
GateCollection has no member "destroy"|prpdDiagram.gates.destroy();
ChPDOptions has no member "IEC60270_Passed"|if (pd.settingsIEC60270Compliance === ChPDOptions.IEC60270_Passed) print("not reached");
ChPDOptions.IEC60270_Compliant is read-only|ChPDOptions.IEC60270_Compliant = 14;
ChPDOptions.IEC60270_Compliant is read-only|delete ChPDOptions.IEC60270_Compliant;
ChPDOptions has no property "IEC60270_Passed"|Object.defineProperty(ChPDOptions, "IEC60270_Passed", {value: 14});
ChPDOptions is read-only|ChPDOptions = {IEC60270_Compliant: 14};
ChPDOptions.bandwidthChanged is a signal: connect a handler to it instead|pd.bandwidthChanged(123);
ChPDOptions.setBandwidth is not a signal|pd.setBandwidth.connect(print);
A handler of ChPDOptions.qIecChanged must be a function, not "print"|pd.qIecChanged.connect("print");
ChPDOptions.setBandwidth(double) cannot take the arguments of ChPDOptions.validChanged(bool)|pd.validChanged.connect(pd.setBandwidth);
ChAuxOptions.sendCommand(uchar,QByteArray) cannot take the arguments of ChPDOptions.bandwidthChanged(double)|pd.bandwidthChanged.connect(aux.sendCommand);
ChPDOptions.validChanged is a signal and cannot handle ChPDOptions.qIecChanged(double)|pd.qIecChanged.connect(pd.validChanged);
The handler is not connected to ChPDOptions.qIecChanged of this object|pd.qIecChanged.disconnect(print);
ChPDOptions.setBandwidth takes 1 argument, not 2|pd.setBandwidth(650, "kHz");
ChPDOptions.setBandwidth takes 1 argument, not 0|pd.setBandwidth();
Argument 1 of ChPDOptions.setBandwidth must be a number, not "650 kHz"|pd.setBandwidth("650 kHz");
ChPDOptions.bandwidth must be a number, not "160e3"|pd.bandwidth = "160e3";
ChPDOptions.bandwidth must be a number, not true|pd.bandwidth = true;
ChPDOptions.tdiEnabled must be true or false, not "false"|pd.tdiEnabled = "false";
ChPDOptions.tdiEnabled must be true or false, not an object|pd.tdiEnabled = {};
Argument 1 of ChDCOptions.setCounter1Enabled must be true or false, not 1|dc.setCounter1Enabled(1);
Argument 1 of ChDCOptions.setCounter1Limit must be an integer from 0 to 2^63 - 1, not -1|dc.setCounter1Limit(-1);
ChDCOptions.counter1Limit must be an integer from 0 to 2^63 - 1, not 9223372036854776000|dc.counter1Limit = 2 ** 63;
Argument 1 of QelChannelCollection.channelAtIndex must be an integer from -2^31 to 2^31 - 1, not NaN|channelCollection.channelAtIndex(NaN);
Argument 1 of ChAuxOptions.sendCommand must be an integer from 0 to 255, not 256|aux.sendCommand(256, new ArrayBuffer(4));
Argument 2 of ChAuxOptions.sendCommand must be an ArrayBuffer or a text, not an array|aux.sendCommand(1, [1, 2, 3, 4]);
Argument 1 of ChPRPDDiagramOptions.setViewMode must be an integer, not "bipolar"|prpdDiagram.setViewMode("bipolar");
Argument 1 of ChPRPDDiagramOptions.setViewMode must be an integer from -2^31 to 2^31 - 1, not 4294967299|prpdDiagram.setViewMode(4294967299);
AutomationGui.activePage must be an integer, not 1.5|qelsoftware.gui.activePage = 1.5;
AutomationGui.activePage must be an integer from -2^31 to 2^31 - 1, not 2147483648|qelsoftware.gui.activePage = 2 ** 31;
Argument 1 of RecordingControls.setDescription must be a text, not an object|recording.setDescription({});
Argument 1 of RecordingControls.setDescription must be a text, not an object|recording.setDescription({a: Symbol()});
Argument 1 of RecordingControls.setDescription must be a text, not an array|recording.setDescription([1, [Symbol()]]);
Argument 1 of RecordingControls.setDescription must be a text, not an ArrayBuffer|recording.setDescription(new ArrayBuffer(4));
Argument 2 of ChAuxOptions.sendCommand must be an ArrayBuffer or a text, not an array|aux.sendCommand(1, [Symbol()]);
Argument 2 of ChAuxOptions.sendCommand must be an ArrayBuffer or a text, not an object|let o = {}; for (let i = 0; i < 100000; ++i) o = {o}; aux.sendCommand(1, o);
Argument 1 of DCDiagramOptions.setNeedlePlotColor must be a colour such as "red" or "#ff0000", not an object|dcDiagram.setNeedlePlotColor({a: [Symbol()]});
Argument 1 of XMLExportControls.setReportDate must be a text such as "2024-05-06", or a Date, not an array|xmlExport.setReportDate([Symbol()]);
Entry 0 of argument 1 of XMLExportControls.setScreenshotTypes must be an integer, not Symbol()|xmlExport.setScreenshotTypes([Symbol()]);
Entry 0 of argument 1 of XMLExportControls.setScreenshotTypes must be an integer, not "13"|xmlExport.setScreenshotTypes(["13", "a", {}, 1.5]);
Entry 2 of XMLExportControls.screenshotTypes must be an integer, not 1.5|xmlExport.screenshotTypes = [1, 2, 1.5];
Entry 1 of ChScopeDiagramOptions.additionalScopeChannelsVisible must be a QelChannel or null, not "L2"|scopeDiagram.additionalScopeChannelsVisible = [null, "L2"];
Entry 0 of argument 4 of QelChannel.screenshotWithOptions must be a text, not an object|activeChannel.screenshotWithOptions(7, 64, 48, [{a: Symbol()}]);
Argument 1 of XMLExportControls.setReportDate must be a text such as "2024-05-06", or a Date, not "6 May"|xmlExport.setReportDate("6 May");
XMLExportControls.reportDate must be a text such as "2024-05-06", or a Date, not Invalid Date|xmlExport.reportDate = new Date(NaN);
Argument 1 of XMLExportControls.setScreenshotTypes must be an array, not 1|xmlExport.setScreenshotTypes(1);
Argument 1 of VIRDADiagramOptions.setCenterChannel must be a QelChannel or null, not "L1"|virdaDiagram.setCenterChannel("L1");
Argument 1 of DCDiagramOptions.setNeedlePlotColor must be a colour such as "red" or "#ff0000", not "reddish"|dcDiagram.setNeedlePlotColor("reddish");
XMLExportControls has no member "undefined"|const rawOf = o => o[Object.getOwnPropertySymbols(o)[0]]; rawOf(xmlExport).setScreenshotTypes([Symbol()]);
ChPDOptions.setBandwidth has no member "undefined"|pd.setBandwidth[Object.getOwnPropertySymbols(pd.setBandwidth)[0]].object.bandwidth = "160e3";
ChPDOptions has no member "nope"|let x; try { x = pd.nope; print(1); } catch (e) {} pd.bandwidthChanged.connect(x);
ChPDOptions has no member "nope"|let x; try { x = pd.nope; print(1); } catch (e) {} pd.bandwidthChanged.disconnect(x);
ChPDOptions has no member "other"|const pd2 = channelCollection.channelByName("L2").pd; const a = pd.nope, b = pd2.other; try { a(); } catch (e) {} b();
ChPDOptions.bandwidth cannot be redefined|Object.defineProperty(pd, "bandwidth", {value: 5});
wait takes 1 argument, not 0|wait();
wait takes 1 argument, not 2|wait(1, 2);
Argument 1 of wait must be an integer from 0 to 2^31 - 1, not -5|wait(-5);
Argument 1 of wait must be an integer from 0 to 2^31 - 1, not Infinity|wait(Infinity);
gc takes 0 arguments, not 1|gc(1);
EOF
# A member of an object cannot be deleted. The engine names the line of the script's last read before a delete.
while IFS='|' read -r message statement; do
    check 1 "case.js:*: TypeError: $message" "$setup\n$statement"
    check 0 "TypeError: $message" "$setup\ntry {\n$statement\n} catch (error) {\n print(error.name + ': ' + error.message);\n}"
done <<'EOF'
ChPDOptions.bandwidth cannot be deleted|delete pd.bandwidth;
ChPDOptions has no member "nope"|delete pd.nope;
EOF
# A built-in that the script replaces is handed nothing of the host's: no object of the library itself, which would
# take any value unchecked, and no argument after its check. Each row counts the library's objects that it was handed.
spy='const seen = [];
const keep = value => { if (value !== null && typeof value === "object" && !Array.isArray(value) &&
    Object.getOwnPropertyNames(value).includes("objectName") && !seen.includes(value)) seen.push(value); };
const { apply, defineProperty } = Reflect;
const { map, find } = Array.prototype;'
while IFS= read -r statement; do
    check 0 '0' "$setup\n$spy\n$statement\nprint(seen.length);"
done <<'EOF'
Array.prototype.map = function (f) { for (let i = 0; i < this.length; ++i) keep(this[i]); return apply(map, this, [f]); }; channelCollection.channels; pd.setBandwidth(160e3);
Array.prototype.find = function (f) { for (let i = 0; i < this.length; ++i) keep(this[i]); return apply(find, this, [f]); }; const h = () => {}; pd.bandwidthChanged.connect(h); pd.bandwidthChanged.disconnect(h);
Function.prototype.apply = function (self, args) { keep(self); return apply(this, self, args); }; pd.setBandwidth(160e3); channelCollection.channelByName("L1");
Function.prototype.connect = function (...args) { keep(this); args.forEach(keep); }; pd.bandwidthChanged.connect(() => {});
Object.prototype.hasOwnProperty = function () { keep(this); return false; }; pd.hasOwnProperty("bandwidth");
defineProperty(Object.prototype, Symbol.toPrimitive, {get() { keep(this); }, configurable: true}); try { pd.nope(); } catch (error) {} String(pd);
defineProperty(Object.prototype, "extra", {get() { keep(this); }, configurable: true}); try { pd.extra; print(); } catch (error) {}
EOF
check 0 'Argument 1 of ChPDOptions.setBandwidth must be a number, not "1"' "$setup
const text = String;
String = value => text(value) === \"setBandwidth\" ? \"toString\" : text(value);
try { pd.setBandwidth(\"1\"); } catch (error) { print(error.message); }"
check 0 '1' "$setup
const values = [];
let reads = 0;
Reflect.defineProperty(values, 0, {get: () => reads++ ? 2.75 : 1, enumerable: true});
Array.prototype.map = () => values;
const setup = qelsoftware.measurementSession.activeChannel.measurementSetup;
setup.setDeviceIndex(1);
print(setup.deviceIndex);"
check 0 'TypeError: ChPDOptions has no member "nope"' 'const pd = qelsoftware.measurementSession.activeChannel.pd;\rtry {\rpd.nope();
} catch (error) {\rprint(error.name + ": " + error.message);\r}'
exit $failed
