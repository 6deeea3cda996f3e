#pragma once

#include <support/Client.h>

#include <QMap>

/// A host of its own, with a client that holds a wrapper of every class.
struct Stage
{
    static QObject *rootOf(const standin::Rig &rig);

    /// Those of the rig, and those that wrappers hold of their own.
    QList<QObject *> everyHostObject() const;
    /// The first of each kind, which for those of a channel is the one that the client's wrappers are bound to.
    QMap<QString, QObject *> hostObjects() const;

    standin::Rig rig;
    Client client{rootOf(rig)};
};

/// The rig's host objects, the tops first, in an order that each rig repeats.
QList<QObject *> hostObjectsOf(const standin::Rig &rig);

/// Names the case being tried in a sanitizer's report, should the case end in one.
void trying(const QByteArray &what);

/// Has the object emit the signal with default values, and answers whether it could: not if the signal carries an
/// object.
bool emitPlain(QObject *object, const QMetaMethod &signal);

/// Has each object emit every signal of its own that carries only plain values, as if all its values had changed.
/// Those that carry an object tell of a change of the topology, which the host makes in its own way.
void signalEverything(const QList<QObject *> &objects);

/// Everything that a client and the host may do that destroys nothing: every write and call through the client's
/// wrappers, fresh live values, and every signal of the host.
void stir(const Stage &stage);
