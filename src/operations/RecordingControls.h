/*
 * Declares the scriptable face of the dataset recorder: properties are read through getters,
 * changed through slots and announced by signals. The object holds no copy of their values, only a
 * guarded pointer to the host's controller and the connections to it, so what it answers follows
 * the controller's lifetime and its permission to record.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// Records PD datasets.
class SCRIPTBRIDGE_EXPORT RecordingControls : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{881b2304-90ac-4abf-8ed7-30f67f5d7748}")
    Q_CLASSINFO("InterfaceID", "{1b78e23f-25ff-4ea4-9020-429159edfbab}")
    Q_CLASSINFO("EventsID", "{c068b6f4-bb87-469a-8bc4-157a35bb8ccc}")
    Q_CLASSINFO("CoClassAlias", "RecordingControls")
    Q_CLASSINFO("ToSuperClass", "RecordingControls")

    /// Also false for as long as the host allows no recording.
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileNameChanged)
    /// Backslashes are written as forward slashes.
    Q_PROPERTY(QString targetFolder READ targetFolder WRITE setTargetFolder NOTIFY targetFolderChanged)
    /// The template from which the host makes each file's name.
    Q_PROPERTY(QString baseFileName READ baseFileName WRITE setBaseFileName NOTIFY baseFileNameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)

public:
    // A null root is accepted and leaves the object without a controller, so valid() is false.
    RecordingControls(qalvex::brisel::model::RootModel *root, QObject *parent);
    ~RecordingControls() override;

    bool valid() const;
    bool recording() const;
    QString fileName() const;
    QString targetFolder() const;
    QString baseFileName() const;
    QString description() const;

public slots:
    // Like the other slots, does nothing while valid() is false, and reports no error.
    void setTargetFolder(const QString &targetFolder);
    void setBaseFileName(const QString &baseFileName);
    void setDescription(const QString &description);
    void startRecording();
    void stopRecording();

signals:
    void validChanged(bool valid);
    void recordingChanged(bool recording);
    void fileNameChanged(const QString &fileName);
    void targetFolderChanged(const QString &targetFolder);
    void baseFileNameChanged(const QString &baseFileName);
    void descriptionChanged(const QString &description);

private:
    // Call it only with a controller present, and once, or each signal would be passed on twice.
    void followController();
    void announceAll();

    // Turns null by itself when the controller is destroyed, so valid() can still be asked
    // afterwards.
    QPointer<qalvex::brisel::model::recording::PDDatasetController> m_controller;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(RecordingControls *)
