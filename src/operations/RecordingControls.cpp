/*
 * Lets scripts steer dataset recording through the host's controller, with valid() as the gate for
 * reads and writes. Setters only pass a request on; the controller's signals bring the news back.
 * A change of validity makes announceAll send the other properties again, because their getters
 * answer differently once the gate opens or closes.
 */
#include "RecordingControls.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <operations/Folders.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using Controller = recording::PDDatasetController;
using Self = RecordingControls;

RecordingControls::RecordingControls(RootModel *root, QObject *parent)
    : QObject(parent)
    , m_controller(root ? root->pdDatasetController() : nullptr)
{
    // Connected before the emit at the end, which otherwise would not reach announceAll.
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_controller);
    if (m_controller)
        followController();
    emit validChanged(valid());
}

RecordingControls::~RecordingControls() { binding::cutOff(this, m_connections); }

void Self::followController()
{
    // Whether recording is allowed is part of valid(), so its change is announced as one of
    // validity. The rest are joined signal to signal and carry the controller's argument, not a
    // getter's answer.
    m_connections << connect(m_controller, &Controller::recordingAllowedChanged, this, binding::validityAnnouncer(this))
                  << connect(m_controller, &Controller::recordingChanged, this, &Self::recordingChanged)
                  << connect(m_controller, &Controller::descriptionChanged, this, &Self::descriptionChanged)
                  << connect(m_controller, &Controller::filenameChanged, this, &Self::fileNameChanged)
                  << connect(m_controller, &Controller::directoryChanged, this, &Self::targetFolderChanged)
                  << connect(m_controller, &Controller::fileNameTemplateChanged, this, &Self::baseFileNameChanged);
}

bool Self::valid() const { return m_controller && m_controller->recordingAllowed(); }
// If permission is withdrawn while the controller still records, this answers false, because
// valid() already does.
bool Self::recording() const { return valid() && m_controller->recording(); }
QString Self::fileName() const { return valid() ? m_controller->filename() : QString(); }
QString Self::targetFolder() const { return valid() ? m_controller->directory() : QString(); }
QString Self::baseFileName() const { return valid() ? m_controller->fileNameTemplate() : QString(); }
QString Self::description() const { return valid() ? m_controller->description() : QString(); }

void Self::setTargetFolder(const QString &targetFolder)
{
    // A request made while not valid is dropped, not kept for later.
    if (valid())
        m_controller->setDirectory(binding::withForwardSlashes(targetFolder));
}

void Self::setBaseFileName(const QString &baseFileName)
{
    if (valid())
        m_controller->setFileNameTemplate(baseFileName);
}

void Self::setDescription(const QString &description)
{
    if (valid())
        m_controller->setDescription(description);
}

void Self::startRecording()
{
    if (valid())
        m_controller->setRecording(true);
}

void Self::stopRecording()
{
    if (valid())
        m_controller->setRecording(false);
}

void Self::announceAll()
{
    // Each signal is paired with its getter, so the value is read here; while not valid, that is
    // false or an empty string.
    binding::inTurn(this)
        .tell(&Self::recordingChanged, &Self::recording)
        .tell(&Self::fileNameChanged, &Self::fileName)
        .tell(&Self::targetFolderChanged, &Self::targetFolder)
        .tell(&Self::baseFileNameChanged, &Self::baseFileName)
        .tell(&Self::descriptionChanged, &Self::description);
}

#include "moc_RecordingControls.cpp"
