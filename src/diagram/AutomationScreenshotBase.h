#pragma once

#include <ScriptBridgeExport.h>
#include <binding/Wiring.h>
#include <qelcore/Screenshots.h>

#include <QImage>
#include <QObject>
#include <QPointer>

#include <memory>

namespace spdlog {
class logger;
}

/// Has the host draw a diagram, and keeps the image that comes back.
class SCRIPTBRIDGE_EXPORT AutomationScreenshotBase : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QImage qImage READ qImage NOTIFY qImageChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY hasImageChanged)

public:
    using Controller = qalvex::brisel::model::ScreenshotsController;

    /// The size is in pixels. Without a controller there will never be an image.
    AutomationScreenshotBase(Controller *controller, Controller::AvailableDiagram type,
                             const qalvex::som::SOMAddress &address, const QSize &size, const QStringList &options);
    ~AutomationScreenshotBase() override;

    QImage qImage() const;
    bool hasImage() const;

    /// Drops the image without a signal and starts the drawing. Does nothing once the host's side is gone.
    void generate();

signals:
    void qImageChanged(const QImage &image);
    void hasImageChanged();

private slots:
    void onScreenshotReady(const QImage &img);

private:
    QPointer<qalvex::brisel::model::ScreenshotHandle> m_handle;
    binding::Connections m_connections;
    QImage m_image;
    /// A screenshot that is destroyed as the process exits may outlive the library's own pointer to the logger.
    std::shared_ptr<spdlog::logger> m_logger;
};
