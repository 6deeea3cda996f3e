/*
 * Maps channel group addresses to entries and announces the whole map after a change. Requests
 * through setType and disable are carried out only if accept agrees, while entryBecomes and
 * dropEntry write directly without asking. A granted request also ends in entryBecomes, so
 * listeners see it announced like a direct change.
 */
#pragma once

#include <basekit/HostObject.h>
#include <topokit/SOMAddress.h>

#include <vector>

namespace qalvex::som {

/// Keeps what each channel group is used for: 0 nothing, 1 measuring, 2 gating.
class IAcquisitionUnitGuard : public standin::HostObject
{
    Q_OBJECT
public:
    struct ChannelGroupEntry
    {
        int type = 0;
        std::vector<int> allowedTypes{0, 1, 2};
        bool firstPermission = false;
        bool secondPermission = false;
        int trailingValue = 0;
    };
    using Entries = QHash<SOMAddress, ChannelGroupEntry>;

    using HostObject::HostObject;

    Entries entries() const { return m_entries; }

    void setType(const SOMAddress &address, int type)
    {
        if (accept("setType", address, type))
            typeBecomes(address, type);
    }

    void disable(const SOMAddress &address)
    {
        if (accept("disable", address))
            typeBecomes(address, 0);
    }

    void entryBecomes(const SOMAddress &address, const ChannelGroupEntry &entry)
    {
        m_entries.insert(address, entry);
        emit channelGroupEntriesChanged(m_entries);
    }

    void dropEntry(const SOMAddress &address)
    {
        m_entries.remove(address);
        emit channelGroupEntriesChanged(m_entries);
    }

signals:
    void channelGroupEntriesChanged(Entries entries);

private:
    void typeBecomes(const SOMAddress &address, int type)
    {
        // An address without an entry starts from the defaults: setType with 2 on an unknown
        // address creates an entry of type 2 with both permissions false.
        ChannelGroupEntry entry = m_entries.value(address);
        entry.type = type;
        entryBecomes(address, entry);
    }

    Entries m_entries;
};

} // namespace qalvex::som
