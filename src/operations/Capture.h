/*
 * Links a wrapper's properties to the host's recording timer. The constructor ties the timer's
 * signals to those of the wrapper, the getters and setters go to the timer as it is at that
 * moment, and cutOff ends the link. The wrapper's validChanged makes its other four values be
 * announced again.
 */
#pragma once

#include <binding/CallThrottler.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

namespace binding {

/// All that the PRPD and the HQ capture controls do. They differ only in their names.
class Capture
{
public:
    /// Emits the signals of the wrapper, which must own this object.
    template <class Wrapper>
    Capture(qalvex::brisel::model::RootModel *root, Wrapper *wrapper, void (Wrapper::*recordingChanged)(bool));
    Q_DISABLE_COPY_MOVE(Capture)

    bool valid() const;
    bool recording() const;
    bool timed() const;
    double captureTime() const;
    double elapsedTime() const;

    void setTimed(bool timed);
    void setCaptureTime(double seconds);
    void start();
    void stop();
    void clear();

    /// For the wrapper's destructor: the wrapper falls silent and hears nothing more of the host.
    void cutOff(QObject *wrapper);

private:
    using Timer = qalvex::algo::pd::PRPDRecordingTimer;

    Timer *timer() const;

    QPointer<qalvex::brisel::model::StandardModel> m_standard;
    qalvex::utilities::CallThrottler<double> m_reportElapsed;
    Connections m_connections;
};

// HQCaptureControls creates this object in its initializer list, so its pointer here is not yet
// set while this runs, and its getters must not be called before this returns.
template <class Wrapper>
Capture::Capture(qalvex::brisel::model::RootModel *root, Wrapper *wrapper, void (Wrapper::*recordingChanged)(bool))
    : m_standard(root ? &root->standardModel() : nullptr)
    , m_reportElapsed(
          [wrapper, last = noValue](double seconds) mutable {
              if (remember(last, seconds))
                  emit wrapper->recordingOngoingForChanged(seconds);
          },
          qalvex::utilities::captureThrottlePolicy())
{
    QObject::connect(wrapper, &Wrapper::validChanged, wrapper, [this, wrapper, recordingChanged] {
        inTurn(wrapper)
            .tell(recordingChanged, [this](const Wrapper *) { return recording(); })
            .then([this] { m_reportElapsed(elapsedTime()); })
            .tell(&Wrapper::timedCaptureEnabledChanged, &Wrapper::timedCaptureEnabled)
            .tell(&Wrapper::captureTimeChanged, &Wrapper::captureTime);
    });
    // m_standard is set in the initializer list alone, so an object built without a root never
    // becomes valid later.
    if (!valid())
        return;

    // The recording flag is passed straight on, but the next two settings are read again through
    // the wrapper, because they differ from the timer's: recordForever true must arrive as
    // timedCaptureEnabled false, and the recording time must arrive in seconds.
    m_connections << announceLossOf(wrapper, m_standard)
                  << QObject::connect(timer(), &Timer::recordingChanged, wrapper, recordingChanged)
                  << reread(timer(), &Timer::recordForeverChanged, wrapper, &Wrapper::timedCaptureEnabled,
                            &Wrapper::timedCaptureEnabledChanged)
                  << reread(timer(), &Timer::recordingTimeChanged, wrapper, &Wrapper::captureTime,
                            &Wrapper::captureTimeChanged)
                  << QObject::connect(timer(), &Timer::timeElapsedChanged, wrapper,
                                      [this] { m_reportElapsed(elapsedTime()); });
}

} // namespace binding
