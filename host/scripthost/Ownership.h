#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QJSEngine;

namespace scripthost {

/// Owns every object that a script is handed, and deletes it once the engine has let go of it. Has the engine collect
/// once the process has grown, since the engine weighs an object by its own heap only.
class Ownership
{
public:
    /// Told of each object taken over, other than the root.
    Ownership(QObject *root, std::function<void(QObject *)> adopted);
    Ownership(const Ownership &) = delete;
    Ownership &operator=(const Ownership &) = delete;
    ~Ownership();

    /// The engine that runs the script. What it holds goes in end().
    void start(QJSEngine &engine);
    /// Deletes what the script was handed. The engine is gone, and with it the sentinels that it still held.
    void end();

    /// Takes over an object that the script is handed, and answers the sentinel that the script is to hold with it:
    /// once the engine lets go of the sentinel, the object is deleted. Null for a value that is none. Has the engine
    /// collect once the process has grown, and between handlers deletes what it has let go of.
    QObject *adopt(const QJSValue &value);
    /// The script or a handler starts, with what it is handed, which counts toward memory as a read does.
    void enter(const QJSValue &arguments);
    void leave();
    /// Below a handler the host may still be using what the engine let go of. It goes once the handlers have returned.
    void deleteBetweenHandlers();

private:
    /// An object that the script was handed, with the sentinel that the engine lets go of in its place.
    struct Held
    {
        QPointer<QObject> sentinel;
        QPointer<QObject> object;
    };

    bool betweenHandlers() const { return m_running == 1; }
    QObject *newSentinel();
    void collectIfHeavy();
    void deleteLetGo();
    void deleteHeld(Held &held);

    QObject *m_root;
    std::function<void(QObject *)> m_adopted;
    QJSEngine *m_engine = nullptr;
    /// How many of the script and its handlers are running, one inside the other.
    int m_running = 0;
    /// The least memory that the process has held since the engine last collected for it.
    size_t m_leastResident = 0;
    std::unordered_map<QObject *, Held> m_held;
    /// Objects without a thread, whose children are made without one.
    std::vector<std::unique_ptr<QObject>> m_nurseries;
    size_t m_nextNursery = 0;
    /// A sentinel that nothing holds, and so is let go of when the engine next collects.
    QPointer<QObject> m_witness;
};

} // namespace scripthost
