#pragma once

#include <binding/Values.h>
#include <core/QelChannel.h>
#include <core/QelMeasurementSession.h>
#include <rig/Rig.h>
#include <support/Messages.h>
#include <support/Recorder.h>

#include <gtest/gtest.h>

namespace model = qalvex::brisel::model;
namespace som = qalvex::som;
using binding::noValue;
using qalvex::utilities::Timespan;
using qalvex::utilities::Timestamp;

inline constexpr double infinity = std::numeric_limits<double>::infinity();

/// The library, started on the default rig.
class HostTest : public testing::Test
{
protected:
    /// A writable property, a value that it does not have yet, and the one call that the write becomes.
    struct Setting
    {
        const char *property;
        QVariant value;
        QString hostCall;
    };

    /// A property, a change on the host's side, and what the property reads after it.
    struct Reading
    {
        const char *property;
        std::function<void()> change;
        QVariant value;
    };

    HostTest();
    ~HostTest() override;

    /// Keeps a wrapper until the test ends.
    template <class T>
    T *own(T *object)
    {
        if (object)
            object->setParent(&m_owned);
        return object;
    }

    template <class T>
    QList<T *> own(const QVariantList &list)
    {
        QList<T *> objects;
        for (const QVariant &element : list)
            objects << own(element.value<T *>());
        return objects;
    }

    QelMeasurementSession *session();
    /// 0 is "L1", the active one. Prefer another, so that a wrapper bound to the wrong channel shows.
    QelChannel *channel(int index);
    QelChannel *unboundChannel() { return own(new QelChannel(nullptr)); }
    Texts namesOf(const QVariantList &channels);

    // Both go through the meta-object, as a client does, and expect each value to be announced and to read back.
    void checkSettings(QObject *wrapper, const QObject *host, const QList<Setting> &rows);
    void checkReadings(QObject *wrapper, const QList<Reading> &rows);
    /// Emits the wrapper's `validChanged` with what `valid` reads, as any client may, and answers in one line what the
    /// wrapper then says.
    QString reannounce(QObject *wrapper);

    standin::Rig rig;
    standin::CallLog calls;

private:
    QObject m_owned;
};
