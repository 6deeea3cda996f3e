/*
 * Starts the library on a rig for each test, hands out wrappers that the fixture owns, and checks
 * their properties. Settings and readings both end in one helper that records the wrapper's
 * signals around a change; they differ in whether the client or the host makes it, and settings
 * also look at the host's call log.
 */
#include "HostTest.h"

#include <entry/ScriptBridge.h>

#include <QMetaProperty>

using qalvex::brisel::ScriptBridge;

namespace {

// An ASSERT leaves only this function, so the caller's loop still goes on to the next row.
void checkChange(QObject *wrapper, const char *name, const std::function<void()> &change, const QVariant &value)
{
    SCOPED_TRACE(name);
    const QMetaProperty property = wrapper->metaObject()->property(wrapper->metaObject()->indexOfProperty(name));
    ASSERT_TRUE(property.hasNotifySignal());
    ASSERT_NE(text(property.read(wrapper)), text(value)) << "The row needs a value that is a change";

    // Must listen before the change, or a signal emitted during it is lost. The new value has to
    // read back at once, while its signal may still arrive later.
    Recorder heard(wrapper);
    change();
    EXPECT_EQ(text(property.read(wrapper)), text(value));

    const QMetaMethod signal = property.notifySignal();
    // For example "bandwidthChanged(300000)", or empty parentheses if the signal has no parameter.
    // The closing one matters, as `waitFor` compares only the start: without it 3000001 would pass
    // for 300000.
    const QString announcement = signal.name() + '(' + (signal.parameterCount() > 0 ? text(value) : "") + ')';
    EXPECT_TRUE(heard.waitFor(announcement))
        << announcement.toStdString() << " is not among " << testing::PrintToString(heard.take());
}

} // namespace

HostTest::HostTest() { ScriptBridge::initialize(rig.som, rig.root, rig.view, {}); }

// Newest first, so that what was read from an object goes before it: a rectangle that outlives its collection tells
// its handlers, whose captures are gone by now.
HostTest::~HostTest()
{
    ScriptBridge::deinitialize();
    // A copy, because each deletion takes the object out of its parent's own list.
    const auto owned = m_owned.children();
    std::for_each(owned.rbegin(), owned.rend(), [](QObject *object) { delete object; });
}

QelMeasurementSession *HostTest::session()
{
    auto *session = own(new QelMeasurementSession(nullptr));
    session->makeConnections(rig.som, rig.root);
    return session;
}

QelChannel *HostTest::channel(int index)
{
    return own(QelChannel::createBoundChannel(rig.som, rig.root, rig.node(index)));
}

Texts HostTest::namesOf(const QVariantList &channels)
{
    Texts names;
    for (const auto *channel : own<QelChannel>(channels))
        names << channel->name();
    return names;
}

void HostTest::checkSettings(QObject *wrapper, const QObject *host, const QList<Setting> &rows)
{
    for (const Setting &row : rows) {
        // Drops earlier calls, so that the count below is of this row's write alone.
        calls.take();
        checkChange(
            wrapper, row.property, [&] { EXPECT_TRUE(wrapper->setProperty(row.property, row.value)); }, row.value);
        EXPECT_EQ(calls.count(), 1) << row.property;
        EXPECT_EQ(calls.take(host), Texts{row.hostCall}) << row.property;
    }
}

void HostTest::checkReadings(QObject *wrapper, const QList<Reading> &rows)
{
    for (const Reading &row : rows)
        checkChange(wrapper, row.property, row.change, row.value);
}

QString HostTest::reannounce(QObject *wrapper)
{
    // Hears the emission made here too, so the line contains "valid(...)" itself besides whatever
    // follows from it.
    Recorder heard(wrapper);
    EXPECT_TRUE(QMetaObject::invokeMethod(wrapper, "validChanged", Q_ARG(bool, wrapper->property("valid").toBool())));
    return heard.takeLine();
}
