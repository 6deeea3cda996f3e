/*
 * Declares a QObject through which a client watches and sets the amplifiers, trigger outputs and
 * low-pass filter of one channel. Levels and gains are read-only properties: a gain is chosen by
 * its position in the list of supported gains, while the modes, the switches and the cut-off have
 * setters of their own. The object does not own what it reports on. It holds weak pointers to
 * three host objects and keeps its signal connections in one member.
 */
#pragma once

#include <ScriptBridgeExport.h>
#include <binding/CallThrottler.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

/// The amplifiers of one channel's AC and PD inputs, its trigger outputs and the PD input's low-pass filter.
/// The two levels are announced together, at most once per 0.3 s; a read always gives the latest.
class SCRIPTBRIDGE_EXPORT ChAdvancedOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{d31134e1-b963-48ac-9fa1-7a66d88d9d08}")
    Q_CLASSINFO("InterfaceID", "{cfccd1d8-d4f2-4b2b-aa7c-26a4708eb435}")
    Q_CLASSINFO("EventsID", "{e97b8f71-831c-4bd5-9183-1e924b75bd2c}")
    Q_CLASSINFO("CoClassAlias", "ChAdvancedOptions")
    Q_CLASSINFO("ToSuperClass", "ChAdvancedOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(double acLevel READ acLevel NOTIFY acLevelChanged)
    Q_PROPERTY(ACAutoGainModes acAutoGainMode READ acAutoGainMode WRITE setACAutoGainMode NOTIFY acAutoGainModeChanged)
    Q_PROPERTY(bool acAutoGainSettled READ acAutoGainSettled NOTIFY acAutoGainSettledChanged)
    Q_PROPERTY(QVariantList supportedACGains READ supportedACGains NOTIFY supportedACGainsChanged)
    Q_PROPERTY(double acGain READ acGain NOTIFY acGainChanged)
    /// In volts.
    Q_PROPERTY(double pdLevel READ pdLevel NOTIFY pdLevelChanged)
    Q_PROPERTY(PDAutoGainModes pdAutoGainMode READ pdAutoGainMode WRITE setPDAutoGainMode NOTIFY pdAutoGainModeChanged)
    Q_PROPERTY(bool pdAutoGainSettled READ pdAutoGainSettled NOTIFY pdAutoGainSettledChanged)
    Q_PROPERTY(QVariantList supportedPDGains READ supportedPDGains NOTIFY supportedPDGainsChanged)
    Q_PROPERTY(double pdGain READ pdGain NOTIFY pdGainChanged)
    Q_PROPERTY(bool triggerOutPortsEnabled READ triggerOutPortsEnabled WRITE setTriggerOutPortsEnabled NOTIFY
                   triggerOutPortsEnabledChanged)
    Q_PROPERTY(bool lowpassFilterEnabled READ lowpassFilterEnabled WRITE setLowpassFilterEnabled NOTIFY
                   lowpassFilterEnabledChanged)
    /// In hertz, and not sorted.
    Q_PROPERTY(QVariantList supportedLowpassFilterCutoffs READ supportedLowpassFilterCutoffs CONSTANT)
    /// A write takes the lowest supported cut-off that is not below the value, or else the highest.
    Q_PROPERTY(double lowpassFilterCutoff READ lowpassFilterCutoff WRITE setLowpassFilterCutoff NOTIFY
                   lowpassFilterCutoffChanged)

public:
    // The enumerators are unscoped and so land in the class scope, where the AC prefix keeps them
    // apart from the PD ones. The two enums use the same numbers but are separate types, so a mode
    // of one input does not convert implicitly to a mode of the other.
    enum ACAutoGainModes : int {
        ACAutoGainMode_Unknown = -1,
        ACAutoGainMode_None = 0,
        ACAutoGainMode_Semi = 1,
        ACAutoGainMode_Full = 2,
    };
    // Q_ENUM has to follow the enum it names. It puts the names and values into the meta-object,
    // where code that knows the class only at run time can look them up.
    Q_ENUM(ACAutoGainModes)

    enum PDAutoGainModes : int {
        PDAutoGainMode_Unknown = -1,
        PDAutoGainMode_None = 0,
        PDAutoGainMode_Semi = 1,
        PDAutoGainMode_Full = 2,
    };
    Q_ENUM(PDAutoGainModes)

    ChAdvancedOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChAdvancedOptions() override;

    bool valid() const;
    double acLevel() const;
    ACAutoGainModes acAutoGainMode() const;
    bool acAutoGainSettled() const;
    QVariantList supportedACGains() const;
    // This is the gain itself, whereas `setACGainIndex` takes a position. With supported gains of
    // 1, 10 and 100, a gain of 10 is selected by index 1.
    double acGain() const;
    double pdLevel() const;
    PDAutoGainModes pdAutoGainMode() const;
    bool pdAutoGainSettled() const;
    QVariantList supportedPDGains() const;
    double pdGain() const;
    bool triggerOutPortsEnabled() const;
    bool lowpassFilterEnabled() const;
    // Declared CONSTANT and without a notify signal, so a binding reads it once and is not told of
    // any later change.
    QVariantList supportedLowpassFilterCutoffs() const;
    double lowpassFilterCutoff() const;

public slots:
    void setACAutoGainMode(ACAutoGainModes value);
    /// An index into `supportedACGains`. One that the input does not allow is ignored.
    void setACGainIndex(int index);
    void setPDAutoGainMode(PDAutoGainModes value);
    /// An index into `supportedPDGains`. One that the input does not allow is ignored.
    void setPDGainIndex(int index);
    void setTriggerOutPortsEnabled(bool value);
    void setLowpassFilterEnabled(bool value);
    // The value read back can differ from the one written. With cut-offs of 100, 20 and 50,
    // writing 30 selects 50 and writing 200 selects 100.
    void setLowpassFilterCutoff(double value);

signals:
    void validChanged(bool valid);
    void acLevelChanged(double value);
    void acAutoGainModeChanged(ACAutoGainModes value);
    void acAutoGainSettledChanged(bool value);
    // An index refers to the list as it stands, so one kept from before this signal may now mean
    // another gain and has to be looked up again.
    void supportedACGainsChanged();
    void acGainChanged(double acGain);
    void pdLevelChanged(double value);
    void pdAutoGainModeChanged(PDAutoGainModes value);
    void pdAutoGainSettledChanged(bool value);
    void supportedPDGainsChanged();
    void pdGainChanged(double pdGain);
    void triggerOutPortsEnabledChanged(bool value);
    void lowpassFilterEnabledChanged(bool value);
    void lowpassFilterCutoffChanged(double value);

private:
    void announceLevels();
    void announceAll();

    // The host owns these three objects and may destroy them first. A QPointer then turns null
    // instead of dangling, so each needs a null check before use.
    QPointer<qalvex::som::IACChannel> m_ac;
    QPointer<qalvex::som::IPDEventChannel> m_pd;
    QPointer<qalvex::brisel::model::MiscChannelModel> m_misc;
    qalvex::utilities::CallThrottler<double> m_throttler;
    binding::Connections m_connections;
};

// Lets a pointer to this class travel in a QVariant. It has to stand at global scope, after the
// class is complete.
Q_DECLARE_METATYPE(ChAdvancedOptions *)
