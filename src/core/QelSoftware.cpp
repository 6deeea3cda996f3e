#include "QelSoftware.h"

#include <basekit/TranslationManager.h>
#include <basekit/ValueText.h>
#include <binding/Values.h>
#include <core/AutomationGui.h>
#include <core/AutomationProfile.h>
#include <core/QelMeasurementSession.h>
#include <qelcore/RootModel.h>
#include <qelcore/ViewModels.h>

#include <QCoreApplication>

using namespace qalvex::utilities;
using qalvex::variables::Quantity;
using qalvex::variables::QuantityManager;
using Self = QelSoftware;

namespace {

Quantity quantityNamed(const QString &name)
{
    const auto &manager = Singleton<QuantityManager>::instance();
    return manager.knownQuantities().contains(name) ? manager.quantity(name) : Quantity();
}

QLocale hostLocale() { return QLocale(Singleton<TranslationManager>::instance().locale()); }

} // namespace

QelSoftware::QelSoftware(const qalvex::som::SOM *som, qalvex::brisel::model::RootModel *root,
                         qalvex::brisel::viewmodel::RootViewModel *view)
    : QelSoftwareAutomationBase(som, root, view)
{}

QObject *Self::clone() const { return new QelSoftware(m_som, m_root, m_view); }

QelMeasurementSession *Self::measurementSession() const
{
    auto *session = new QelMeasurementSession(nullptr);
    session->makeConnections(m_som, m_root);
    return session;
}

AutomationGui *Self::gui() const
{
    auto *gui = new AutomationGui(nullptr);
    gui->makeConnections(m_view);
    return gui;
}

AutomationProfile *Self::userProfile() const
{
    auto *profile = new AutomationProfile(nullptr);
    profile->makeConnections(m_root);
    return profile;
}

QString Self::version() const { return QCoreApplication::applicationVersion(); }

QVariantList Self::algorithmVersions() const
{
    const auto *view = qalvex::brisel::QelModelHub::rootViewModel();
    if (!view || !view->mainWindow())
        return {};
    return binding::toVariantList(view->mainWindow()->algorithmVersions(), [](const QVariant &entry) {
        const QVariantMap fields = entry.toMap();
        return QVariantList{fields["algorithm"].toString(), fields["version"].toString()};
    });
}

QString Self::formatValue(double value, const QString &quantity)
{
    return ValueFormatter({}, hostLocale(), quantityNamed(quantity), 4, 3, 65536, 65536, QString(), " ").format(value);
}

QVariant Self::parseValue(const QString &str, const QString &quantity)
{
    ValueParser parser({}, hostLocale());
    parser.setQuantity(quantityNamed(quantity));
    return parser.parse(str) != 0 ? parser.parsedValue() : QVariant();
}

void Self::quit()
{
    if (m_view && m_view->startPage())
        m_view->startPage()->requestQuit();
}

#include "moc_QelSoftware.cpp"
