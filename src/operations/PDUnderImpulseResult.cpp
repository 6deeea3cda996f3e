/*
 * Answers scripts from a copy of one result taken at construction, so nothing here changes
 * afterwards and the getters may be called in any order.
 */
#include "PDUnderImpulseResult.h"

#include <binding/Values.h>
#include <channel/ChScopeSnapshot.h>

using Self = PDUnderImpulseResult;

PDUnderImpulseResult::PDUnderImpulseResult(const qalvex::algo::PDUnderImpulseItem &item, QObject *parent)
    : QObject(parent)
    , m_item(item)
{}

ChScopeSnapshot *Self::scopeSnapshot() const
{
    // Built anew on each call and with a null parent, so no QObject parent will delete it.
    return new ChScopeSnapshot(m_item.resolution, m_item.timestamp, m_item.triggerTimeOffset,
                               binding::toVariantList(m_item.scopeSamples), nullptr);
}

double Self::pdEventsRecordingDuration() const { return m_item.pdEventsRecordingDuration.asSeconds(); }
qulonglong Self::pdEventsNum() const { return m_item.pdEvents.size(); }
// The index is checked before the list is read: with three events, 2 is the last index and 3 gives
// 0.
float Self::pdEventCharge(uint idx) const { return idx < pdEventsNum() ? m_item.pdEvents[idx].charge : 0.0F; }
qulonglong Self::pdEventTime(uint idx) const { return idx < pdEventsNum() ? m_item.pdEvents[idx].time.toInteger() : 0; }

QVariantList Self::pdEvents() const
{
    return binding::toVariantList(m_item.pdEvents, [](const auto &event) {
        return QVariantList{event.time.toInteger(), event.charge};
    });
}

#include "moc_PDUnderImpulseResult.cpp"
