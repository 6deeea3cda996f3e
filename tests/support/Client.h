#pragma once

#include <rig/Rig.h>

#include <QMetaMethod>

#include <map>
#include <memory>

/// Switches on whatever makes a wrapper hand out further objects or take more writes.
void bringToLife(const standin::Rig &rig);

/// A client that knows no class by name. It finds its way from the root object through the meta-objects, and holds
/// one wrapper of each class from each kind of maker.
class Client
{
public:
    explicit Client(QObject *root);

    QList<QObject *> wrappers() const;
    /// The first of that class, or null.
    QObject *wrapperOf(const QMetaObject *meta) const;
    void letGoOf(const QObject *wrapper);
    /// Hands the wrapper over, so that it can be deleted while the client goes on with the others.
    std::unique_ptr<QObject> handOver(const QObject *wrapper);

    static QList<QMetaProperty> propertiesOf(const QObject *wrapper);
    static QList<QMetaMethod> slotsOf(const QObject *wrapper);

    // What these are handed, they read and delete.
    static void read(const QObject *wrapper);
    static void call(QObject *wrapper, const QMetaMethod &slot, const QVariantList &arguments);

    /// Values that make sense, of the slot's parameter types.
    QVariantList ordinaryArguments(const QMetaMethod &slot) const;
    void readEverything() const;
    void callEverything() const;

private:
    void explore(QObject *maker, const QString &origin);

    std::map<QString, std::unique_ptr<QObject>> m_wrappers;
    QSet<QString> m_explored;
};
