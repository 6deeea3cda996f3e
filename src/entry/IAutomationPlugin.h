#pragma once

#include <QObject>

/// What another plug-in of the host implements to have objects of its own published beside the root object.
class IAutomationPlugin
{
public:
    /// The objects stay the plug-in's.
    virtual QList<QObject *> rootObjects() = 0;
    virtual ~IAutomationPlugin() = default;
};

Q_DECLARE_INTERFACE(IAutomationPlugin, "org.scriptbridge.plugins.IAutomationPlugin")
