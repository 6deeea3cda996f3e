/*
 * Forwards each property and slot to one binding::Capture, which holds the capture state; this
 * class keeps none of its own.
 */
#include "PRPDCaptureControls.h"

#include <operations/Capture.h>

using Self = PRPDCaptureControls;

PRPDCaptureControls::PRPDCaptureControls(qalvex::brisel::model::RootModel *root, QObject *parent)
    : QObject(parent)
    , m_capture(std::make_unique<binding::Capture>(root, this, &Self::prpdRecordingChanged))
{}

// Has to be defined where Capture is a complete type, since the unique_ptr deletes it here. The
// cut-off comes first, while m_capture still exists; members are destroyed only after this body.
PRPDCaptureControls::~PRPDCaptureControls() { m_capture->cutOff(this); }

bool Self::valid() const { return m_capture->valid(); }
bool Self::prpdRecording() const { return m_capture->recording(); }
bool Self::timedCaptureEnabled() const { return m_capture->timed(); }
double Self::captureTime() const { return m_capture->captureTime(); }
double Self::recordingOngoingFor() const { return m_capture->elapsedTime(); }

void Self::setTimedCaptureEnabled(bool timedCaptureEnabled) { m_capture->setTimed(timedCaptureEnabled); }
void Self::setCaptureTime(double captureTime) { m_capture->setCaptureTime(captureTime); }
void Self::startCapture() { m_capture->start(); }
void Self::stopCapture() { m_capture->stop(); }
void Self::clearPrpd() { m_capture->clear(); }

#include "moc_PRPDCaptureControls.cpp"
