#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>
#include <QVariant>

/// One channel's scope diagram: voltage over time.
/// A vertical scale or offset written while that axis auto-scales is ignored.
class SCRIPTBRIDGE_EXPORT ChScopeDiagramOptions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{76e9723a-eafa-4424-be89-023247c6449e}")
    Q_CLASSINFO("InterfaceID", "{1af91175-8b2c-46fe-8237-bb2e8121d0c5}")
    Q_CLASSINFO("EventsID", "{f2bae0cd-d0fe-419a-9f80-b74bba7c60e4}")
    Q_CLASSINFO("CoClassAlias", "ChScopeDiagramOptions")
    Q_CLASSINFO("ToSuperClass", "ChScopeDiagramOptions")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool autoscaleVerticalAxis READ autoscaleVerticalAxis WRITE setAutoscaleVerticalAxis NOTIFY
                   autoscaleVerticalAxisChanged)
    Q_PROPERTY(double verticalScale READ verticalScale WRITE setVerticalScale NOTIFY verticalScaleChanged)
    Q_PROPERTY(double verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged)
    Q_PROPERTY(double horizontalScale READ horizontalScale WRITE setHorizontalScale NOTIFY horizontalScaleChanged)
    Q_PROPERTY(double horizontalOffset READ horizontalOffset WRITE setHorizontalOffset NOTIFY horizontalOffsetChanged)
    /// New channel objects, owned by the caller. A write replaces them all and skips whatever is not a valid channel.
    Q_PROPERTY(QVariantList additionalScopeChannelsVisible READ additionalScopeChannelsVisible WRITE
                   setAdditionalScopeChannelsVisible NOTIFY additionalScopeChannelsVisibleChanged)
    Q_PROPERTY(bool displayTriggerIndicators READ displayTriggerIndicators WRITE setDisplayTriggerIndicators NOTIFY
                   displayTriggerIndicatorsChanged)

public:
    ChScopeDiagramOptions(qalvex::brisel::model::RootModel *root, const qalvex::som::SOM *som,
                          qalvex::som::ChannelGroupNode *node, QObject *parent);
    ~ChScopeDiagramOptions() override;

    bool valid() const;
    bool autoscaleVerticalAxis() const;
    double verticalScale() const;
    double verticalOffset() const;
    double horizontalScale() const;
    double horizontalOffset() const;
    QVariantList additionalScopeChannelsVisible() const;
    bool displayTriggerIndicators() const;

public slots:
    void setAutoscaleVerticalAxis(bool autoscaleVerticalAxis);
    void setVerticalScale(double verticalScale);
    void setVerticalOffset(double verticalOffset);
    void setHorizontalScale(double horizontalScale);
    void setHorizontalOffset(double horizontalOffset);
    void setAdditionalScopeChannelsVisible(const QVariantList &channels);
    void setDisplayTriggerIndicators(bool value);

signals:
    void validChanged(bool valid);
    void autoscaleVerticalAxisChanged(bool autoscaleVerticalAxis);
    void verticalScaleChanged(double verticalScale);
    void verticalOffsetChanged(double verticalOffset);
    void horizontalScaleChanged(double horizontalScale);
    void horizontalOffsetChanged(double horizontalOffset);
    void additionalScopeChannelsVisibleChanged();
    void displayTriggerIndicatorsChanged(bool value);

private:
    void announceAll();

    QPointer<qalvex::brisel::model::diagram::PDScopeDiagramChannelConfig> m_config;
    QPointer<qalvex::brisel::model::RootModel> m_root;
    QPointer<const qalvex::som::SOM> m_som;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(ChScopeDiagramOptions *)
