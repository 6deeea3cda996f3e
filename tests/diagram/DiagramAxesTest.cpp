/*
 * Writes to the scales and offsets of eight diagram wrappers and checks that the matching host
 * setter is called, or nothing at all while the axis auto-scales. A table pairs wrapper properties
 * with host setters, grouped by axis. One loop then runs through the table: first with no axis
 * auto-scaling, then with one axis after another switched on and off again.
 */
#include <diagram/ChDCDiagramOptions.h>
#include <diagram/ChHQDiagramOptions.h>
#include <diagram/ChPDLocalizationDiagramOptions.h>
#include <diagram/ChQVDiagramOptions.h>
#include <diagram/ChScopeDiagramOptions.h>
#include <diagram/ChScopeFFTDiagramOptions.h>
#include <diagram/ChTrendDiagramOptions.h>
#include <diagram/DCDiagramOptions.h>
#include <support/HostTest.h>

class DiagramAxes : public HostTest
{
protected:
    // Pairs a wrapper property with the host setter expected to be called for it. Both pointers
    // are null in an empty Wire, which is how a missing auto-scale switch is recognised.
    struct Wire
    {
        const char *property = nullptr;
        const char *hostSetter = nullptr;

        Setting to(const QVariant &value) const
        {
            // Builds the expected call as text: "setXAutoScale" with true gives
            // "setXAutoScale(true)".
            return {property, value, QString("%1(%2)").arg(hostSetter, text(value))};
        }
    };

    struct Axis
    {
        Wire autoScale; ///< Empty for an axis that never auto-scales.
        QList<Wire> values;
    };

    struct Diagram
    {
        QObject *wrapper;
        const QObject *host;
        QList<Axis> axes;
    };

    /// Writes a value of its own to every scale and offset. Only those of the auto-scaling axis are to be ignored.
    void writeAll(const Diagram &diagram, const Axis *autoScaling)
    {
        for (const Axis &axis : diagram.axes) {
            for (const Wire &wire : axis.values) {
                // Axes are compared by address, so the caller must pass an element of this
                // diagram's own list. A copy would match nothing, and its values would be expected
                // at the host. Null matches nothing either, which means that no axis auto-scales.
                if (&axis == autoScaling) {
                    diagram.wrapper->setProperty(wire.property, ++m_value);
                    EXPECT_EQ(calls.take(), Texts()) << wire.property;
                } else {
                    checkSettings(diagram.wrapper, diagram.host, {wire.to(++m_value)});
                }
            }
        }
    }

private:
    // Incremented before use, so the first value written is 2.5 and the next 3.5. No value repeats
    // within a test, so a write cannot pass unnoticed as unchanged, and the half would be lost if
    // a step on the way rounded to whole numbers.
    double m_value = 1.5;
};

TEST_F(DiagramAxes, EachValueReachesItsOwnAxisUnlessThatAxisAutoScales)
{
    const QelChannel *l2 = channel(1);
    const standin::ChannelParts &host = rig.parts(1);
    // clang-format off
    const QList<Diagram> diagrams{
        {own(l2->scopeDiagram()), host.scopeDiagram, {
            {{"autoscaleVerticalAxis", "setVoltageAxisAutoScale"},
             {{"verticalScale", "setVoltageAxisScale"}, {"verticalOffset", "setVoltageAxisOffset"}}},
            {{}, {{"horizontalScale", "setTimeAxisScale"}, {"horizontalOffset", "setTimeAxisOffset"}}}}},
        {own(l2->scopeFFTDiagram()), host.fftDiagram, {
            {{"autoscaleVerticalAxis", "setDbmAxisAutoScale"},
             {{"verticalScale", "setDbmAxisScale"}, {"verticalOffset", "setDbmAxisOffset"}}},
            {{}, {{"horizontalScale", "setFreqAxisScale"}, {"horizontalOffset", "setFreqAxisOffset"}}}}},
        {own(l2->qvDiagram()), host.qvDiagram, {
            {{"autoscaleVAxis", "setXAutoScale"}, {{"vScale", "setXScale"}, {"vOffset", "setXOffset"}}},
            {{"autoscalePDAxis", "setYAutoScale"}, {{"pdScale", "setYScale"}, {"pdOffset", "setYOffset"}}}}},
        {own(l2->trendDiagram()), host.trendDiagram, {
            {{"autoscaleHorizontalAxis", "setXAutoScale"},
             {{"horizontalScale", "setXScale"}, {"horizontalOffset", "setXOffset"}}},
            {{"autoscaleVerticalAxis", "setYAutoScale"},
             {{"verticalScale", "setYScale"}, {"verticalOffset", "setYOffset"}}}}},
        {own(l2->hqDiagram()), host.hqDiagram, {
            {{"autoscaleYAxis", "setAutoScale"}, {{"maxPulses", "setYMax"}}}}},
        {own(l2->dcDiagram()), host.dcDiagram, {
            {{"dcVoltageAxisAutoScale", "setVoltageAxisAutoScale"},
             {{"dcVoltageAxisScale", "setVoltageScale"}, {"dcVoltageAxisOffset", "setVoltageOffset"}}},
            {{"pdAxisAutoScale", "setPDAxisAutoScale"},
             {{"pdAxisChargeScale", "setChargeScale"}, {"pdAxisChargeOffset", "setChargeOffset"},
              {"pdAxisVoltageScale", "setPDVoltageScale"}, {"pdAxisVoltageOffset", "setPDVoltageOffset"}}}}},
        {own(session()->dcDiagram()), rig.root->dcDiagramConfig(), {
            {{"timeAxisAutoScale", "setTimeAxisAutoScale"},
             {{"timebase", "setTimeBase"}, {"timeOffset", "setTimeOffset"}}},
            {{"countAxisAutoScale", "setCountAxisAutoScale"},
             {{"countScale", "setCountScale"}, {"countOffset", "setCountOffset"}}}}},
        {own(l2->pdLocalizationDiagram()), host.localization, {
            {{"autoScaleTimeAxis", "setXAutoScale"}, {{"timebase", "setXScale"}, {"timeOffset", "setXOffset"}}},
            {{"autoScaleChargeRatioAxis", "setYAutoScale"},
             {{"chargeRatioScale", "setYScale"}, {"chargeRatioOffset", "setYOffset"}}}}},
    };
    // clang-format on

    for (const Diagram &diagram : diagrams) {
        SCOPED_TRACE(diagram.wrapper->metaObject()->className());
        writeAll(diagram, nullptr);
        // An axis can own more than one pair: pdAxisAutoScale holds back the charge scale and
        // offset as well as the voltage ones.
        for (const Axis &axis : diagram.axes) {
            if (!axis.autoScale.property)
                continue;
            checkSettings(diagram.wrapper, diagram.host, {axis.autoScale.to(true)});
            writeAll(diagram, &axis);
            // Switched off before the next axis has its turn, because writeAll expects the other
            // axes to accept their values.
            checkSettings(diagram.wrapper, diagram.host, {axis.autoScale.to(false)});
        }
    }
}
