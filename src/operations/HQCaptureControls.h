#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>

#include <QObject>

#include <memory>

namespace binding {
class Capture;
}

/// The capture of HQ data. It is one and the same as that of PRPD data: starting, stopping and clearing act on both.
class SCRIPTBRIDGE_EXPORT HQCaptureControls : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{40737f50-8bcf-4df1-9f63-aa82e7a12bc4}")
    Q_CLASSINFO("InterfaceID", "{0bda230d-8ef0-4c98-823f-8ecf0447212d}")
    Q_CLASSINFO("EventsID", "{427c899f-5258-4562-a46b-f56f50f15537}")
    Q_CLASSINFO("CoClassAlias", "HQCaptureControls")
    Q_CLASSINFO("ToSuperClass", "HQCaptureControls")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool hqRecording READ hqRecording NOTIFY hqRecordingChanged)
    /// While false, a capture runs until it is stopped.
    Q_PROPERTY(bool timedCaptureEnabled READ timedCaptureEnabled WRITE setTimedCaptureEnabled NOTIFY
                   timedCaptureEnabledChanged)
    /// In seconds.
    Q_PROPERTY(double captureTime READ captureTime WRITE setCaptureTime NOTIFY captureTimeChanged)
    /// In seconds. Announced at most once a second.
    Q_PROPERTY(double recordingOngoingFor READ recordingOngoingFor NOTIFY recordingOngoingForChanged)

public:
    HQCaptureControls(qalvex::brisel::model::RootModel *root, QObject *parent);
    ~HQCaptureControls() override;

    bool valid() const;
    bool hqRecording() const;
    bool timedCaptureEnabled() const;
    double captureTime() const;
    double recordingOngoingFor() const;

public slots:
    void setTimedCaptureEnabled(bool timedCaptureEnabled);
    void setCaptureTime(double captureTime);
    void startCapture();
    void stopCapture();
    void clearHq();

signals:
    void validChanged(bool valid);
    void hqRecordingChanged(bool hqRecording);
    void timedCaptureEnabledChanged(bool timedCaptureEnabled);
    void captureTimeChanged(double captureTime);
    void recordingOngoingForChanged(double time);

private:
    std::unique_ptr<binding::Capture> m_capture;
};

Q_DECLARE_METATYPE(HQCaptureControls *)
