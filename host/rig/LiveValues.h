#pragma once

#include <rig/Rig.h>

#include <QTimer>

namespace standin {

/// Refreshes the live values of an intact rig about every 20 ms: made-up figures that waver by half a percent, times
/// the calibration factor.
class LiveValues
{
public:
    explicit LiveValues(const Rig &rig);

private:
    void refresh();

    const Rig &m_rig;
    QTimer m_timer;
    int m_tick = 0;
};

} // namespace standin
