// Sets up a script's three globals and runs it.
//
// The engine takes over an object that a slot returns, but never one from a property or a list. So every object is
// seen through a proxy that hands whatever comes out of it to the host.
(function (host, global, root, script) {
    "use strict";
    const objectOf = new WeakMap();
    const handlerOf = new WeakMap();

    const unwrap = value => Array.isArray(value) ? value.map(unwrap) : objectOf.get(value) || value;

    function wrap(value) {
        if (Array.isArray(value))
            return value.map(wrap);
        if (!host.adopt(value))
            return value;
        const proxy = new Proxy({}, {
            get(_, name) {
                const member = value[name];
                return typeof member === "function" ? wrapMethod(value, member) : wrap(member);
            },
            set(_, name, newValue) {
                value[name] = unwrap(newValue);
                return true;
            },
            has: (_, name) => name in value,
        });
        objectOf.set(proxy, value);
        return proxy;
    }

    function wrapMethod(object, method) {
        const call = (...args) => wrap(method.apply(object, unwrap(args)));
        call.connect = handler => {
            if (!handlerOf.has(handler))
                handlerOf.set(handler, guarded(handler));
            method.connect(handlerOf.get(handler));
        };
        call.disconnect = handler => method.disconnect(handlerOf.get(handler));
        return call;
    }

    // On its own the engine would only warn of an error in a signal handler and carry on.
    function guarded(action) {
        return (...args) => {
            try {
                action(...args);
            } catch (error) {
                host.fail(error);
            }
        };
    }

    global.qelsoftware = wrap(root);
    global.print = (...values) => host.print(values.map(String).join(" "));
    global.wait = milliseconds => host.wait(milliseconds);
    guarded(script)();
})
