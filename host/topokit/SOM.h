#pragma once

#include <topokit/Nodes.h>

namespace qalvex::som {

/// The system object model. A node that is destroyed without being removed leaves a null entry in the lists.
class SOM : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    QList<QPointer<AcquisitionUnitNode>> auNodes() const { return m_units; }
    QPointer<ILineSyncSource> lineSyncSource() const { return m_line; }
    QPointer<IInternalSyncSource> internalSyncSource() const { return m_internal; }
    QList<QPointer<IACSyncSource>> acSyncSources() const;

    // To drive the stand-in:
    QList<QPointer<ChannelGroupNode>> channelGroups() const;
    AcquisitionUnitNode *addUnit(const standin::UnitSetup &setup);
    ChannelGroupNode *addChannelGroup(AcquisitionUnitNode *unit, int channelNumber);
    void removeUnit(AcquisitionUnitNode *unit);
    void removeChannelGroup(ChannelGroupNode *group);

signals:
    void auNodeAdded(QPointer<AcquisitionUnitNode> node);
    /// The node is no longer listed but still exists. So it is for a channel group.
    void auNodeRemoved(QPointer<AcquisitionUnitNode> node);
    void cgNodeAdded(QPointer<ChannelGroupNode> node);
    void cgNodeRemoved(QPointer<ChannelGroupNode> node);

private:
    QPointer<ILineSyncSource> m_line = new ILineSyncSource(this);
    QPointer<IInternalSyncSource> m_internal = new IInternalSyncSource(this);
    QList<QPointer<AcquisitionUnitNode>> m_units;
};

} // namespace qalvex::som
