// Sets up a script's three globals and runs it.
//
// The engine takes over an object that a slot returns, but never one from a property or a list. So every object is
// seen through a proxy that hands whatever comes out of it to the host.
(function (host, global, root, script) {
    "use strict";
    // Private keys. A WeakMap would crash the engine after a garbage collection.
    const ownObject = Symbol();
    const ownGuard = Symbol();

    const unwrap = value => Array.isArray(value) ? value.map(unwrap) : value && value[ownObject] || value;

    function wrap(value) {
        if (Array.isArray(value))
            return value.map(wrap);
        if (!host.adopt(value))
            return value;
        return new Proxy({}, {
            get(_, name) {
                if (name === ownObject)
                    return value;
                const member = value[name];
                return typeof member === "function" ? wrapMethod(value, member) : wrap(member);
            },
            set(_, name, newValue) {
                value[name] = unwrap(newValue);
                return true;
            },
            has: (_, name) => name in value,
        });
    }

    function wrapMethod(object, method) {
        const call = (...args) => wrap(method.apply(object, unwrap(args)));
        call.connect = handler => method.connect(guardOf(handler));
        call.disconnect = handler => method.disconnect(guardOf(handler));
        return call;
    }

    // Kept on the handler, so that disconnect finds it again and both are collected together.
    function guardOf(handler) {
        if (typeof handler !== "function")
            throw new TypeError("A handler must be a function");
        if (!handler[ownGuard])
            handler[ownGuard] = guarded(handler);
        return handler[ownGuard];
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
