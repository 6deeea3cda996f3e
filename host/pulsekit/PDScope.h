/*
 * Announces scope curves with their time through a signal.
 */
#pragma once

#include <basekit/HostObject.h>
#include <basekit/Time.h>

#include <vector>

namespace qalvex::backend {

struct PlotCurve
{
    std::vector<double> samples;
    double startOffset = 0.0;
    double resolution = 0.0;
};

struct PlotSnapshot
{
    std::vector<PlotCurve> curves;
};

struct Plottable
{
    // Copies all samples, so later changes to the curves do not reach the snapshot.
    PlotSnapshot snapshot() const { return {curves}; }

    std::vector<PlotCurve> curves;
};

} // namespace qalvex::backend

namespace qalvex::algo::pd {

class PDScope : public standin::HostObject
{
    Q_OBJECT
public:
    using HostObject::HostObject;

signals:
    // In a direct connection the reference holds only during the call; keep a snapshot() instead.
    void plottableChanged(const backend::Plottable &plottable, const utilities::Timestamp &time);
};

} // namespace qalvex::algo::pd
