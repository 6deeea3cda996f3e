#include "SyncSource.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>
#include <topokit/Queries.h>

using namespace qalvex::som;
using Self = SyncSource;

SyncSource::SyncSource(ISyncSource *source, const SOM *som, qalvex::brisel::model::RootModel *root, QObject *parent)
    : QObject(parent)
    , m_som(som)
    , m_root(root)
    , m_source(source)
    , m_throttler([this](double) { emit syncFreqChanged(syncFreq()); })
{
    binding::reread(this, &Self::validChanged, this, &Self::syncFreq, &Self::syncFreqChanged);
    if (valid())
        identify();
    m_connections << binding::announceLossOf(this, som, root, source);
    if (source)
        followFrequency();
    emit validChanged(valid());
}

SyncSource::~SyncSource() { binding::cutOff(this, m_connections); }

void Self::identify()
{
    if (qobject_cast<IInternalSyncSource *>(m_source)) {
        m_type = SyncSourceType_InternalTrigger;
        m_id = "Internal Trigger";
    } else if (qobject_cast<ILineSyncSource *>(m_source)) {
        m_type = SyncSourceType_Line;
        m_id = "Line Trigger";
    } else if (const auto *ac = qobject_cast<IACSyncSource *>(m_source)) {
        m_type = SyncSourceType_AC;
        const auto group = LookupServices(*m_som).cgNodeForAcChannel(ac->acChannel());
        if (const QString name = group ? m_root->cgNameMap().nameFor(group) : QString(); !name.isEmpty()) {
            const bool measuresVoltage = group->acChannel() && group->acChannel()->isVoltageInput();
            m_id = (measuresVoltage ? "V input for " : "AC input for ") + name;
        }
    }
}

void Self::followFrequency()
{
    m_connections << connect(m_source, &ISyncSource::frequencyChanged, this, [this](double frequency) {
        if (m_source->stabilizationEnabled())
            m_throttler(frequency);
    });
    m_connections << connect(m_source, &ISyncSource::unstabilizedFrequencyChanged, this, [this](double frequency) {
        if (!m_source->stabilizationEnabled())
            m_throttler(frequency);
    });
    m_connections << connect(m_source, &ISyncSource::stabilizationEnabledChanged, this,
                             [this] { m_throttler(syncFreq()); });
}

ISyncSource *Self::syncSource() const { return m_source; }
bool Self::valid() const { return m_som && m_source && m_root && m_root->standardModel().syncSourceSelection(); }
Self::SyncSourceType Self::type() const { return valid() ? m_type : SyncSourceType_Unknown; }
QString Self::syncSourceId() const { return valid() ? m_id : QString(); }

double Self::syncFreq() const
{
    if (!valid())
        return binding::noValue;
    return m_source->stabilizationEnabled() ? m_source->frequency() : m_source->unstabilizedFrequency();
}

void Self::setSyncFreq(double syncFreq)
{
    if (type() == SyncSourceType_InternalTrigger)
        m_root->miscModel().setInternalTriggerFreq(syncFreq);
}

#include "moc_SyncSource.cpp"
