#pragma once

#include <binding/Gates.h>

#include <QVector>

#include <vector>

namespace binding {

/// Says which gate is which. The host only ever gives a whole list of values, so each is matched against the last.
class GateLedger
{
public:
    struct Entry
    {
        /// Stays with the gate while it changes or moves, and is never given out again.
        quint64 id;
        /// Counts the gate's changes.
        quint64 revision;
        Gate gate;
    };
    using Entries = QVector<Entry>;

    const Entries &entries() const { return m_entries; }

    /// Where the lists leave it open which of several equal gates has gone, it is the one at `suspect`, else the first.
    void update(const QList<Gate> &gates, int suspect);

private:
    Entries m_entries;
    quint64 m_lastId = 0;
};

/// -1 when that gate is not among them.
int indexOfId(const GateLedger::Entries &entries, quint64 id);

QList<Gate> gatesOf(const GateLedger::Entries &entries);

} // namespace binding
