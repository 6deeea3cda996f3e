/*
 * Connects the AUX port of the unit behind a channel to Qt signals and passes commands on to it.
 * The constructor looks up the unit from the channel's node and wires the port's signals, turning
 * raw commands and serial numbers into byte arrays and text on the way. The getters and
 * `sendCommand` check `valid()` first, so after the loss of the model or the port they give
 * neutral values or do nothing.
 */
#include "ChAuxOptions.h"

#include <binding/Logger.h>
#include <binding/Teardown.h>
#include <qelcore/RootModel.h>
#include <topokit/Queries.h>

using namespace qalvex::som;
using qalvex::devices::SerialNumber;
using qalvex::devices::kelvo::KelvoCommand;
using Self = ChAuxOptions;

namespace {

// The data takes up bytes 6 to 9 of the command.
constexpr int dataOffset = 6;
constexpr int dataSize = 4;

QByteArray dataOf(const KelvoCommand &command)
{
    // The offset is tied to this exact layout. A change in the size of the struct stops the build
    // here instead of shifting the bytes unnoticed. The returned array is a copy and may outlive
    // the command.
    static_assert(sizeof command == 12);
    return {reinterpret_cast<const char *>(&command) + dataOffset, dataSize};
}

} // namespace

ChAuxOptions::ChAuxOptions(const SOM *som, qalvex::brisel::model::RootModel *root, ChannelGroupNode *node,
                           QObject *parent)
    : QObject(parent)
    , m_standard(root ? &root->standardModel() : nullptr)
{
    const auto unit = som && node ? LookupServices(*som).auNodeForCGNode(node) : nullptr;
    // Without a unit `m_channel` stays null, so the object remains invalid for good.
    if (!unit)
        return;

    m_channel = unit->auxChannel();
    // Validity rests on both objects, so the loss of either has to be announced.
    m_connections.onLossOf({m_standard, m_channel}, this, &Self::onValidChanged);
    if (!m_channel)
        return;
    m_connections << connect(m_channel, &IAuxChannel::deviceConnectedChanged, this, &Self::deviceConnectedChanged)
                  << connect(m_channel, &IAuxChannel::receivedDataChanged, this,
                             [this](const KelvoCommand &command) { emit dataChanged(dataOf(command)); })
                  << connect(m_channel, &IAuxChannel::serialNumberChanged, this,
                             [this](const SerialNumber &number) { emit serialNumberChanged(number.text()); });
}

ChAuxOptions::~ChAuxOptions() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_standard && m_channel; }
bool Self::deviceConnected() const { return valid() && m_channel->deviceConnected(); }
QString Self::serialNumber() const { return valid() ? m_channel->serialNumber().text() : QString(); }

void Self::sendCommand(uchar cmd, const QByteArray &data)
{
    if (!valid())
        return;
    if (data.size() != dataSize) {
        qalvex::brisel::interfaces::logger()->warn(
            "wrong number of bytes for AUX command provided! {} bytes provided but 4 bytes expected.", data.size());
    }
    m_channel->sendCommand(cmd, data);
}

void Self::onValidChanged()
{
    // The values are read through the getters, which give false and an empty string once `valid()`
    // fails.
    binding::inTurn(this)
        .tell(&Self::validChanged, &Self::valid)
        .tell(&Self::deviceConnectedChanged, &Self::deviceConnected)
        .tell(&Self::serialNumberChanged, &Self::serialNumber);
}

#include "moc_ChAuxOptions.cpp"
