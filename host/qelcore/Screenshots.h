#pragma once

#include <basekit/HostObject.h>
#include <topokit/SOMAddress.h>

#include <QImage>

namespace qalvex::brisel::model {

class ScreenshotHandle : public standin::HostObject
{
    Q_OBJECT
public:
    ScreenshotHandle(QSize size, QObject *parent)
        : HostObject(parent)
        , m_size(size)
    {}

    /// Answers from the event loop with `picture`.
    void start();

    /// No diagram, only a light upper and a dark lower half. Null for a size that makes no sense.
    static QImage picture(QSize size);

signals:
    void screenshotReady(const QImage &image);

private:
    QSize m_size;
};

class ScreenshotsController : public standin::HostObject
{
    Q_OBJECT
public:
    enum AvailableDiagram : int {};

    using HostObject::HostObject;

    QPointer<ScreenshotHandle> screenshotHandle(AvailableDiagram diagram, const som::SOMAddress &address,
                                                const QSize &size, const QStringList &options);
};

} // namespace qalvex::brisel::model
