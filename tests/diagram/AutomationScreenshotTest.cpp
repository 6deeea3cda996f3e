#include <diagram/AutomationScreenshot.h>
#include <support/HostTest.h>

using model::ScreenshotHandle;

class Screenshot : public HostTest
{
protected:
    static constexpr QSize size{48, 32};

    AutomationScreenshot *make() { return own(channel(1)->screenshot(1, size.width(), size.height(), false)); }
    ScreenshotHandle *handle() const { return rig.root->screenshotsController()->findChild<ScreenshotHandle *>(); }

    /// Asks for an image and answers the bytes that are delivered.
    static QByteArray receive(AutomationScreenshot *screenshot, int format)
    {
        std::optional<QByteArray> received;
        QObject context;
        QObject::connect(screenshot, &AutomationScreenshot::imageGenerated, &context,
                         [&](const QByteArray &bytes, int as) {
                             EXPECT_EQ(as, format);
                             received = bytes;
                         });
        screenshot->generate(format);
        EXPECT_TRUE(waitUntil([&] { return received.has_value(); }));
        return received.value_or("none");
    }

    /// The largest difference from the host's picture in any colour of any pixel.
    static int deviation(const QImage &image)
    {
        const QImage expected = ScreenshotHandle::picture(size);
        if (image.size() != size)
            return 255;
        int largest = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                for (const auto colour : {&QColor::red, &QColor::green, &QColor::blue})
                    largest = std::max(
                        largest, std::abs((image.pixelColor(x, y).*colour)() - (expected.pixelColor(x, y).*colour)()));
            }
        }
        return largest;
    }
};

TEST_F(Screenshot, TheChannelPassesTypeAddressSizeAndOptions)
{
    const QelChannel *l2 = channel(1);
    EXPECT_EQ(own(l2->screenshot(13, 640, 480, true))->screenshotType(), AutomationScreenshot::ScreenshotType_DC_Count);
    own(l2->screenshot(0, 1, 2, false));
    own(l2->screenshotWithOptions(5, 3, 4, {"dark", 7, true}));
    EXPECT_EQ(l2->screenshot(14, 1, 1, false), nullptr);
    EXPECT_EQ(l2->screenshotWithOptions(-1, 1, 1, {}), nullptr);
    EXPECT_EQ(unboundChannel()->screenshot(1, 1, 1, false), nullptr);
    EXPECT_EQ(calls.take(),
              (Texts{"screenshotHandle(13, 1.1.2, 640, 480, [excludeNeedles])", "screenshotHandle(0, 1.1.2, 1, 2, [])",
                     "screenshotHandle(5, 1.1.2, 3, 4, [dark, 7, true])"}));
}

TEST_F(Screenshot, EachFormatDecodesBackIntoTheHostsPicture)
{
    struct Format
    {
        int number;
        QByteArray (AutomationScreenshot::*slot)() const;
        const char *reader;
        QByteArray start;
        int tolerance = 0;
    };
    const Format formats[]{
        {1, &AutomationScreenshot::imageAsPNGByteArray, "PNG", "\x89PNG"},
        {2, &AutomationScreenshot::imageAsPNGBase64ByteArray, "PNG", "iVBOR"},
        {3, &AutomationScreenshot::imageAsBMPByteArray, "BMP", "BM"},
        {4, &AutomationScreenshot::imageAsDIBByteArray, "DIB", "\x28"},
        {5, &AutomationScreenshot::imageAsJPGByteArray, "JPG", "\xff\xd8", 16},
    };
    for (const Format &format : formats) {
        SCOPED_TRACE(format.number);
        AutomationScreenshot *screenshot = make();
        EXPECT_TRUE((screenshot->*format.slot)().isEmpty());

        const QByteArray bytes = receive(screenshot, format.number);
        EXPECT_TRUE(bytes.startsWith(format.start));
        EXPECT_EQ(bytes, (screenshot->*format.slot)());
        const QByteArray file =
            format.number == 2 ? QByteArray::fromBase64(bytes, QByteArray::AbortOnBase64DecodingErrors) : bytes;
        EXPECT_LE(deviation(QImage::fromData(file, format.reader)), format.tolerance);
    }
}

TEST_F(Screenshot, TheLastFormatAskedForIsDeliveredOnceAndAnUnknownOneHasNoBytes)
{
    AutomationScreenshot *screenshot = make();
    EXPECT_TRUE(receive(screenshot, 9).isEmpty());
    EXPECT_EQ(deviation(screenshot->image().toImage()), 0);

    Recorder heard(screenshot);
    calls.refuse("start");
    screenshot->generate(1);
    screenshot->generate(-3);
    EXPECT_FALSE(screenshot->hasImage());
    for (const char *format : {"-3", "0"}) {
        emit handle()->screenshotReady(ScreenshotHandle::picture(size));
        EXPECT_EQ(heard.takeLine(), QString("image() imageGenerated(, %1) qImage(QImage) hasImage()").arg(format));
        EXPECT_TRUE(screenshot->hasImage());
    }
}

TEST_F(Screenshot, ASizeThatMakesNoSenseIsAnsweredWithNoBytes)
{
    auto *screenshot = own(channel(1)->screenshot(1, -5, 0, false));
    for (int format = 1; format <= 5; ++format)
        EXPECT_TRUE(receive(screenshot, format).isEmpty()) << format;
    EXPECT_FALSE(screenshot->hasImage());
}

TEST_F(Screenshot, WithoutAHandleOrAControllerGeneratingDoesNothing)
{
    AutomationScreenshot *orphan = make();
    receive(orphan, 1);
    calls.refuse("screenshotHandle");
    AutomationScreenshot *refused = make();
    delete rig.root->screenshotsController();
    calls.take();

    for (AutomationScreenshot *screenshot : {orphan, refused, make()}) {
        screenshot->generate(1);
        EXPECT_EQ(screenshot->hasImage(), screenshot == orphan);
    }
    EXPECT_EQ(calls.take(), Texts());
}

TEST_F(Screenshot, AClientThatHasItsImageMayAskForTheNext)
{
    AutomationScreenshot *screenshot = make();
    QList<int> formats;
    QObject::connect(screenshot, &AutomationScreenshot::imageGenerated, [&](const QByteArray &, int format) {
        formats << format;
        if (format == 1)
            screenshot->generate(3);
    });
    QObject::connect(screenshot, &AutomationScreenshot::qImageChanged,
                     [](const QImage &image) { EXPECT_EQ(deviation(image), 0); });
    screenshot->generate(1);
    EXPECT_TRUE(waitUntil([&] { return formats == QList{1, 3}; }));
}

TEST_F(Screenshot, AClientMayDestroyItOnDeliveryAndTheHandleGoesToo)
{
    Messages messages;
    AutomationScreenshot *screenshot = make();
    const QString prefix = "debug: automation image 0x" + QString::number(quintptr(screenshot), 16);
    QObject::connect(screenshot, &AutomationScreenshot::imageChanged, [&] { delete screenshot; });
    screenshot->generate(1);
    EXPECT_TRUE(waitUntil([&] { return !handle(); }));
    EXPECT_EQ(messages.takeLog(),
              (Texts{prefix + " generating screenshot", prefix + " screenshot is ready", prefix + " dying"}));
}
