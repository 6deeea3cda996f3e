#pragma once

#include <QString>

#include <spdlog/logger.h>

#include <memory>

namespace qalvex::logging {

/// The one logger of that name. It writes to the standard error.
std::shared_ptr<spdlog::logger> getLogger(const QString &name);

} // namespace qalvex::logging
