#pragma once

#include <binding/Wiring.h>

#include <QTimer>

namespace binding {

/// Makes the collection emit its list signal whenever its validity is announced, and 100 ms after the timer was last
/// started, so that a burst of topology changes is announced once.
template <class Collection>
void announceListOf(Collection *collection, void (Collection::*listChanged)(), QTimer &debounce)
{
    debounce.setSingleShot(true);
    debounce.setInterval(100);
    QObject::connect(&debounce, &QTimer::timeout, collection, listChanged);
    QObject::connect(collection, &Collection::validChanged, collection, listChanged);
}

} // namespace binding
