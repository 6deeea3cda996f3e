// Sets up a script's globals and runs it.
//
// The engine takes over an object that a slot returns, but never one from a property or a list. So every object is
// seen through a proxy that hands whatever comes out of it to the script host, which deletes it once nothing holds the
// proxy.
(function (host, global, root, script, starter, classes) {
    "use strict";
    // A script may replace any built-in, and whatever runs once it has begun calls them as they were here: a method
    // or a getter of the script's own would be handed what this host keeps from it, such as the library's objects
    // themselves, or arguments after their check.
    const {apply, getOwnPropertyDescriptor: ownDescriptor, defineProperty: define} = Reflect;
    const {isArray} = Array;
    const {create} = Object;
    const {indexOf, slice} = String.prototype;
    const {connect: connectSignal, disconnect: disconnectSignal} = Function.prototype;
    const toText = String;
    const Refusal = TypeError;
    const Shield = Proxy;
    // What an object of the library has from the language, as it was, for a name that its class lacks: looked up on the
    // object itself, such a name would lead on to the script's prototypes.
    const inherited = create(null);
    for (const name of Object.getOwnPropertyNames(Object.prototype)) {
        const {value} = ownDescriptor(Object.prototype, name);
        if (typeof value === "function")
            inherited[name] = value;
    }

    // A new array of what the function makes of each entry, each read once and kept where no setter of the script's
    // hears it.
    function mapped(array, f) {
        const result = [];
        for (let i = 0, length = array.length; i < length; ++i)
            define(result, i, {value: f(array[i]), writable: true, enumerable: true, configurable: true});
        return result;
    }

    // Whether the object's class has the name. The engine makes the object answer it itself; a descriptor of a property
    // would run its getter, and make an object that nobody owns.
    const isOwn = (object, name) => host.hasProperty(object, toText(name)) || ownDescriptor(object, name) !== undefined;
    // The member as the object's class has it, or what every object has from the language.
    const memberOf = (object, name) => isOwn(object, name) ? object[name] : inherited[name];
    // What a proxy of this script host stands for is kept in closures, out of the script's reach: a proxy hands it
    // over only while `reveal` asks for it, and then into a variable of this function, never to the caller. A script
    // may learn the keys (its own proxy, handed to the host, hears them), but never what they open. A WeakMap would
    // crash the engine after a garbage collection, and a Map would keep alive what it is keyed by.
    const objectKey = Symbol();
    const slotKey = Symbol();
    let asking = null;
    let revealed;

    // The record behind one of the proxies of the key's kind, or undefined. A stand-in throws its own error instead.
    function reveal(value, key) {
        if (value === null || typeof value !== "object" && typeof value !== "function")
            return undefined;
        asking = key;
        try {
            value[key];
            return revealed;
        } finally {
            asking = null;
            revealed = undefined;
        }
    }

    // For a get trap: whether the key was the one of its kind, after handing the record over if it was asked for.
    function answered(name, key, record) {
        if (name !== key)
            return false;
        if (asking === key)
            revealed = record;
        return true;
    }

    const unwrap = value => {
        if (isArray(value))
            return mapped(value, unwrap);
        const held = reveal(value, objectKey);
        return held ? held.object : value;
    };

    // What the language itself looks for on any object, to print it, serialise it or resolve a promise with it.
    const isProbe = name => typeof name === "symbol" || name === "toJSON" || name === "then";
    // The engine's own destroy() would delete what others rely on, such as the collection that a rectangle edits
    // through, and the engine frees what the script drops anyway.
    const isHidden = name => name === "destroy";
    // For a property, `in` would run the getter, and so make an object that nobody owns.
    const has = (object, name) => !isHidden(name) && (isOwn(object, name) || name in inherited);
    // From the text of the object's own toString, such as "ChPDOptions(0x55d0c3a4e2b0)".
    const classOf = object => {
        const text = apply(object.toString, object, []);
        const end = apply(indexOf, text, ["("]);
        return end < 0 ? text : apply(slice, text, [0, end]);
    };
    const missing = (owner, kind, name) => new Refusal(`${owner} has no ${kind} "${toText(name)}"`);

    // The engine puts an error thrown while it looks up a method to call inside one of its own, whose message a script
    // that catches it would see garbled. So a lookup of a name that an object does not have answers a stand-in, which
    // throws its error as soon as it is called or used, also by the script host, and whose members are the stand-in
    // again. Until then the first such error is unsettled: every lookup of a name that the object has answers its
    // stand-in, and whatever else reaches the host, as well as the end of the script or a handler, throws it. So only
    // a script that merely tests or keeps the stand-in goes on for a while.
    let unsettled = null;
    const failingTraps = ["apply", "construct", "set", "has", "deleteProperty", "defineProperty", "ownKeys",
                          "getOwnPropertyDescriptor", "getPrototypeOf", "setPrototypeOf", "isExtensible",
                          "preventExtensions"];
    function standInFor(error) {
        const fail = () => {
            if (unsettled === error)
                unsettled = null;
            throw error;
        };
        const traps = {get: (_, key, standIn) => asking === key ? fail() : standIn};
        for (let i = 0; i < failingTraps.length; ++i)
            traps[failingTraps[i]] = fail;
        return new Shield(function () {}, traps);
    }

    function lookUpMissing(owner, name) {
        const error = missing(owner, "member", name);
        // The same name looked up again is the same mistake, and names the line of the first read.
        if (unsettled && unsettled.message === error.message)
            return standInFor(unsettled);
        if (!unsettled)
            unsettled = error;
        return standInFor(error);
    }

    // For all that reaches the host other than a lookup.
    function settle() {
        const error = unsettled;
        unsettled = null;
        if (error)
            throw error;
    }

    // An object holds the one that made it, since some pass on what their makers do for them: a rectangle's edits go
    // through its collection, and its news come from there.
    function wrap(value, maker) {
        if (isArray(value))
            return mapped(value, element => wrap(element, maker));
        const sentinel = host.adopt(value);
        if (!sentinel)
            return value;
        const held = {object: value, maker, sentinel};
        // Each method once, so that a slot handed to connect is the same one that disconnect is handed later.
        const methods = create(null);
        // A member is the library's: what the script would delete or define would only hide it.
        const refuse = (name, kind, what) => {
            settle();
            throw has(value, name) ? new Refusal(`${classOf(value)}.${toText(name)} cannot be ${what}`)
                                   : missing(classOf(value), kind, name);
        };
        return new Shield({}, {
            get(_, name) {
                if (answered(name, objectKey, held))
                    return undefined;
                if (unsettled)
                    return isProbe(name) || has(value, name) ? standInFor(unsettled)
                                                             : lookUpMissing(classOf(value), name);
                const member = isHidden(name) ? undefined : memberOf(value, name);
                if (member === undefined && !isProbe(name) && !has(value, name))
                    return lookUpMissing(classOf(value), name);
                if (typeof member !== "function")
                    return wrap(member, held);
                // Not as one expression: in strict mode the engine can lose an assignment whose value is used.
                if (!methods[name])
                    methods[name] = wrapMethod(held, name, member);
                return methods[name];
            },
            set(_, name, newValue) {
                settle();
                if (!host.hasProperty(value, toText(name)))
                    throw missing(classOf(value), "property", name);
                const unwrapped = unwrap(newValue);
                const mismatch = host.writeMismatch(value, toText(name), unwrapped);
                if (mismatch)
                    throw new Refusal(mismatch);
                value[name] = unwrapped;
                return true;
            },
            // An arrow function: the engine would make a method's own name stand for the method inside it.
            has: (_, name) => {
                settle();
                return has(value, name);
            },
            deleteProperty: (_, name) => refuse(name, "member", "deleted"),
            defineProperty: (_, name) => refuse(name, "property", "redefined"),
        });
    }

    function wrapMethod(held, name, method) {
        const object = held.object;
        const signal = `${classOf(object)}.${toText(name)}`;
        const call = (...args) => {
            settle();
            const values = unwrap(args);
            const mismatch = host.mismatch(object, toText(name), values);
            if (mismatch)
                throw new Refusal(mismatch);
            return wrap(apply(method, object, values), held);
        };
        const asSlot = {object, name: toText(name), held};
        // The guard of each handler that is connected, so that disconnect finds it again. Kept here rather than on
        // the handler, which may be frozen and is the script's; a handler connected holds this object anyway.
        const guards = [];
        const indexOfGuard = handler => {
            for (let i = 0; i < guards.length; ++i) {
                if (guards[i].handler === handler)
                    return i;
            }
            return -1;
        };
        call.connect = handler => {
            settle();
            const slot = slotOf(object, name, handler);
            // As the handler's `this`, the engine holds the object and its makers for as long as the handler is
            // connected, and the script host does so for a slot. It also hands a slot the signal's values itself:
            // through the engine, a date would reach it a day early west of Greenwich.
            if (!slot) {
                let index = indexOfGuard(handler);
                if (index < 0) {
                    index = guards.length;
                    define(guards, index, {value: {handler, guard: guarded(handler)}, configurable: true});
                }
                return apply(connectSignal, method, [held, guards[index].guard]);
            }
            const deliver = caught(slotCall => wrap(host.invoke(slotCall), slot.held));
            const refusal = host.connectSlot(object, toText(name), slot.object, slot.name, held, deliver);
            if (refusal)
                throw new Refusal(refusal);
        };
        // The engine would disconnect nothing without a word.
        call.disconnect = handler => {
            settle();
            const slot = slotOf(object, name, handler);
            const connected = host.connectionCount(object, toText(name));
            const index = slot ? -1 : indexOfGuard(handler);
            if (slot)
                host.disconnectSlot(object, toText(name), slot.object, slot.name);
            else if (index >= 0) {
                // Every connect of a function is undone at once.
                apply(disconnectSignal, method, [held, guards[index].guard]);
                for (let i = index + 1; i < guards.length; ++i)
                    guards[i - 1] = guards[i];
                guards.length -= 1;
            }
            if (host.connectionCount(object, toText(name)) === connected)
                throw new Refusal(`The handler is not connected to ${signal} of this object`);
        };
        return new Shield(call, {
            get(_, key) {
                if (answered(key, slotKey, asSlot))
                    return undefined;
                if (unsettled)
                    return key in call || isProbe(key) ? standInFor(unsettled) : lookUpMissing(signal, key);
                return key in call || isProbe(key) ? call[key] : lookUpMissing(signal, key);
            },
        });
    }

    // The slot that the handler is, if it is one.
    function slotOf(object, name, handler) {
        const signal = `${classOf(object)}.${toText(name)}`;
        if (!host.isSignal(object, toText(name)))
            throw new Refusal(`${signal} is not a signal`);
        if (typeof handler !== "function") {
            const given = typeof handler === "string" ? `"${handler}"` : toText(handler);
            throw new Refusal(`A handler of ${signal} must be a function, not ${given}`);
        }
        return reveal(handler, slotKey);
    }

    // For what the engine calls from a signal. What the action throws goes on to the engine, which warns of it with the
    // place where it was thrown, and the script host stops the script there. Caught, it would be thrown again from here.
    function guarded(action) {
        return (...args) => {
            host.enter(args);
            let returned = false;
            try {
                apply(action, undefined, args);
                settle();
                returned = true;
            } finally {
                host.leave(returned);
            }
        };
    }

    // For what the script host calls itself, which hears only the value thrown.
    function caught(action) {
        return guarded((...args) => {
            try {
                apply(action, undefined, args);
            } catch (error) {
                host.fail(error);
            }
        });
    }

    // The engine turns an error into a text to warn of it: the script host learns here which error that was. Each kind
    // of error has a toString of its own.
    const describing = new Set();
    for (const kind of [Error, EvalError, RangeError, ReferenceError, SyntaxError, TypeError, URIError]) {
        const text = kind.prototype.toString;
        const toString = function toString() {
            const said = apply(text, this, []);
            host.described(this, said);
            return said;
        };
        describing.add(toString);
        Object.defineProperty(kind.prototype, "toString", {value: toString, writable: true, configurable: true});
    }
    // To turn an object into a text, the engine asks for this key first: so the host also learns of an error whose
    // class has a toString of the script's own, which then runs twice.
    Object.defineProperty(Error.prototype, Symbol.toPrimitive, {
        get() {
            const method = this.toString;
            if (typeof method === "function" && !describing.has(method)) {
                const said = apply(method, this, []);
                if (said === null || typeof said !== "object" && typeof said !== "function")
                    host.described(this, toText(said));
            }
            return undefined;
        },
        configurable: true,
    });

    // They crash the engine once it has collected an object that one held.
    for (const [name, instead] of [["WeakMap", "Map"], ["WeakSet", "Set"]]) {
        global[name] = function () {
            throw new TypeError(`${name} would crash this engine after a garbage collection; use a ${instead}`);
        };
    }

    // Each class under its name, with the members of its enums as numbers, as a host publishes its types. Nothing of
    // it can be written, and a name that it lacks is an error at once: it is compared rather than called, and so is
    // better caught where it is read than kept clear of the engine's garble.
    for (const [name, members] of Object.entries(classes)) {
        const constants = Object.freeze(Object.assign({[Symbol.toStringTag]: name}, members));
        const refuseChange = (_, key) => {
            throw key in constants ? new Refusal(`${name}.${toText(key)} is read-only`)
                                   : missing(name, "property", key);
        };
        const published = new Proxy(constants, {
            get(_, key) {
                if (!(key in constants) && !isProbe(key))
                    throw missing(name, "member", key);
                return constants[key];
            },
            set: refuseChange,
            deleteProperty: refuseChange,
            defineProperty: refuseChange,
        });
        Object.defineProperty(global, name, {
            get: () => published,
            set() {
                throw new Refusal(`${name} is read-only`);
            },
        });
    }

    // The engine runs the callbacks of a promise from the event loop, and tells nobody which it has yet to run: they
    // are counted here, so that those that the script leaves run before it ends, as they would in a wait. So are the
    // steps in which the engine calls the `then` of what a promise is resolved with, and the script's end waits for as
    // long as any of these go on. Only the engine's steps for a thenable that an executor resolves with go uncounted,
    // each in a pass of its own: so the end goes on through a few idle passes, enough for such thenables nested a few
    // deep, and for no longer when a promise never settles.
    const idlePasses = 8;
    let unrun = 0;
    let steps = 0;
    const ran = () => {
        --unrun;
        ++steps;
    };
    // A thenable whose `then` is counted, in place of one that a promise is resolved with, and read as the engine would.
    const counted = value => {
        const then = value !== null && (typeof value === "object" || typeof value === "function") && value.then;
        if (typeof then !== "function")
            return value;
        ++unrun;
        return {
            then: (resolve, reject) => {
                ran();
                return then.call(value, settled => resolve(counted(settled)), reject);
            },
        };
    };
    const engineThen = Promise.prototype.then;
    Object.defineProperty(Promise.prototype, "then", {
        value: function then(onFulfilled, onRejected) {
            ++unrun;
            ++steps;
            return engineThen.call(this, value => {
                ran();
                return typeof onFulfilled === "function" ? counted(onFulfilled(value)) : value;
            }, reason => {
                ran();
                if (typeof onRejected === "function")
                    return counted(onRejected(reason));
                throw reason;
            });
        },
        writable: true,
        configurable: true,
    });
    const EnginePromise = Promise;
    const engineResolve = Promise.resolve;
    Object.defineProperty(Promise, "resolve", {
        value: function resolve(value) {
            // A promise of its own kind is answered as it is.
            const own = value instanceof EnginePromise && value.constructor === this;
            return engineResolve.call(this, own ? value : counted(value));
        },
        writable: true,
        configurable: true,
    });

    global.qelsoftware = wrap(root);
    global.print = (...values) => {
        settle();
        host.print(values.map(String).join(" "));
    };
    // Checked as the methods of the objects are.
    for (const name of ["wait", "gc"]) {
        const run = host[name];
        global[name] = (...args) => {
            settle();
            const mismatch = host.mismatch(host, name, args);
            if (mismatch)
                throw new Refusal(mismatch);
            run(...args);
        };
    }
    starter.started.connect(guarded(script));

    // For the script host once the script has returned. A callback may leave others, and one may wait forever.
    return () => {
        for (let idle = 0; unrun > 0 && idle < idlePasses;) {
            const before = steps;
            host.wait(0);
            idle = steps === before ? idle + 1 : 0;
        }
        settle();
    };
})
