#include "Ownership.h"

#include <QJSEngine>
#include <QQmlEngine>

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace scripthost {

namespace {

// The engine weighs an object by its own heap only, and would let a few hundred screenshots of megabytes each pile
// up before it collects any. Growth beyond this since it last collected has it collect.
constexpr size_t residentAllowance = 64 << 20;

constexpr size_t nurseryCount = 64;

/// What the process holds in memory, in bytes, also what the engine cannot see. Zero where it cannot tell.
size_t residentBytes()
{
    // Kept open: it is read for every object that the script is handed.
    static const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    std::array<char, 64> text{};
    const ssize_t length = statm < 0 ? -1 : pread(statm, text.data(), text.size(), 0);
    // The total size comes first, then the resident part.
    const char *resident = length > 0 ? std::find(text.data(), text.data() + length, ' ') : nullptr;
    size_t pages = 0;
    if (resident)
        std::from_chars(resident + 1, text.data() + length, pages);
    return pages * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

Ownership::Ownership(QObject *root, std::function<void(QObject *)> adopted)
    : m_root(root)
    , m_adopted(std::move(adopted))
{
    QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
    // Moved out of every thread, a nursery has a post list of its own. The move looks through what is posted, so it
    // is made while little is.
    for (auto &nursery : m_nurseries = std::vector<std::unique_ptr<QObject>>(nurseryCount)) {
        nursery = std::make_unique<QObject>();
        nursery->moveToThread(nullptr);
    }
}

Ownership::~Ownership() { end(); }

void Ownership::start(QJSEngine &engine)
{
    m_engine = &engine;
    m_leastResident = residentBytes();
    m_witness = newSentinel();
    engine.newQObject(m_witness);
}

void Ownership::end()
{
    m_engine = nullptr;
    // No handler hears the rest go now.
    for (auto &held : std::exchange(m_held, {}))
        deleteHeld(held.second);
    delete m_witness;
    m_nurseries.clear();
}

QObject *Ownership::adopt(const QJSValue &value)
{
    QObject *object = value.toQObject();
    // Held here, so that a collection below cannot let go of it before the script holds it.
    QJSValue sentinel;
    if (object) {
        // The engine would delete the object through the event loop, and so every read without a wait would take
        // longer the more is posted. It lets go of the sentinel in the object's place, and posts its deletion to a
        // nursery. An object that is handed again, as `valueOf` does, keeps its sentinel while the engine holds that.
        Held &held = m_held[object];
        if (held.object != object || m_engine->newQObject(held.sentinel).isNull()) {
            delete held.sentinel;
            held = {newSentinel(), object};
        }
        sentinel = m_engine->newQObject(held.sentinel);
        if (object != m_root) {
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
            m_adopted(object);
        }
    }
    // Bytes weigh as little in the engine's heap as an object that holds megabytes.
    if (value.isObject())
        collectIfHeavy();
    return sentinel.toQObject();
}

void Ownership::enter(const QJSValue &arguments)
{
    ++m_running;
    const int count = arguments.property("length").toInt();
    for (int i = 0; i < count; ++i) {
        if (arguments.property(i).isObject()) {
            collectIfHeavy();
            return;
        }
    }
}

void Ownership::leave() { --m_running; }

void Ownership::deleteBetweenHandlers()
{
    if (betweenHandlers())
        deleteLetGo();
}

QObject *Ownership::newSentinel()
{
    // A child takes its parent's post list when the parent has no thread. Deleting a sentinel looks through its
    // nursery's list, so the sentinels are spread over many.
    auto *sentinel = new QObject(m_nurseries[m_nextNursery++ % m_nurseries.size()].get());
    sentinel->setParent(nullptr);
    return sentinel;
}

void Ownership::collectIfHeavy()
{
    deleteBetweenHandlers();
    const size_t resident = residentBytes();
    m_leastResident = std::min(m_leastResident, resident);
    if (resident - m_leastResident <= residentAllowance)
        return;
    m_engine->collectGarbage();
    deleteBetweenHandlers();
    // What the allocator kept of the memory freed would be used again without the process growing, and so unseen.
    malloc_trim(0);
    m_leastResident = residentBytes();
}

void Ownership::deleteLetGo()
{
    // The engine answers null for what it has let go of. Until it lets go of the witness it has not collected.
    if (!m_engine->newQObject(m_witness).isNull())
        return;
    delete m_witness;
    m_witness = newSentinel();
    m_engine->newQObject(m_witness);

    std::vector<Held> letGo;
    for (auto held = m_held.begin(); held != m_held.end();) {
        if (m_engine->newQObject(held->second.sentinel).isNull()) {
            letGo.push_back(held->second);
            held = m_held.erase(held);
        } else {
            ++held;
        }
    }
    // A deletion may run a handler that is handed more.
    for (Held &held : letGo)
        deleteHeld(held);
}

void Ownership::deleteHeld(Held &held)
{
    delete held.sentinel;
    // As the engine does, the script host leaves an object with a parent to that parent.
    if (held.object && held.object != m_root && !held.object->parent())
        delete held.object;
}

} // namespace scripthost
