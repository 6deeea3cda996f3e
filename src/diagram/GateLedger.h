#pragma once

#include <binding/Gates.h>

#include <QVector>

#include <optional>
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

    /// The gate that a request has just named: where it stood, and whether it was asked to go or what it is to become.
    struct Suspect
    {
        int index = -1;
        bool leaving = false;
        std::optional<Gate> becomes = std::nullopt;
    };

    const Entries &entries() const { return m_entries; }

    /// Where the lists leave it open which of several equal gates has gone, it is the suspect, else the first. A
    /// suspect asked to go stays itself or goes, and is never taken for a gate that has changed.
    void update(const QList<Gate> &gates, const Suspect &suspect);

private:
    Entries m_entries;
    quint64 m_lastId = 0;
};

/// -1 when that gate is not among them.
int indexOfId(const GateLedger::Entries &entries, quint64 id);

QList<Gate> gatesOf(const GateLedger::Entries &entries);

} // namespace binding
