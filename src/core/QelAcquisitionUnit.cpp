#include "QelAcquisitionUnit.h"

#include <binding/Logger.h>
#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <qelcore/RootModel.h>

#include <QEventLoop>
#include <QTimer>

using namespace qalvex::som;
using qalvex::devices::KnownDeviceTypes;
using qalvex::devices::SerialNumber;
using Self = QelAcquisitionUnit;

QelAcquisitionUnit::QelAcquisitionUnit(QObject *parent)
    : QObject(parent)
{}

QelAcquisitionUnit::~QelAcquisitionUnit() { binding::cutOff(this, m_connections, m_makers); }

void Self::makeConnections(const SOM *som, qalvex::brisel::model::RootModel *root, AcquisitionUnitNode *node)
{
    m_connections.drop();
    if (som)
        m_som = som;
    if (root)
        m_root = root;
    m_node = node;
    if (node)
        m_address = binding::deviceAddressOf(node);

    if (valid()) {
        // A unit never comes back by itself, so its first loss is its last word.
        m_connections.onLossOf({m_som, m_root, m_node}, this, [this] {
            m_connections.drop();
            emit validChanged(false);
        });
    }
    if (valid() && m_root->auGuard()) {
        m_connections << connect(m_root->auGuard(), &IAcquisitionUnitGuard::channelGroupEntriesChanged, this,
                                 [this, last = channelTypes()]() mutable {
                                     if (binding::remember(last, channelTypes()))
                                         emit channelTypesChanged();
                                 });
    }
    emit validChanged(valid());
}

QPointer<AcquisitionUnitNode> Self::auNode() const { return m_node; }
bool Self::valid() const { return m_som && m_root && m_node; }
QString Self::serialNumber() const { return _serialNumber().text(); }

QVariantList Self::topology() const
{
    const auto place = valid() ? binding::busPositionOf(*m_som, m_node) : std::nullopt;
    return place ? QVariantList{place->bus, place->position} : QVariantList();
}

int Self::numChannels() const
{
    const SerialNumber number = _serialNumber();
    if (number == SerialNumber::INVALID_SERIAL_NUMBER())
        return 0;
    const auto type = number.deviceType();
    if (type == KnownDeviceTypes::talvik())
        return 2;
    if (type == KnownDeviceTypes::zorin() || type == KnownDeviceTypes::zorinB() || type == KnownDeviceTypes::zorinC())
        return 1;
    return 0;
}

QVariantList Self::channelTypes() const
{
    if (!valid() || !m_root->auGuard())
        return {};
    const auto entries = m_root->auGuard()->entries();
    auto addresses = entries.keys();
    std::sort(addresses.begin(), addresses.end());

    QVariantList types;
    for (const SOMAddress &address : qAsConst(addresses)) {
        if (m_address.includes(address))
            types << entries[address].type;
    }
    return types;
}

bool Self::setChannelType(int channelIndex, QelChannelType channelType)
{
    const bool requested = requestChannelType(channelIndex, channelType);

    // This object may be deleted meanwhile, so nothing below touches it.
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    return requested;
}

SerialNumber Self::_serialNumber() const
{
    const auto number = valid() ? binding::serialNumberOf(*m_som, m_node) : std::nullopt;
    return number.value_or(SerialNumber::INVALID_SERIAL_NUMBER());
}

SOMAddress Self::makeAddress(int channelIndex) const
{
    const int count = numChannels();
    if (!binding::inRange(channelIndex, 1, count))
        return {};
    return count == 1 ? m_address : SOMAddress(m_address, {QString::number(channelIndex)});
}

bool Self::requestChannelType(int channelIndex, QelChannelType channelType)
{
    const auto guard = valid() ? m_root->auGuard() : nullptr;
    if (!guard)
        return false;

    // An address without an entry gets the default one, which permits nothing.
    const SOMAddress address = makeAddress(channelIndex);
    const auto entry = guard->entries().value(address);
    if (!entry.firstPermission || !entry.secondPermission
        || std::find(entry.allowedTypes.begin(), entry.allowedTypes.end(), channelType) == entry.allowedTypes.end())
        return false;

    switch (channelType) {
    case QelChannelType_Disabled:
        guard->disable(address);
        return true;
    case QelChannelType_Measurement:
    case QelChannelType_Gating:
        guard->setType(address, channelType);
        return true;
    }
    qalvex::brisel::interfaces::logger()->error("passed channel type unknown to setter of channel {}",
                                                address.toQStringList().join('.').toStdString());
    return false;
}

#include "moc_QelAcquisitionUnit.cpp"
