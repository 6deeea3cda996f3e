/*
 * Holds one scope trace, either given once to the constructor or taken from a live scope. In the
 * live case plottableChanged leads to takeTrace, which stores the first curve while enabled, and
 * announceData then sends all four values in one signal, so that they belong together.
 */
#include "ChScopeSnapshot.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <qelcore/Diagrams.h>

using binding::noValue;
using qalvex::utilities::Timestamp;
using Self = ChScopeSnapshot;

// m_enabled stays false and no scope is connected, so enabling such a snapshot changes the flag
// but never the data.
ChScopeSnapshot::ChScopeSnapshot(double resolution, Timestamp timestamp, double triggerTimeOffset,
                                 const QVariantList &data, QObject *parent)
    : QObject(parent)
    , m_bound(true)
    , m_samples(data)
    , m_resolution(resolution)
    , m_triggerTimeOffset(triggerTimeOffset)
    , m_time(timestamp)
{
    connect(this, &Self::validChanged, this, &Self::announceData);
}

ChScopeSnapshot::ChScopeSnapshot(qalvex::brisel::model::diagram::PDScopeDiagramChannelConfig *config, QObject *parent)
    : QObject(parent)
{
    connect(this, &Self::validChanged, this, &Self::announceData);
    m_scope = config ? config->pdScope() : nullptr;
    if (m_scope) {
        m_connections << binding::announceLossOf(this, m_scope)
                      << connect(m_scope, &qalvex::algo::pd::PDScope::plottableChanged, this, &Self::takeTrace);
        // Set only in the constructors and never cleared, so losing the scope later does not make
        // the values unreadable.
        m_bound = true;
    }
    emit validChanged(valid());
}

ChScopeSnapshot::~ChScopeSnapshot() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_bound; }
bool Self::enabled() const { return valid() && m_enabled; }
double Self::scopeResolution() const { return valid() ? m_resolution : noValue; }
qulonglong Self::scopeDataTime() const { return valid() ? m_time.toInteger() : 0; }
double Self::scopeTriggerTimeOffset() const { return valid() ? m_triggerTimeOffset : noValue; }
// Needs no check of valid(): an unbound snapshot has no samples.
QVariantList Self::scopeData() const { return m_samples; }

// Fetches nothing by itself; the first trace arrives with the scope's next plottableChanged.
// Disabling keeps the last trace.
void Self::setEnabled(bool value)
{
    if (binding::remember(m_enabled, value))
        emit enabledChanged(value);
}

void Self::takeTrace(const qalvex::backend::Plottable &plottable, const Timestamp &time)
{
    if (!m_enabled)
        return;
    m_time = time;
    // Cleared before the plot is examined, so a plot without curves is announced as an empty list
    // with the new time.
    m_samples.clear();
    if (const auto plot = plottable.snapshot(); !plot.curves.empty()) {
        const auto &curve = plot.curves.front();
        m_resolution = curve.resolution;
        // The curve's offset runs from trigger to first sample, the property the other way: a
        // start offset of -0.002 is stored as 0.002.
        m_triggerTimeOffset = -curve.startOffset;
        m_samples = binding::toVariantList(curve.samples);
    }
    announceData();
}

void Self::announceData()
{
    emit scopeDataChanged(scopeResolution(), scopeTriggerTimeOffset(), scopeDataTime(), scopeData());
}

#include "moc_ChScopeSnapshot.cpp"
