#include "Logger.h"

#include <basekit/Logging.h>

const std::shared_ptr<spdlog::logger> &qalvex::brisel::interfaces::logger()
{
    static const auto instance = logging::getLogger("automation");
    return instance;
}
