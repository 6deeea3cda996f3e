#include <support/Client.h>
#include <support/GateTest.h>

#include <QThread>

namespace {

/// A common default for a main thread.
constexpr uint smallStack = 1024 * 1024;

/// The gates of one diagram over a rig of its own, all made on the thread that runs this.
std::unique_ptr<GateCollection> collectionOf(const QString &diagram, const standin::Rig &rig)
{
    return std::unique_ptr<GateCollection>(
        GateTest::diagramOver(diagram, rig)->property("gates").value<GateCollection *>());
}

} // namespace

using GateNesting = GateTest;

INSTANTIATE_TEST_SUITE_P(, GateNesting, GateTest::diagrams());

// Each handler's edit comes back as a new list while the last one is still being announced.
TEST_P(GateNesting, HandlersThatKeepTheWidthOfEveryGateSettleOnASmallStack)
{
    constexpr int count = 1000;
    const QString diagram = GetParam();
    std::unique_ptr<QThread> thread(QThread::create([&] {
        const standin::Rig rig;
        bringToLife(rig);
        const auto collection = collectionOf(diagram, rig);
        const auto setHost = [&](double shift) {
            // PRPD has its phase in fractions of a period.
            const double unit = diagram == "PRPD" ? 360 : 1;
            Gates gates;
            for (int i = 0; i < count; ++i)
                gates << Gate((i + shift) / unit, (i + 20.0) / unit, i, i + 1);
            if (diagram == "PRPD") {
                rig.parts(0).gating->phaseAmpGatesBecomes(gates);
            } else {
                auto *controller = diagram == "LOMBE" ? static_cast<model::VIRDAControllerBase *>(rig.parts(0).lombe)
                                                      : rig.root->standardModel().virdaController();
                controller->logicalGatesBecomes(gates);
            }
        };
        setHost(0);
        const auto rectangles = collection->gates();
        for (const QVariant &element : rectangles) {
            auto *rectangle = element.value<Rectangle *>();
            QObject::connect(rectangle, &Rectangle::xFromChanged, [rectangle](double x) { rectangle->setXTo(x + 20); });
        }
        setHost(5);
        int kept = 0;
        for (const QVariant &element : collection->gates()) {
            std::unique_ptr<Rectangle> rectangle(element.value<Rectangle *>());
            kept += std::abs(rectangle->width() - 20) < 1e-9 ? 1 : 0;
        }
        EXPECT_EQ(kept, count);
        for (const QVariant &element : rectangles)
            delete element.value<Rectangle *>();
    }));
    thread->setStackSize(smallStack);
    thread->start();
    thread->wait();
}
