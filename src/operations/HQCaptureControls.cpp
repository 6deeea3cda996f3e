/*
 * Forwards each read and request to one Capture object, which also emits this object's signals. It
 * is handed hqRecordingChanged explicitly, while the others are found by their names, so renaming
 * one of them breaks the template.
 */
#include "HQCaptureControls.h"

#include <operations/Capture.h>

using Self = HQCaptureControls;

HQCaptureControls::HQCaptureControls(qalvex::brisel::model::RootModel *root, QObject *parent)
    : QObject(parent)
    , m_capture(std::make_unique<binding::Capture>(root, this, &Self::hqRecordingChanged))
{}

// Done in the body because m_capture, which the connected handlers use, is destroyed right after
// it.
HQCaptureControls::~HQCaptureControls() { m_capture->cutOff(this); }

bool Self::valid() const { return m_capture->valid(); }
bool Self::hqRecording() const { return m_capture->recording(); }
bool Self::timedCaptureEnabled() const { return m_capture->timed(); }
double Self::captureTime() const { return m_capture->captureTime(); }
double Self::recordingOngoingFor() const { return m_capture->elapsedTime(); }

void Self::setTimedCaptureEnabled(bool timedCaptureEnabled) { m_capture->setTimed(timedCaptureEnabled); }
void Self::setCaptureTime(double captureTime) { m_capture->setCaptureTime(captureTime); }
void Self::startCapture() { m_capture->start(); }
void Self::stopCapture() { m_capture->stop(); }
void Self::clearHq() { m_capture->clear(); }

#include "moc_HQCaptureControls.cpp"
