#include "GateUpdater.h"

#include "moc_GateUpdater.cpp"
