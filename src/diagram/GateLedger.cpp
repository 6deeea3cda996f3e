#include "GateLedger.h"

#include <binding/Values.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace binding {

namespace {

using Entries = GateLedger::Entries;

constexpr int none = -1;

/// A gate's edges as bits, equal exactly where `sameGate` holds.
struct Key
{
    std::array<quint64, 4> bits;

    explicit Key(const Gate &gate)
    {
        for (const Edge edge : allEdges) {
            const double value = edgeOf(gate, edge);
            bits[static_cast<size_t>(edge)] = std::bit_cast<quint64>(std::isnan(value) ? NAN
                                                                     : value == 0      ? 0.0
                                                                                       : value);
        }
    }

    bool operator==(const Key &) const = default;
};

struct KeyHash
{
    size_t operator()(const Key &key) const { return qHashRange(key.bits.begin(), key.bits.end()); }
};

/// Where old gates stand in the new list so far, and which new places are taken.
struct Places
{
    Places(int oldCount, int newCount)
        : of(oldCount, none)
        , taken(newCount, false)
    {}

    void pair(int i, int j)
    {
        of[i] = j;
        taken[j] = true;
    }

    QVector<int> of;
    std::vector<bool> taken;
};

/// The longest run of gates that have kept their edges and their order, among old[first, oldEnd) and
/// now[first, nowEnd).
void pairUntouched(const Entries &old, const QList<Gate> &now, int suspect, int first, int oldEnd, int nowEnd,
                   Places &places)
{
    // One more pair outweighs all preferences: for the same place in a list of the same length, as after an edit,
    // and against the suspect.
    const auto worth = [&](int i, int j) {
        if (!sameGate(old[i].gate, now[j]))
            return 0;
        return old.size() + 2 + (old.size() == now.size() && i == j ? 1 : 0) - (i == suspect ? 1 : 0);
    };

    // The most that can be had from old[i] and now[j] on, offset by `first`.
    const int rows = oldEnd - first;
    const int columns = nowEnd - first;
    std::vector best(rows + 1, std::vector(columns + 1, 0));
    for (int i = rows - 1; i >= 0; --i) {
        for (int j = columns - 1; j >= 0; --j)
            best[i][j] = std::max({best[i + 1][j], best[i][j + 1], best[i + 1][j + 1] + worth(first + i, first + j)});
    }
    for (int i = 0, j = 0; best[i][j] > 0;) {
        if (best[i][j] == best[i + 1][j])
            ++i;
        else if (best[i][j] == best[i + 1][j + 1] + worth(first + i, first + j))
            places.pair(first + i++, first + j++);
        else
            ++j;
    }
}

/// Where each old gate stands in the new list, or `none` if it is gone.
QVector<int> newPlaces(const Entries &old, const QList<Gate> &now, const GateLedger::Suspect &named)
{
    const int suspect = named.index;
    Places places(old.size(), now.size());

    // Mostly only the middle differs. Where a gate at either end could be paired otherwise, the search below decides.
    std::unordered_map<Key, std::pair<int, int>, KeyHash> counts;
    if (old.size() != now.size()) {
        for (const auto &entry : old)
            ++counts[Key(entry.gate)].first;
        for (const Gate &gate : now)
            ++counts[Key(gate)].second;
    }
    const auto certain = [&](int i, int j) {
        if (i == suspect || !sameGate(old[i].gate, now[j]))
            return false;
        return old.size() == now.size() || counts[Key(now[j])] == std::pair(1, 1);
    };
    int first = 0;
    for (; first < std::min(old.size(), now.size()) && certain(first, first); ++first)
        places.pair(first, first);
    int oldEnd = old.size();
    int nowEnd = now.size();
    for (; oldEnd > first && nowEnd > first && certain(oldEnd - 1, nowEnd - 1); --oldEnd, --nowEnd)
        places.pair(oldEnd - 1, nowEnd - 1);
    pairUntouched(old, now, suspect, first, oldEnd, nowEnd, places);

    // Of the others, one that is found elsewhere has moved,
    std::unordered_map<Key, std::vector<int>, KeyHash> whereNow;
    for (int j = first; j < nowEnd; ++j)
        whereNow[Key(now[j])].push_back(j);
    std::unordered_map<Key, size_t, KeyHash> searched;
    for (int i = first; i < oldEnd; ++i) {
        const auto found = places.of[i] == none ? whereNow.find(Key(old[i].gate)) : whereNow.end();
        if (found == whereNow.end())
            continue;
        size_t &next = searched[found->first];
        while (next < found->second.size() && places.taken[found->second[next]])
            ++next;
        if (next < found->second.size())
            places.pair(i, found->second[next]);
    }
    // A request reaches every gate equal to the one it names.
    const auto requested = [&](int i) {
        return inRange(suspect, 0, old.size() - 1) && sameGate(old[i].gate, old[suspect].gate);
    };
    // one that a request changes is where its outcome stands, in order where the request reached several equal ones,
    if (named.becomes) {
        for (int i = 0, j = 0; i < old.size(); ++i) {
            if (places.of[i] != none || !requested(i))
                continue;
            while (j < now.size() && (places.taken[j] || !alikeGate(now[j], *named.becomes)))
                ++j;
            if (j < now.size())
                places.pair(i, j);
        }
    }
    // and one in whose place a stranger stands has changed, unless it was asked to go: that one, and where the request
    // reached several equal ones each of those that is not found again, has gone.
    for (int i = 0, next = 0; i < old.size(); ++i) {
        if (places.of[i] == none && next < now.size() && !places.taken[next] && !(named.leaving && requested(i)))
            places.pair(i, next);
        if (places.of[i] != none)
            next = places.of[i] + 1;
    }
    return places.of;
}

} // namespace

void GateLedger::update(const QList<Gate> &gates, const Suspect &suspect)
{
    const auto unchanged = [](const Entry &entry, const Gate &gate) { return sameGate(entry.gate, gate); };
    if (std::equal(m_entries.cbegin(), m_entries.cend(), gates.begin(), gates.end(), unchanged))
        return;

    const QVector<int> places = newPlaces(m_entries, gates, suspect);
    QVector<int> origins(gates.size(), none);
    for (int i = 0; i < places.size(); ++i) {
        if (places[i] != none)
            origins[places[i]] = i;
    }
    Entries entries;
    entries.reserve(gates.size());
    for (int j = 0; j < gates.size(); ++j) {
        const Entry was = origins[j] == none ? Entry{++m_lastId, 0, gates[j]} : m_entries.at(origins[j]);
        entries << Entry{was.id, was.revision + (sameGate(was.gate, gates[j]) ? 0 : 1), gates[j]};
    }
    m_entries = entries;
}

int indexOfId(const Entries &entries, quint64 id)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const auto &entry) { return entry.id == id; });
    return found == entries.end() ? none : static_cast<int>(found - entries.begin());
}

QList<Gate> gatesOf(const Entries &entries)
{
    QList<Gate> gates;
    for (const auto &entry : entries)
        gates << entry.gate;
    return gates;
}

} // namespace binding
