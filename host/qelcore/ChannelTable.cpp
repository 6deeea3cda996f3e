/*
 * Builds the models of one channel group, wires them to each other and to the group's inputs, and
 * enters them in the shared lookup table. The constructor creates the parts before it relays any
 * signal, since the relays take the finished objects. ChannelLookup then files the same
 * ChannelParts under several keys, so that a node, an input or an address leads to one set of
 * models.
 */
#include "ChannelTable.h"

#include <qelcore/Diagrams.h>
#include <qelcore/Exports.h>

namespace standin {

using namespace model;

namespace {

// The comma fold creates the children from left to right. Each type is deduced from its pointer
// and must have a constructor that takes just the parent.
template <class... Parts>
void makeChildren(QObject *parent, QPointer<Parts> &...parts)
{
    ((parts = new Parts(parent)), ...);
}

template <class Hash>
void eraseValue(Hash &hash, const ChannelParts *parts)
{
    // erase already returns the next entry, so the iterator advances only when nothing was
    // removed.
    for (auto entry = hash.begin(); entry != hash.end();)
        entry = *entry == parts ? hash.erase(entry) : std::next(entry);
}

} // namespace

ChannelParts::ChannelParts(som::ChannelGroupNode *group, QObject *parent)
    : QObject(parent)
    , node(group)
{
    makeChildren(this, pdValues, filter, misc, overview, properties, iecValidator, ieeeValidator, gating, sink,
                 acValues, acSetup, rivValues, rivCalibration, scopeTrigger, pdExporter, lombe, localization,
                 chargeDiagram, prpdDiagram, lombeDiagram, scopeDiagram, fftDiagram, qvDiagram, trendDiagram, hqDiagram,
                 dcDiagram);
    // These two cannot go through makeChildren: one needs its signal relayed, the other also takes
    // the group.
    acCalibration = makeAcCalibration();
    dcMeasurement = new DCMeasurement(group, this);
    pdExporter->baseFilenameBecomes("pd");

    const auto pdNode = group->pdEventChannelNode();
    relay(rivCalibration, &CalibrationController::factorApplied, pdNode->rivChannel().data(),
          &som::IRIVChannel::calibrationFactorBecomes);
    relay(filter, &PDFilterModel::bandwidthChanged, pdNode->pdEventChannel().data(),
          &som::IPDEventChannel::bandwidthBecomes);
    relay(filter, &PDFilterModel::mVPdEnabledChanged, chargeDiagram.data(), [](auto *diagram, bool millivolts) {
        diagram->pdMeasurementModeBecomes(millivolts ? PDMeasurementMode::PDVoltage : PDMeasurementMode::Charge);
    });
}

ACCalibrationController *ChannelParts::makeAcCalibration()
{
    auto *controller = new ACCalibrationController(this);
    relay(controller, &CalibrationController::factorApplied, this, [](const ChannelParts *parts, double factor) {
        // The tableau is read when the signal arrives, so a replacement gets the factor and a
        // destroyed one is skipped.
        if (parts->acValues)
            parts->acValues->calibrationFactorBecomes(factor);
    });
    return controller;
}

void ChannelLookup::add(ChannelParts *parts)
{
    const auto pdNode = parts->node->pdEventChannelNode();
    for (const QObject *key :
         QList<const QObject *>{parts->node, parts->node->acChannel(), pdNode, pdNode->rivChannel()})
        m_table->byObject.insert(key, parts);
    m_table->byAddress.insert(parts->node->address(), parts);
}

void ChannelLookup::remove(const ChannelParts *parts)
{
    // Matching is by value, so the keys need not be worked out again. Call this before destroying
    // the parts, because the table's pointers turn null then and no longer match.
    eraseValue(m_table->byObject, parts);
    eraseValue(m_table->byAddress, parts);
}

} // namespace standin
