/*
 * Shows and changes the host's trigger selection for PD localisation: its channel and its area.
 * Reads build new objects from the host's current state, and writes go straight to the host, whose
 * signals then announce the change. The model pointers are guarded, and setters that call the host
 * twice or more check it again in between, since a call may run client code.
 */
#include "PDLocalizationControls.h"

#include <binding/AutomationRectangle.h>
#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <binding/Wiring.h>
#include <core/QelChannel.h>
#include <qelcore/RootModel.h>

using namespace qalvex::brisel::model;
using binding::Gate;
using Trigger = PDLocTriggerSelectionModel;
using Self = PDLocalizationControls;

PDLocalizationControls::PDLocalizationControls(const qalvex::som::SOM *som, RootModel *root, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_standard(root ? &root->standardModel() : nullptr)
    , m_som(som)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    m_connections << binding::announceLossOf(this, m_standard, m_som);
    if (trigger()) {
        m_connections << connect(trigger(), &Trigger::localizationTriggerChannelsChanged, this,
                                 &Self::availableChannelsChanged)
                      << connect(trigger(), &Trigger::triggerChannelIdxChanged, this, &Self::triggerChannelChanged)
                      << connect(trigger(), &Trigger::selectionChanged, this, &Self::areaOfInterestChanged);
    }
    emit validChanged(valid());
}

PDLocalizationControls::~PDLocalizationControls() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return m_root && trigger(); }

QVariantList Self::availableChannels() const
{
    if (!valid())
        return {};
    return binding::toVariantList(trigger()->localizationTriggerChannels(), std::bind_front(&Self::channelNamed, this));
}

QelChannel *Self::triggerChannel() const
{
    // The index is negative when nothing is chosen, which gives an unbound channel. For an index
    // past the end of the list, value() yields a default name instead of reading outside it.
    const int index = valid() ? trigger()->triggerChannelIdx() : -1;
    return index >= 0 ? channelNamed(trigger()->localizationTriggerChannels().value(index)) : new QelChannel(nullptr);
}

AutomationRectangle *Self::areaOfInterest() const
{
    if (!valid() || !trigger()->selection().first)
        return AutomationRectangle::createEmpty();

    // The rectangle's edges in the host's units. Shared, because each edit runs a copy of the handler.
    const auto area = std::make_shared<Gate>(*trigger()->selection().first);
    const Gate shown = binding::inDegrees(*area);
    auto *rectangle =
        new AutomationRectangle(shown.xFrom(), shown.xTo(), shown.yFrom(), shown.yTo(), -1, nullptr, nullptr);
    const auto edited = [area, host = trigger()](binding::Edge edge, double value) {
        // The kept area stays in host units, and the edge given in degrees is merged into it. It
        // is stored before the host is told, so that the next edit, even one made from a handler
        // of this change, starts from the new edges.
        const Gate edited = binding::withEdgeInDegrees(*area, edge, value);
        *area = edited;
        host->setSelection(edited);
    };
    rectangle->setOwner(trigger(), edited, [host = trigger()] { host->resetSelection(); });
    return rectangle;
}

void Self::setTriggerChannel(QelChannel *channel)
{
    if (!valid() || !channel)
        return;
    // The name and the list are copied first, because setting the index can run client code that
    // changes or deletes their sources.
    const QString name = channel->name();
    const QPointer host(trigger());
    const auto names = host->localizationTriggerChannels();
    for (int i = 0; host && i < names.size(); ++i) {
        if (names[i] == name && host->triggerChannelIdx() != i)
            host->setTriggerChannelIdx(i);
    }
}

void Self::setAreaOfInterest(double x, double y, double width, double height)
{
    // The host counts x in periods. With 360 degrees to a period, x 90 and width 180 give the
    // edges 0.25 and 0.75. The y values pass unchanged.
    const double from = x / binding::degreesPerPeriod;
    const double span = width / binding::degreesPerPeriod;
    const QPointer host(trigger());
    if (host)
        host->setSelectTriggerPulses(true);
    // A size that is NaN fails the comparison too and so gives the empty area.
    if (host)
        host->setSelection(span > 0 && height > 0 ? Gate(from, from + span, y, y + height) : Gate());
}

Trigger *Self::trigger() const { return m_standard ? m_standard->pdLocTriggerSelectionModel() : nullptr; }

QelChannel *Self::channelNamed(const QString &name) const
{
    return QelChannel::createBoundChannel(m_som, m_root, findChannelGroupByName(m_root, name));
}

void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::availableChannelsChanged)
        .tell(&Self::triggerChannelChanged)
        .tell(&Self::areaOfInterestChanged);
}

#include "moc_PDLocalizationControls.cpp"
