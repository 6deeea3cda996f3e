#include "AutomationScreenshotBase.h"

#include <binding/Logger.h>
#include <binding/Teardown.h>
#include <binding/Wiring.h>

using qalvex::brisel::model::ScreenshotHandle;
using Self = AutomationScreenshotBase;

AutomationScreenshotBase::AutomationScreenshotBase(Controller *controller, Controller::AvailableDiagram type,
                                                   const qalvex::som::SOMAddress &address, const QSize &size,
                                                   const QStringList &options)
    : m_handle(controller ? controller->screenshotHandle(type, address, size, options) : nullptr)
    , m_logger(qalvex::brisel::interfaces::logger())
{
    if (m_handle)
        m_connections << connect(m_handle, &ScreenshotHandle::screenshotReady, this, &Self::onScreenshotReady);
}

AutomationScreenshotBase::~AutomationScreenshotBase()
{
    binding::cutOff(this, m_connections);
    m_logger->debug("automation image {} dying", fmt::ptr(this));
    if (m_handle)
        m_handle->deleteLater();
}

QImage Self::qImage() const { return m_image; }
bool Self::hasImage() const { return !m_image.isNull(); }

void Self::generate()
{
    if (!m_handle)
        return;
    m_image = QImage();
    m_logger->debug("automation image {} generating screenshot", fmt::ptr(this));
    m_handle->start();
}

void Self::onScreenshotReady(const QImage &img)
{
    m_logger->debug("automation image {} screenshot is ready", fmt::ptr(this));
    m_image = img;

    // A client that has its image may ask for the next or destroy this object, so the signal carries a copy.
    binding::inTurn(this).tell(&Self::qImageChanged, &Self::qImage).tell(&Self::hasImageChanged);
}

#include "moc_AutomationScreenshotBase.cpp"
