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

    // What the language itself looks for on any object, to print it, serialise it or resolve a promise with it.
    const isProbe = name => typeof name === "symbol" || name === "toJSON" || name === "then";
    // For a property, `in` would run the getter, and so make an object that nobody owns.
    const has = (object, name) => host.hasProperty(object, String(name)) || name in object;
    const missing = (object, kind, name) =>
        new TypeError(`${String(object).split("(")[0]} has no ${kind} "${String(name)}"`);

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
                if (member === undefined && !isProbe(name) && !has(value, name))
                    throw missing(value, "member", name);
                return typeof member === "function" ? wrapMethod(value, name, member) : wrap(member);
            },
            set(_, name, newValue) {
                if (!host.hasProperty(value, String(name)))
                    throw missing(value, "property", name);
                value[name] = unwrap(newValue);
                return true;
            },
            has: (_, name) => has(value, name),
        });
    }

    function wrapMethod(object, name, method) {
        const call = (...args) => {
            const values = unwrap(args);
            const mismatch = host.mismatch(object, String(name), values);
            if (mismatch)
                throw new TypeError(mismatch);
            return wrap(method.apply(object, values));
        };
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
    global.wait = (milliseconds = 0) => wrapMethod(host, "wait", host.wait)(milliseconds);
    guarded(script)();
})
