#pragma once

#include <basekit/IClonable.h>
#include <core/QelSoftwareAutomationBase.h>

#include <QVariant>

class AutomationGui;
class AutomationProfile;
class QelMeasurementSession;

/// The root object. Here and below it, each read of an object gives a new one, which the caller owns.
class SCRIPTBRIDGE_EXPORT QelSoftware : public QelSoftwareAutomationBase, public qalvex::utilities::IClonable
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{a751c946-506f-45c1-a1da-fbdf524e3079}")
    Q_CLASSINFO("InterfaceID", "{424d2745-b206-40cb-9302-6b7ae97f9cf1}")
    Q_CLASSINFO("EventsID", "{ee23afa3-5efb-4373-b28d-6082ab29ef5c}")
    Q_CLASSINFO("RegisterObject", "yes")
    Q_CLASSINFO("CoClassAlias", "QelSoftware")
    Q_CLASSINFO("ToSuperClass", "QelSoftware")

    Q_PROPERTY(QelMeasurementSession *measurementSession READ measurementSession CONSTANT)
    Q_PROPERTY(AutomationGui *gui READ gui CONSTANT)
    Q_PROPERTY(AutomationProfile *userProfile READ userProfile CONSTANT)
    /// Of the host application.
    Q_PROPERTY(QString version READ version CONSTANT)
    /// A list of [algorithm, version] pairs.
    Q_PROPERTY(QVariantList algorithmVersions READ algorithmVersions CONSTANT)

public:
    QelSoftware(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root,
                qalvex::brisel::viewmodel::RootViewModel *view);

    QObject *clone() const override;

    QelMeasurementSession *measurementSession() const;
    AutomationGui *gui() const;
    AutomationProfile *userProfile() const;
    QString version() const;
    QVariantList algorithmVersions() const;

public slots:
    /// In the host's language. A quantity that the host does not know counts as its default one.
    QString formatValue(double value, const QString &quantity);
    /// Invalid when the text is no value of that quantity.
    QVariant parseValue(const QString &str, const QString &quantity);
    void quit();
};

Q_DECLARE_METATYPE(QelSoftware *)
