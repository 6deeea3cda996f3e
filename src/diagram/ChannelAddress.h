#pragma once

#include <core/QelChannel.h>
#include <topokit/Nodes.h>

#include <optional>

namespace binding {

/// Of a channel that a client has passed in. None if it is null, is not valid or has just lost its group.
inline std::optional<qalvex::som::SOMAddress> addressOf(const QelChannel *channel)
{
    if (!channel || !channel->valid() || !channel->cgNode())
        return std::nullopt;
    return channel->cgNode()->address();
}

} // namespace binding
