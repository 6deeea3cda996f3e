/*
 * Keeps the trigger area selections and the settings and results of PD localization. AreaSelection
 * holds an optional area, and the two trigger models build on it, one of them adding a trigger
 * channel and a pulse option. PDLocalizationController keeps its own state and does not refer to
 * either model.
 */
#pragma once

#include <pulsekit/Gating.h>

#include <boost/optional.hpp>

namespace standin {

/// An area of the phase-resolved diagram, or none, with x in fractions of a period.
class AreaSelection : public HostObject
{
    Q_OBJECT
public:
    using Area = qalvex::algo::pd::LogicalXYValuesSelection;

    using HostObject::HostObject;
    // boost::none means that no area is selected, which differs from an area of zero size. The
    // setter takes a plain Area, so only resetSelection brings back none.
    HOST_BARE_READING(boost::optional<Area>, selection, boost::none)
    HOST_SETTER(Area, selection, setSelection)

    void resetSelection()
    {
        if (accept("resetSelection"))
            selectionBecomes(boost::none);
    }
};

} // namespace standin

namespace qalvex::brisel::model {

class PDScopeTriggerSelectionModel : public standin::AreaSelection
{
    Q_OBJECT
public:
    using AreaSelection::AreaSelection;
};

class PDLocTriggerSelectionModel : public standin::AreaSelection
{
    Q_OBJECT
public:
    using AreaSelection::AreaSelection;
    // The index starts at -1, in keeping with the empty channel list, so check it before using it
    // on the list.
    HOST_BARE_READING(QStringList, localizationTriggerChannels, QStringList())
    HOST_BARE_VALUE(int, triggerChannelIdx, setTriggerChannelIdx, -1)
    HOST_VALUE(bool, selectTriggerPulses, setSelectTriggerPulses, false)

    std::pair<boost::optional<Area>, bool> selection() const
    {
        // This hides the inherited selection, so the base must be named; an unqualified call would
        // recurse. Through an AreaSelection pointer, callers get the area alone.
        return {AreaSelection::selection(), selectTriggerPulses()};
    }
};

class PDLocalizationController : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;
    // The results are readings that start at zero, while the axes and options can be set. Length
    // and speed are declared as readings because their setters take a second argument.
    HOST_VALUE(bool, localizing, setLocalizing, false)
    HOST_BARE_READING(double, rPointTime, 0.0)
    HOST_BARE_READING(double, rPointTimeUncertainty, 0.0)
    HOST_BARE_READING(double, rPointDistance, 0.0)
    HOST_BARE_READING(double, rPointDistanceUncertainty, 0.0)
    HOST_READING(double, maxSignalPropTime, 0.0)
    HOST_VALUE(double, correlationDepth, setCorrelationDepth, 10e-6)
    HOST_READING(double, cableLength, 500.0)
    HOST_READING(double, propagationSpeed, 160e6)
    HOST_VALUE(bool, ditheringEnabled, setDitheringEnabled, false)
    HOST_READING(bool, cableLenCalibrationEnabled, true)
    HOST_READING(bool, propSpeedCalibrationEnabled, true)
    HOST_ACTION(calibrateCableLen)
    HOST_ACTION(calibratePropSpeed)
    HOST_ACTION(clearDiagram)

    HOST_VALUE(bool, xAutoScale, setXAutoScale, false)
    HOST_VALUE(double, xScale, setXScale, 1.0)
    HOST_VALUE(double, xOffset, setXOffset, 0.0)
    HOST_VALUE(bool, yAutoScale, setYAutoScale, false)
    HOST_VALUE(double, yScale, setYScale, 1.0)
    HOST_VALUE(double, yOffset, setYOffset, 0.0)

    void setCableLength(double length, bool byUser)
    {
        // byUser is passed to accept only; the stored length is the same either way.
        if (accept("setCableLength", length, byUser))
            cableLengthBecomes(length);
    }

    void setPropagationSpeed(double speed, bool byUser)
    {
        if (accept("setPropagationSpeed", speed, byUser))
            propagationSpeedBecomes(speed);
    }
};

} // namespace qalvex::brisel::model
