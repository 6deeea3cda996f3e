#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>

#include <QObject>

#include <memory>

namespace binding {
class Capture;
}

/// The capture of PRPD data. It is one and the same as that of HQ data: starting, stopping and clearing act on both.
class SCRIPTBRIDGE_EXPORT PRPDCaptureControls : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{8391cba2-d822-4c16-9eac-2009338d4b83}")
    Q_CLASSINFO("InterfaceID", "{b18ddc1a-58eb-47be-afad-ae3bafe78c31}")
    Q_CLASSINFO("EventsID", "{30eab16f-dfc6-4bed-b55d-fc822af4cd7d}")
    Q_CLASSINFO("CoClassAlias", "PRPDCaptureControls")
    Q_CLASSINFO("ToSuperClass", "PRPDCaptureControls")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool prpdRecording READ prpdRecording NOTIFY prpdRecordingChanged)
    /// While false, a capture runs until it is stopped.
    Q_PROPERTY(bool timedCaptureEnabled READ timedCaptureEnabled WRITE setTimedCaptureEnabled NOTIFY
                   timedCaptureEnabledChanged)
    /// In seconds.
    Q_PROPERTY(double captureTime READ captureTime WRITE setCaptureTime NOTIFY captureTimeChanged)
    /// In seconds. Announced at most once a second.
    Q_PROPERTY(double recordingOngoingFor READ recordingOngoingFor NOTIFY recordingOngoingForChanged)

public:
    PRPDCaptureControls(qalvex::brisel::model::RootModel *root, QObject *parent);
    ~PRPDCaptureControls() override;

    bool valid() const;
    bool prpdRecording() const;
    bool timedCaptureEnabled() const;
    double captureTime() const;
    double recordingOngoingFor() const;

public slots:
    void setTimedCaptureEnabled(bool timedCaptureEnabled);
    void setCaptureTime(double captureTime);
    void startCapture();
    void stopCapture();
    void clearPrpd();

signals:
    void validChanged(bool valid);
    void prpdRecordingChanged(bool prpdRecording);
    void timedCaptureEnabledChanged(bool timedCaptureEnabled);
    void captureTimeChanged(double captureTime);
    void recordingOngoingForChanged(double time);

private:
    std::unique_ptr<binding::Capture> m_capture;
};

Q_DECLARE_METATYPE(PRPDCaptureControls *)
