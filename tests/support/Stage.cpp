/*
 * Gathers the host objects of a rig, along with those that hang under the client's wrappers, and
 * sets them all in motion. `stir` first lets the client read and call everything, then has the
 * host objects emit their signals through `signalEverything` and `emitPlain`. Signals are found
 * through the meta-objects, so a new one is covered without a change here.
 */
#include "Stage.h"

#include <basekit/HostObject.h>
#include <core/QelSoftware.h>
#include <rig/LiveValues.h>

#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

QObject *Stage::rootOf(const standin::Rig &rig)
{
    bringToLife(rig);
    return new QelSoftware(rig.som, rig.root, rig.view);
}

QList<QObject *> hostObjectsOf(const standin::Rig &rig)
{
    QList<QObject *> objects{rig.som, rig.root, rig.view};
    // Loops over a copy, because the list grows inside the loop.
    for (const QObject *top : QList(objects))
        objects += top->findChildren<QObject *>();
    return objects;
}

void trying(const QByteArray &what)
{
    // Static, since the callback captures nothing and reads it long after this function has
    // returned.
    static QByteArray current;
    current = what;
#if defined(__SANITIZE_ADDRESS__)
    __asan_set_error_report_callback([](const char *) { std::cerr << "While " << current.constData() << '\n'; });
#endif
}

QList<QObject *> Stage::everyHostObject() const
{
    QList<QObject *> objects = hostObjectsOf(rig);
    for (const QObject *wrapper : client.wrappers()) {
        for (QObject *child : wrapper->children()) {
            if (dynamic_cast<standin::HostObject *>(child))
                objects << child;
        }
    }
    return objects;
}

QMap<QString, QObject *> Stage::hostObjects() const
{
    QMap<QString, QObject *> byKind;
    for (QObject *object : everyHostObject()) {
        QString kind = object->metaObject()->className();
        if (object->parent())
            kind += QString(" in ") + object->parent()->metaObject()->className();
        if (object->objectName() == "DC")
            kind += " for DC";
        // Inserts the value already there, if any, so the first object of a kind is kept.
        byKind.insert(kind, byKind.value(kind, object));
    }
    return byKind;
}

bool emitPlain(QObject *object, const QMetaMethod &signal)
{
    const auto plain = [](const QByteArray &type) {
        return QMetaType::isRegistered(QMetaType::type(type)) && !type.contains('*') && !type.contains("QPointer");
    };
    QVariantList arguments;
    for (const QByteArray &type : signal.parameterTypes()) {
        // The null pointer asks for a default-constructed value of the type.
        if (plain(type))
            arguments << QVariant(QMetaType::type(type), nullptr);
    }
    // A parameter that is not plain was skipped above, which leaves fewer arguments than
    // parameters and so rejects the signal.
    if (signal.methodType() != QMetaMethod::Signal || arguments.size() < signal.parameterCount())
        return false;
    // The first entry is for a return value. The others point into `arguments`, which must not
    // change until the call is over.
    std::vector<void *> pointers{nullptr};
    for (QVariant &argument : arguments)
        pointers.push_back(argument.data());
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, signal.methodIndex(), pointers.data());
    return true;
}

void signalEverything(const QList<QObject *> &objects)
{
    // Taken before the first signal, whose receivers may delete any of the others.
    for (const QPointer<QObject> &object : QList<QPointer<QObject>>(objects.begin(), objects.end())) {
        const QMetaObject *meta = object ? object->metaObject() : nullptr;
        // The object is checked again before each signal, as a receiver may have deleted it during
        // the one before; the pointer is then null.
        for (int i = QObject::staticMetaObject.methodCount(); object && i < meta->methodCount(); ++i)
            emitPlain(object, meta->method(i));
    }
}

void stir(const Stage &stage)
{
    stage.client.readEverything();
    stage.client.callEverything();
    // Stays alive until the end of the function, and so through the signals below.
    const standin::LiveValues liveValues(stage.rig);
    stage.rig.root->standardModel().prpdRecordingTimer()->timeElapsedBecomes(
        qalvex::utilities::Timespan::fromSeconds(7));
    // Gathered only now, so that host objects that came with the calls above are included.
    signalEverything(stage.everyHostObject());
}
