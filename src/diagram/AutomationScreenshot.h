#pragma once

#include <diagram/AutomationScreenshotBase.h>

#include <QPixmap>

/// A picture of one diagram of one channel. There is none until `generate` has been called and the host has answered.
class SCRIPTBRIDGE_EXPORT AutomationScreenshot : public AutomationScreenshotBase
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{722a7fba-abe9-4590-9dee-5d7ad44fd980}")
    Q_CLASSINFO("InterfaceID", "{c1c12f4c-c5fb-4b50-9946-fadb1413fe14}")
    Q_CLASSINFO("EventsID", "{02315c98-4332-4483-9e89-6a25ed6e21d3}")
    Q_CLASSINFO("CoClassAlias", "AutomationScreenshot")
    Q_CLASSINFO("ToSuperClass", "AutomationScreenshot")

    Q_PROPERTY(QPixmap image READ image NOTIFY imageChanged)
    Q_PROPERTY(ScreenshotType type READ screenshotType CONSTANT)

public:
    /// The host's diagrams go by the same numbers.
    enum ScreenshotType : int {
        ScreenshotType_SystemOverview = 0,
        ScreenshotType_PRPD = 1,
        ScreenshotType_HQ = 2,
        ScreenshotType_Ellipse = 3,
        ScreenshotType_Meters = 4,
        ScreenshotType_Scope = 5,
        ScreenshotType_VIRDA = 6,
        ScreenshotType_LOMBE = 7,
        ScreenshotType_FFT = 8,
        ScreenshotType_QV = 9,
        ScreenshotType_Trend = 10,
        ScreenshotType_PDLocalization = 11,
        ScreenshotType_DC = 12,
        ScreenshotType_DC_Count = 13,
    };
    Q_ENUM(ScreenshotType)

    enum class ScreenshotFormat : int {
        ScreenshotFormat_None = 0,
        ScreenshotFormat_PNG_Binary = 1,
        ScreenshotFormat_PNG_Base64 = 2,
        ScreenshotFormat_BMP = 3,
        ScreenshotFormat_DIB = 4,
        ScreenshotFormat_JPG = 5,
    };
    Q_ENUM(ScreenshotFormat)

    AutomationScreenshot(Controller *controller, Controller::AvailableDiagram type,
                         const qalvex::som::SOMAddress &address, const QSize &size, const QStringList &options);

    QPixmap image() const;
    ScreenshotType screenshotType() const;

public slots:
    /// Drops the image and asks for a new one, which `imageGenerated` brings in this `ScreenshotFormat`.
    void generate(int screenshotFormat);

    // Each encodes the image afresh, and is empty while there is none.
    QByteArray imageAsPNGByteArray() const;
    QByteArray imageAsPNGBase64ByteArray() const;
    QByteArray imageAsBMPByteArray() const;
    QByteArray imageAsDIBByteArray() const;
    QByteArray imageAsJPGByteArray() const;

signals:
    /// The data is empty for a format that is not known, and for an image that was not asked for (format 0).
    void imageGenerated(const QByteArray &imageData, int format);
    void imageChanged();

private:
    QByteArray imageAs(ScreenshotFormat format) const;
    void deliver();

    ScreenshotType m_type;
    int m_pendingFormat = 0;
};

Q_DECLARE_METATYPE(AutomationScreenshot *)
