#pragma once

#include <ScriptBridgeExport.h>
#include <binding/HostTypes.h>
#include <binding/Wiring.h>

#include <QObject>
#include <QPointer>

/// The host's page, window and language. The window slots act on the window of the active page.
class SCRIPTBRIDGE_EXPORT AutomationGui : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{49b72318-7ed1-4ca2-9408-1979122d7479}")
    Q_CLASSINFO("InterfaceID", "{3bb11685-4380-483c-9ae6-5505addab06f}")
    Q_CLASSINFO("EventsID", "{f652150d-3d1f-4171-a564-cfcbebadfcc2}")
    Q_CLASSINFO("CoClassAlias", "AutomationGui")
    Q_CLASSINFO("ToSuperClass", "AutomationGui")

    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(GuiPage activePage READ activePage WRITE setActivePage NOTIFY activePageChanged)
    /// A locale's name, such as "de_DE".
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)

public:
    enum GuiPage : int {
        GuiPage_Unknown = -1,
        GuiPage_StartPage = 0,
        GuiPage_MeasurementWindow = 1,
    };
    Q_ENUM(GuiPage)

    explicit AutomationGui(QObject *parent);
    ~AutomationGui() override;

    void makeConnections(qalvex::brisel::viewmodel::RootViewModel *view);

    bool valid() const;
    GuiPage activePage() const;
    QString language() const;

public slots:
    void setActivePage(GuiPage activePage);
    void maximize();
    void minimize();
    void restore();
    void resize(double width, double height);
    void move(double x, double y);
    void bringToFront();
    void setLanguage(const QString &language);

signals:
    void validChanged(bool valid);
    void activePageChanged(GuiPage activePage);
    void languageChanged(const QString &language);

private:
    qalvex::brisel::viewmodel::WindowViewModel *activeWindow() const;
    void announceAll();

    QPointer<qalvex::brisel::viewmodel::RootViewModel> m_view;
    binding::Connections m_connections;
};

Q_DECLARE_METATYPE(AutomationGui *)
