#include "ChTestGeneratorOptions.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

#include <algorithm>

using namespace qalvex::brisel::model;
using config::PulseTestGenFreq;
using Self = ChTestGeneratorOptions;
using Frequency = Self::TestGeneratorFrequency;

namespace {

constexpr std::pair<Frequency, PulseTestGenFreq> frequencies[] = {
    {Frequency::TestGeneratorFrequency_2_5_kHz, PulseTestGenFreq::At2500Hz},
    {Frequency::TestGeneratorFrequency_25_kHz, PulseTestGenFreq::At25kHz},
};

} // namespace

ChTestGeneratorOptions::ChTestGeneratorOptions(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_misc(root && node ? root->miscModel().perChannelModel(node->address()) : nullptr)
    , m_standard(root ? &root->standardModel() : nullptr)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    if (m_misc) {
        m_connections << connect(m_misc, &MiscChannelModel::testGeneratorEnabledChanged, this, &Self::enabledChanged)
                      << binding::reread(m_misc, &MiscChannelModel::testGeneratorFrequencyChanged, this,
                                         &Self::frequency, &Self::frequencyChanged);
    }
}

ChTestGeneratorOptions::~ChTestGeneratorOptions() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return !m_misc.isNull(); }
bool Self::enabled() const { return valid() && m_misc->testGeneratorEnabled(); }

Frequency Self::frequency() const
{
    for (const auto &[ours, hosts] : frequencies) {
        if (valid() && m_misc->testGeneratorFrequency() == hosts)
            return ours;
    }
    return Frequency::TestGeneratorFrequency_Unknown;
}

void Self::setEnabled(bool enabled)
{
    if (valid() && m_standard && !m_standard->inReplayMode())
        m_misc->setTestGeneratorEnabled(enabled);
}

void Self::setFrequency(TestGeneratorFrequency frequency)
{
    // The host's answer may reach a client that deletes this object, so nothing comes after the one call.
    const auto match = std::find_if(std::begin(frequencies), std::end(frequencies),
                                    [frequency](const auto &entry) { return entry.first == frequency; });
    if (valid() && match != std::end(frequencies))
        m_misc->setTestGeneratorFrequency(match->second);
}

void Self::announceAll()
{
    binding::inTurn(this).tell(&Self::frequencyChanged, &Self::frequency).tell(&Self::enabledChanged, &Self::enabled);
}

#include "moc_ChTestGeneratorOptions.cpp"
