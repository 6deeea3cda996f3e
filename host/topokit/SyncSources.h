/*
 * Describes sources of a synchronisation frequency through one shared set of readings. The line
 * and internal sources differ from the base by type alone, while the AC source also names its
 * channel.
 */
#pragma once

#include <topokit/Channels.h>

namespace qalvex::som {

class ISyncSource : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    HOST_READING(double, frequency, 50.0)
    HOST_READING(double, unstabilizedFrequency, 50.0)
    HOST_READING(bool, stabilizationEnabled, true)
};

class ILineSyncSource : public ISyncSource
{
    Q_OBJECT
public:
    using ISyncSource::ISyncSource;
};

class IInternalSyncSource : public ISyncSource
{
    Q_OBJECT
public:
    using ISyncSource::ISyncSource;
};

class IACSyncSource : public ISyncSource
{
    Q_OBJECT
public:
    IACSyncSource(IACChannel *channel, QObject *parent)
        : ISyncSource(parent)
        , m_channel(channel)
    {}

    QPointer<IACChannel> acChannel() const { return m_channel; }

private:
    // Weak, so it turns null if the channel is destroyed before the source.
    QPointer<IACChannel> m_channel;
};

} // namespace qalvex::som
