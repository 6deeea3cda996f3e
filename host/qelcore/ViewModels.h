/*
 * Declares the view models of two windows and the root through which they are reached. The root
 * makes one of each for itself and hands them out as guarded pointers, so a caller must expect
 * null once a window model has been deleted. Requests for a page go to the root, which changes its
 * active page if they are accepted.
 */
#pragma once

#include <basekit/HostObject.h>

#include <QVariant>

namespace qalvex::brisel {

namespace viewmodel {

class WindowViewModel : public standin::HostObject
{
    Q_OBJECT
public:
    // The values start at 2, so 0 or 1 cast to this type names no member.
    enum class Visibility : int { Windowed = 2, Minimized = 3, Maximized = 4 };

    using HostObject::HostObject;
    HOST_VALUE(Visibility, windowState, setWindowState, Visibility::Windowed)
    HOST_VALUE(double, x, setX, 0.0)
    HOST_VALUE(double, y, setY, 0.0)
    HOST_VALUE(double, width, setWidth, 1280.0)
    HOST_VALUE(double, height, setHeight, 800.0)
    HOST_ACTION(bringToFront)
};

class StartPageViewModel : public WindowViewModel
{
    Q_OBJECT
public:
    using WindowViewModel::WindowViewModel;
    HOST_ACTION(requestQuit)
};

class MainWindowViewModel : public WindowViewModel
{
    Q_OBJECT
public:
    using WindowViewModel::WindowViewModel;
    /// Each entry is a map with the keys "algorithm" and "version".
    HOST_READING(QVariantList, algorithmVersions, QVariantList())
};

class RootViewModel : public standin::HostObject
{
    Q_OBJECT
public:
    // StartPage follows Unknown and so is 0, and MeasurementWindow is 1.
    enum class GuiPage : int { Unknown = -1, StartPage, MeasurementWindow };

    /// The newest one is the model hub's.
    RootViewModel();

    HOST_READING(GuiPage, activePage, GuiPage::MeasurementWindow)

    QPointer<StartPageViewModel> startPage() const { return m_startPage; }
    QPointer<MainWindowViewModel> mainWindow() const { return m_mainWindow; }

    void onStartPageRequested();
    void onMainWindowRequested();

private:
    // These initialisers run before the constructor's body, so both windows exist by the time the
    // hub can hand out the root.
    QPointer<StartPageViewModel> m_startPage = new StartPageViewModel(this);
    QPointer<MainWindowViewModel> m_mainWindow = new MainWindowViewModel(this);
};

} // namespace viewmodel

struct QelModelHub
{
    static viewmodel::RootViewModel *rootViewModel();
};

} // namespace qalvex::brisel
