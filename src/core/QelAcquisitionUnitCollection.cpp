#include "QelAcquisitionUnitCollection.h"

#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <core/Collections.h>
#include <core/QelAcquisitionUnit.h>
#include <qelcore/RootModel.h>
#include <topokit/Queries.h>

using namespace qalvex::som;
using Node = QPointer<AcquisitionUnitNode>;
using Self = QelAcquisitionUnitCollection;

QelAcquisitionUnitCollection::QelAcquisitionUnitCollection(const SOM *som, qalvex::brisel::model::RootModel *root,
                                                           QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_som(som)
{
    binding::announceListOf(this, &Self::acquisitionUnitsChanged, m_debounce);
    m_connections << binding::announceLossOf(this, som, root);
    if (som) {
        for (const auto signal : {&SOM::auNodeAdded, &SOM::auNodeRemoved})
            m_connections << connect(som, signal, this, [this] { m_debounce.start(); });
    }
    emit validChanged(valid());
}

QelAcquisitionUnitCollection::~QelAcquisitionUnitCollection() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_som && m_root; }

QVariantList Self::acquisitionUnits() const
{
    if (!valid())
        return {};
    auto nodes = m_som->auNodes();
    const utilities::BusTopologyDeviceQuery query(*m_som);
    std::sort(nodes.begin(), nodes.end(), [&query](const Node &a, const Node &b) {
        return query.busPositionLessThan(binding::deviceAddressOf(a), binding::deviceAddressOf(b));
    });
    return binding::toVariantList(nodes, std::bind_front(&Self::makeNewAu, this));
}

QelAcquisitionUnit *Self::acquisitionUnitByTopology(int bus, int position)
{
    return makeNewAu(binding::unitsAt(m_som, {bus, position}).value(0));
}

QelAcquisitionUnit *Self::acquisitionUnitBySerialNumber(const QString &serialNumber)
{
    return makeNewAu(binding::unitsWithSerialNumber(m_som, serialNumber).value(0));
}

QelAcquisitionUnit *Self::makeNewAu(const Node &node) const
{
    auto *unit = new QelAcquisitionUnit(nullptr);
    if (valid() && node) {
        unit->makeConnections(m_som, m_root, node);
        unit->keepAcrossBindings(connect(m_som, &SOM::auNodeRemoved, unit, [unit](const Node &removed) {
            if (removed == unit->auNode())
                unit->makeConnections(nullptr, nullptr, nullptr);
        }));
    }
    return unit;
}

#include "moc_QelAcquisitionUnitCollection.cpp"
