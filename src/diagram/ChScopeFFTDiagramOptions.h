#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// The spectrum of one channel's scope signal: level in dBm over frequency.
/// A vertical scale or offset written while that axis auto-scales is ignored.
class SCRIPTBRIDGE_EXPORT ChScopeFFTDiagramOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{942c9819-429a-4e1c-9e3c-a42141e73a3a}")
    Q_CLASSINFO("InterfaceID", "{e2f71665-c81b-4de4-af8d-33b28910dd98}")
    Q_CLASSINFO("EventsID", "{f22cd7e9-2a95-48f2-969f-61563745f989}")
    Q_CLASSINFO("CoClassAlias", "ChScopeFFTDiagramOptions")
    Q_CLASSINFO("ToSuperClass", "ChScopeFFTDiagramOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool autoscaleVerticalAxis READ autoscaleVerticalAxis WRITE setAutoscaleVerticalAxis NOTIFY
                   autoscaleVerticalAxisChanged)
    Q_PROPERTY(double verticalScale READ verticalScale WRITE setVerticalScale NOTIFY verticalScaleChanged)
    Q_PROPERTY(double verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged)
    Q_PROPERTY(double horizontalScale READ horizontalScale WRITE setHorizontalScale NOTIFY horizontalScaleChanged)
    Q_PROPERTY(double horizontalOffset READ horizontalOffset WRITE setHorizontalOffset NOTIFY horizontalOffsetChanged)
    Q_PROPERTY(bool displayTriggerIndicators READ displayTriggerIndicators WRITE setDisplayTriggerIndicators NOTIFY
                   displayTriggerIndicatorsChanged)
    Q_PROPERTY(FFTWindowType windowType READ windowType WRITE setWindowType NOTIFY windowTypeChanged)

public:
    enum FFTWindowType : int {
        FFTWindow_Unknown = -1,
        FFTWindow_Blackman = 0,
        FFTWindow_Hamming = 1,
        FFTWindow_Hann = 2,
        FFTWindow_Kaiser = 3,
        FFTWindow_Rectangular = 4,
        FFTWindow_Sine = 5,
        FFTWindow_Triangular = 6,
    };
    Q_ENUM(FFTWindowType)

    ChScopeFFTDiagramOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node,
                             QObject *parent);
    ~ChScopeFFTDiagramOptions() override;

    bool valid() const;
    bool autoscaleVerticalAxis() const;
    double verticalScale() const;
    double verticalOffset() const;
    double horizontalScale() const;
    double horizontalOffset() const;
    bool displayTriggerIndicators() const;
    FFTWindowType windowType() const;

public slots:
    void setAutoscaleVerticalAxis(bool value);
    void setVerticalScale(double value);
    void setVerticalOffset(double value);
    void setHorizontalScale(double value);
    void setHorizontalOffset(double value);
    void setDisplayTriggerIndicators(bool value);
    void setWindowType(FFTWindowType windowType);
    void takeFFTSnapshot();
    void clearFFTSnapshots();

signals:
    void validChanged(bool valid);
    void autoscaleVerticalAxisChanged(bool value);
    void verticalScaleChanged(double value);
    void verticalOffsetChanged(double value);
    void horizontalScaleChanged(double value);
    void horizontalOffsetChanged(double value);
    void displayTriggerIndicatorsChanged(bool value);
    void windowTypeChanged(FFTWindowType value);

private:
    void announceAll();

    QPointer<qalvex::brisel::model::diagram::PDFFTDiagramChannelConfig> m_config;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(ChScopeFFTDiagramOptions *)
