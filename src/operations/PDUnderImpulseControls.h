#pragma once

#include <ScriptBridgeExport.h>
#include <basekit/Time.h>
#include <binding/HostTypes.h>
#include <pulsekit/PDUnderImpulseItem.h>

#include <QObject>
#include <QPointer>

class PDUnderImpulseResult;
class QelChannel;

/// Records one channel's PD events and another's scope trace around an impulse; both start as the active channel.
/// Each of these objects is a measurement of its own, which ends with it. Changing a channel ends a run as well, and
/// `runningChanged` does not tell of that. Each read of an object gives a new one, which the caller owns.
class SCRIPTBRIDGE_EXPORT PDUnderImpulseControls : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{64dde595-d0b4-47eb-9f10-458a070e7f4a}")
    Q_CLASSINFO("InterfaceID", "{1b7234b8-1a89-4f05-8def-71f45b0988ad}")
    Q_CLASSINFO("EventsID", "{45eb7679-671c-47ba-92d7-68668e0d7d03}")
    Q_CLASSINFO("CoClassAlias", "PDUnderImpulseControls")
    Q_CLASSINFO("ToSuperClass", "PDUnderImpulseControls")

    /// Needs both channels. Their loss in the host shows only with the next change of channel.
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// In seconds. Like the filter, it can be read and set while not valid.
    Q_PROPERTY(double pdEventsRecordingDuration READ pdEventsRecordingDuration WRITE setPdEventsRecordingDuration NOTIFY
                   pdEventsRecordingDurationChanged)
    /// The latest result, or an empty one before the first. Null while not valid.
    Q_PROPERTY(PDUnderImpulseResult *pdUnderImpulseResultItem READ pdUnderImpulseResultItem NOTIFY
                   pdUnderImpulseResultItemChanged)
    /// Changing it also sets `pdFilter` to that channel's pipe.
    Q_PROPERTY(QelChannel *pdEventChannel READ pdEventChannel WRITE setPdEventChannel NOTIFY pdEventChannelChanged)
    Q_PROPERTY(QelChannel *scopeChannel READ scopeChannel WRITE setScopeChannel NOTIFY scopeChannelChanged)
    Q_PROPERTY(PDPipe pdFilter READ pdFilter WRITE setPdFilter NOTIFY pdFilterChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    enum class PDPipe : int {
        fM = 0,
        AuxI = 1,
        AuxII = 2,
        TBand = 3,
    };
    Q_ENUM(PDPipe)

    PDUnderImpulseControls(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root, QObject *parent);
    ~PDUnderImpulseControls() override;

    bool valid() const;
    double pdEventsRecordingDuration() const;
    PDUnderImpulseResult *pdUnderImpulseResultItem() const;
    QelChannel *pdEventChannel() const;
    QelChannel *scopeChannel() const;
    PDPipe pdFilter() const;
    bool running() const;

public slots:
    void setPdEventsRecordingDuration(double duration);
    void start();
    void stop();
    void setPdEventChannel(QelChannel *chan);
    void setScopeChannel(QelChannel *chan);
    void setPdFilter(PDPipe filter);

signals:
    void validChanged(bool valid);
    void pdEventsRecordingDurationChanged(double pdEventsRecordingDuration);
    void pdUnderImpulseResultItemChanged();
    void pdEventChannelChanged();
    void scopeChannelChanged();
    void pdFilterChanged(PDPipe pdFilter);
    void runningChanged(bool running);

private slots:
    void updateController();

private:
    PDPipe pipeOf(const qalvex::som::ChannelGroupNode *group) const;

    QPointer<const qalvex::som::SOM> m_som;
    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<qalvex::som::IScopeChannel> m_scopeInput;
    QPointer<qalvex::som::IPDEventChannel> m_pdInput;
    QPointer<qalvex::brisel::model::PDUnderImpulseController> m_controller;
    qalvex::utilities::Timespan m_duration{80000000};
    PDPipe m_filter = PDPipe::fM;
    qalvex::algo::PDUnderImpulseItem m_result;
};

Q_DECLARE_METATYPE(PDUnderImpulseControls *)
