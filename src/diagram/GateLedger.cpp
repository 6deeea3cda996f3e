#include "GateLedger.h"

#include <algorithm>
#include <numeric>

namespace binding {

namespace {

using Entries = GateLedger::Entries;

constexpr int none = -1;

/// The new places of the longest run of gates that have kept their edges and their order; `none` for the others.
QVector<int> placesOfUntouched(const Entries &old, const QList<Gate> &now, int suspect)
{
    // One more pair outweighs all preferences: for the same place in a list of the same length, as after an edit,
    // and against the suspect.
    const auto worth = [&](int i, int j) {
        if (!sameGate(old[i].gate, now[j]))
            return 0;
        return old.size() + 2 + (old.size() == now.size() && i == j ? 1 : 0) - (i == suspect ? 1 : 0);
    };

    // The most that can be had from old[i] and now[j] on.
    std::vector best(old.size() + 1, std::vector(now.size() + 1, 0));
    for (int i = old.size() - 1; i >= 0; --i) {
        for (int j = now.size() - 1; j >= 0; --j)
            best[i][j] = std::max({best[i + 1][j], best[i][j + 1], best[i + 1][j + 1] + worth(i, j)});
    }

    QVector<int> places(old.size(), none);
    for (int i = 0, j = 0; best[i][j] > 0;) {
        if (best[i][j] == best[i + 1][j])
            ++i;
        else if (best[i][j] == best[i + 1][j + 1] + worth(i, j))
            places[i++] = j++;
        else
            ++j;
    }
    return places;
}

/// Where each old gate stands in the new list, or `none` if it is gone.
QVector<int> newPlaces(const Entries &old, const QList<Gate> &now, int suspect)
{
    QVector<int> places = placesOfUntouched(old, now, suspect);

    // Of the others, one that is found elsewhere has moved,
    for (int i = 0; i < old.size(); ++i) {
        for (int j = 0; places[i] == none && j < now.size(); ++j) {
            if (sameGate(old[i].gate, now[j]) && !places.contains(j))
                places[i] = j;
        }
    }
    // and one in whose place a stranger stands has changed.
    for (int i = 0, next = 0; i < old.size(); ++i) {
        if (places[i] == none && next < now.size() && !places.contains(next))
            places[i] = next;
        if (places[i] != none)
            next = places[i] + 1;
    }
    return places;
}

} // namespace

void GateLedger::update(const QList<Gate> &gates, int suspect)
{
    const auto unchanged = [](const Entry &entry, const Gate &gate) { return sameGate(entry.gate, gate); };
    if (std::equal(m_entries.cbegin(), m_entries.cend(), gates.begin(), gates.end(), unchanged))
        return;

    const QVector<int> places = newPlaces(m_entries, gates, suspect);
    Entries entries;
    for (int j = 0; j < gates.size(); ++j) {
        const int origin = places.indexOf(j);
        const Entry was = origin == none ? Entry{++m_lastId, 0, gates[j]} : m_entries.at(origin);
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

std::vector<GateStep> stepsBetween(const Entries &old, const Entries &now)
{
    std::vector<GateStep> steps;

    // Indices into the old list, with `none` where room has been made for a new gate.
    QVector<int> work(old.size());
    std::iota(work.begin(), work.end(), 0);
    const auto add = [&](int index) {
        steps.push_back({GateStep::Added, index});
        work.insert(index, none);
    };
    const auto remove = [&](int index) {
        steps.push_back({GateStep::Removed, index});
        work.removeAt(index);
    };

    for (int origin = 0; origin < old.size(); ++origin) {
        const int place = indexOfId(now, old[origin].id);
        if (place == none)
            continue;
        const int found = work.indexOf(origin);
        for (int i = found; i < place; ++i)
            add(found);
        for (int i = found - 1; i >= place; --i)
            remove(i);
    }
    while (work.size() > now.size())
        remove(now.size());

    for (int i = 0; i < now.size(); ++i) {
        // The rectangles of a gate that is gone must not pass to the one that has taken its place.
        if (work.value(i, none) != none && old[work[i]].id != now[i].id) {
            remove(i);
            add(i);
        }
        if (work.value(i, none) == none || old[work[i]].revision != now[i].revision)
            steps.push_back({GateStep::Updated, i});
    }
    return steps;
}

} // namespace binding
