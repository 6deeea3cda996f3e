#pragma once

#include <binding/Wiring.h>

/// What the scope's diagram and its spectrum share: axes of the same names, announced in the same order.
namespace binding::scope {

template <class Wrapper>
void announceAxes(Wrapper *wrapper)
{
    inTurn(wrapper)
        .tell(&Wrapper::autoscaleVerticalAxisChanged, &Wrapper::autoscaleVerticalAxis)
        .tell(&Wrapper::verticalScaleChanged, &Wrapper::verticalScale)
        .tell(&Wrapper::verticalOffsetChanged, &Wrapper::verticalOffset)
        .tell(&Wrapper::horizontalScaleChanged, &Wrapper::horizontalScale)
        .tell(&Wrapper::horizontalOffsetChanged, &Wrapper::horizontalOffset);
}

} // namespace binding::scope
