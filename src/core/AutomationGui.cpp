#include "AutomationGui.h"

#include <basekit/TranslationManager.h>
#include <binding/Teardown.h>
#include <qelcore/ViewModels.h>

using namespace qalvex::brisel::viewmodel;
using qalvex::utilities::TranslationManager;
using Visibility = WindowViewModel::Visibility;
using Self = AutomationGui;

namespace {

TranslationManager &translations() { return qalvex::utilities::Singleton<TranslationManager>::instance(); }

} // namespace

AutomationGui::AutomationGui(QObject *parent)
    : QObject(parent)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
}

AutomationGui::~AutomationGui() { binding::cutOff(this, m_connections); }

void Self::makeConnections(RootViewModel *view)
{
    m_connections.drop();
    m_view = view;
    m_connections.onLossOf({view}, this, binding::validityAnnouncer(this));
    if (view) {
        m_connections << binding::reread(view, &RootViewModel::activePageChanged, this, &Self::activePage,
                                         &Self::activePageChanged);
    }
    m_connections << binding::reread(&translations(), &TranslationManager::localeChanged, this, &Self::language,
                                     &Self::languageChanged);
    emit validChanged(valid());
}

bool Self::valid() const { return !m_view.isNull(); }
Self::GuiPage Self::activePage() const { return valid() ? GuiPage(m_view->activePage()) : GuiPage_Unknown; }
QString Self::language() const { return valid() ? translations().locale() : QString(); }

void Self::setActivePage(GuiPage activePage)
{
    if (!valid() || activePage == this->activePage())
        return;
    // A page is asked for from the other one, which must therefore exist.
    if (activePage == GuiPage_StartPage && m_view->mainWindow())
        m_view->onStartPageRequested();
    else if (activePage == GuiPage_MeasurementWindow && m_view->startPage())
        m_view->onMainWindowRequested();
}

void Self::maximize()
{
    if (auto *window = activeWindow())
        window->setWindowState(Visibility::Maximized);
}

void Self::minimize()
{
    if (auto *window = activeWindow())
        window->setWindowState(Visibility::Minimized);
}

void Self::restore()
{
    if (auto *window = activeWindow())
        window->setWindowState(Visibility::Windowed);
}

void Self::resize(double width, double height)
{
    if (auto *window = activeWindow()) {
        window->setWidth(width);
        window->setHeight(height);
    }
}

void Self::move(double x, double y)
{
    if (auto *window = activeWindow()) {
        window->setX(x);
        window->setY(y);
    }
}

void Self::bringToFront()
{
    if (auto *window = activeWindow())
        window->bringToFront();
}

void Self::setLanguage(const QString &language)
{
    if (valid())
        translations().setLocale(language);
}

WindowViewModel *Self::activeWindow() const
{
    switch (activePage()) {
    case GuiPage_StartPage:
        return m_view->startPage();
    case GuiPage_MeasurementWindow:
        return m_view->mainWindow();
    default:
        return nullptr;
    }
}

void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::activePageChanged, &Self::activePage)
        .tell(&Self::languageChanged, &Self::language);
}

#include "moc_AutomationGui.cpp"
