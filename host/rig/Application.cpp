#include "Application.h"

#include <QScopeGuard>

#include <iostream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

std::unique_ptr<QGuiApplication> standin::makeApplication(int &argc, char *argv[])
{
#ifdef __SANITIZE_ADDRESS__
    // Qt's offscreen platform never frees its screen.
    const __lsan::ScopedDisabler notOurs;
#endif
    // Qt complains of a missing runtime folder, which only a desktop needs.
    const auto usual = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        if (!text.contains("XDG_RUNTIME_DIR"))
            std::cerr << text.toStdString() << '\n';
    });
    const auto restore = qScopeGuard([usual] { qInstallMessageHandler(usual); });

    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
