#pragma once

#include <ScriptBridgeExport.h>

#include <spdlog/logger.h>

#include <memory>

namespace qalvex::brisel::interfaces {

/// The logger named "automation".
SCRIPTBRIDGE_EXPORT const std::shared_ptr<spdlog::logger> &logger();

} // namespace qalvex::brisel::interfaces
