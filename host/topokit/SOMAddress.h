#pragma once

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace qalvex::som {

/// A place in the topology, as a path: bus, position on the bus and, where a unit has several, the channel.
class SOMAddress
{
public:
    SOMAddress() = default;
    explicit SOMAddress(QStringList parts)
        : m_parts(std::move(parts))
    {}
    SOMAddress(const SOMAddress &parent, const QStringList &parts)
        : m_parts(parent.m_parts + parts)
    {}

    QStringList toQStringList() const { return m_parts; }

    /// Whether the other is this address or lies below it. The empty address includes nothing.
    bool includes(const SOMAddress &other) const
    {
        return !m_parts.isEmpty() && other.m_parts.mid(0, m_parts.size()) == m_parts;
    }

    bool operator==(const SOMAddress &other) const { return m_parts == other.m_parts; }
    bool operator<(const SOMAddress &other) const { return m_parts < other.m_parts; }

    friend uint qHash(const SOMAddress &address, uint seed = 0) { return qHash(address.m_parts, seed); }
    friend QString toLogText(const SOMAddress &address) { return address.m_parts.join('.'); }

private:
    QStringList m_parts;
};

} // namespace qalvex::som
