#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// The pulse test generator of one channel. A change of `valid` is not announced.
class SCRIPTBRIDGE_EXPORT ChTestGeneratorOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{a03d9c2c-1ca0-40a8-90f4-d7725b857fa4}")
    Q_CLASSINFO("InterfaceID", "{1eb59b8d-dad9-4440-8864-4e98c227dd03}")
    Q_CLASSINFO("EventsID", "{b3aa79a6-ef62-4afa-9f45-67c30d37d58b}")
    Q_CLASSINFO("CoClassAlias", "ChTestGeneratorOptions")
    Q_CLASSINFO("ToSuperClass", "ChTestGeneratorOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// A write is ignored while the host replays a recording.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(TestGeneratorFrequency frequency READ frequency WRITE setFrequency NOTIFY frequencyChanged)

public:
    enum class TestGeneratorFrequency : int {
        TestGeneratorFrequency_Unknown = -1,
        TestGeneratorFrequency_2_5_kHz = 0,
        TestGeneratorFrequency_25_kHz = 1,
    };
    Q_ENUM(TestGeneratorFrequency)

    ChTestGeneratorOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node,
                           QObject *parent);
    ~ChTestGeneratorOptions() override;

    bool valid() const;
    bool enabled() const;
    TestGeneratorFrequency frequency() const;

public slots:
    void setEnabled(bool enabled);
    void setFrequency(TestGeneratorFrequency frequency);

signals:
    void validChanged(bool valid);
    void enabledChanged(bool enabled);
    void frequencyChanged(TestGeneratorFrequency frequency);

private:
    void announceAll();

    QPointer<qalvex::brisel::model::MiscChannelModel> m_misc;
    QPointer<qalvex::brisel::model::StandardModel> m_standard;
    binding::Connections m_connections;
};
