#include "AutomationScreenshot.h"

#include <binding/Wiring.h>

#include <QBuffer>

#include <utility>

using Self = AutomationScreenshot;

namespace {

template <class Picture>
QByteArray encode(const Picture &picture, const char *format)
{
    QByteArray bytes;
    if (QBuffer buffer(&bytes); !picture.isNull() && buffer.open(QIODevice::WriteOnly))
        picture.save(&buffer, format);
    return bytes;
}

} // namespace

AutomationScreenshot::AutomationScreenshot(Controller *controller, Controller::AvailableDiagram type,
                                           const qalvex::som::SOMAddress &address, const QSize &size,
                                           const QStringList &options)
    : AutomationScreenshotBase(controller, type, address, size, options)
    , m_type(static_cast<ScreenshotType>(type))
{
    connect(this, &Self::qImageChanged, this, &Self::deliver);
}

QPixmap Self::image() const { return QPixmap::fromImage(qImage()); }
Self::ScreenshotType Self::screenshotType() const { return m_type; }

void Self::generate(int screenshotFormat)
{
    m_pendingFormat = screenshotFormat;
    AutomationScreenshotBase::generate();
}

QByteArray Self::imageAsPNGByteArray() const { return encode(qImage(), "PNG"); }
QByteArray Self::imageAsPNGBase64ByteArray() const { return imageAsPNGByteArray().toBase64(); }
QByteArray Self::imageAsBMPByteArray() const { return encode(qImage(), "BMP"); }
QByteArray Self::imageAsDIBByteArray() const { return encode(image(), "DIB"); }
QByteArray Self::imageAsJPGByteArray() const { return encode(qImage(), "JPG"); }

QByteArray Self::imageAs(ScreenshotFormat format) const
{
    switch (format) {
    case ScreenshotFormat::ScreenshotFormat_PNG_Binary:
        return imageAsPNGByteArray();
    case ScreenshotFormat::ScreenshotFormat_PNG_Base64:
        return imageAsPNGBase64ByteArray();
    case ScreenshotFormat::ScreenshotFormat_BMP:
        return imageAsBMPByteArray();
    case ScreenshotFormat::ScreenshotFormat_DIB:
        return imageAsDIBByteArray();
    case ScreenshotFormat::ScreenshotFormat_JPG:
        return imageAsJPGByteArray();
    default:
        return {};
    }
}

void Self::deliver()
{
    const int format = std::exchange(m_pendingFormat, 0);
    const QByteArray bytes = imageAs(static_cast<ScreenshotFormat>(format));

    binding::inTurn(this).tell(&Self::imageChanged).then([&] { emit imageGenerated(bytes, format); });
}

#include "moc_AutomationScreenshot.cpp"
