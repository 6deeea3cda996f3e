#include "Screenshots.h"

#include <QTimer>

namespace qalvex::brisel::model {

void ScreenshotHandle::start()
{
    if (accept("start"))
        QTimer::singleShot(0, this, [this] { emit screenshotReady(picture(m_size)); });
}

QImage ScreenshotHandle::picture(QSize size)
{
    constexpr int longestSide = 8192;
    if (size.isEmpty() || size.width() > longestSide || size.height() > longestSide)
        return {};

    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const QRgb colour = y < size.height() / 2 ? qRgb(224, 232, 240) : qRgb(32, 64, 128);
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), size.width(), colour);
    }
    return image;
}

QPointer<ScreenshotHandle> ScreenshotsController::screenshotHandle(AvailableDiagram diagram,
                                                                   const som::SOMAddress &address, const QSize &size,
                                                                   const QStringList &options)
{
    if (!accept("screenshotHandle", diagram, address, size.width(), size.height(), options))
        return nullptr;
    return new ScreenshotHandle(size, this);
}

} // namespace qalvex::brisel::model
