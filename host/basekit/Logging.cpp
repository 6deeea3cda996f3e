#include "Logging.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

std::shared_ptr<spdlog::logger> qalvex::logging::getLogger(const QString &name)
{
    const std::string key = name.toStdString();
    // Looked up first because spdlog throws when a name is registered twice.
    const auto known = spdlog::get(key);
    return known ? known : spdlog::stderr_logger_mt(key);
}
