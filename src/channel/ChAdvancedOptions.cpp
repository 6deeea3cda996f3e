/*
 * Presents the gains, levels, trigger output and low-pass filter of one channel to clients, over
 * its AC input, its PD input and its `MiscChannelModel`. The constructor looks these three up
 * once, and the wrapper is valid only while all of them live. Getters read the host on each call
 * and otherwise give NaN, false, an empty list or the unknown mode; setters then do nothing. Host
 * signals are passed on as they come, except for the two levels, which share a throttler. The
 * wrapper also listens to its own `validChanged` and announces the values of both inputs in
 * response.
 */
#include "ChAdvancedOptions.h"

#include <binding/Teardown.h>
#include <binding/Topology.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

using binding::inRange;
using binding::noValue;
using binding::reread;
using binding::toVariantList;
using AcInput = qalvex::som::IACChannel;
using Misc = qalvex::brisel::model::MiscChannelModel;
using PdInput = qalvex::som::IPDEventChannel;
using Self = ChAdvancedOptions;

namespace {

/// The lowest cut-off on offer that lets the frequency through, or else the highest. NaN takes the lowest.
double cutoffFor(double frequency, const Misc &misc)
{
    std::vector<double> offered;
    for (const auto cutoff : misc.pdInputFilterCutOffAvailable())
        offered.push_back(Misc::cutOffToDouble(cutoff));
    // With nothing on offer the frequency goes back unchanged. The search below needs at least one
    // entry, because `std::prev` may not step back from the end of an empty list.
    if (offered.empty())
        return frequency;
    // `std::lower_bound` needs ascending order, which is not presumed of the host's list.
    std::sort(offered.begin(), offered.end());
    // The last entry is left out of the search, so that a search without a match ends on it. With
    // 100, 200 and 300 on offer, 150 gives 200, while 500 passes the first two and gives 300.
    return *std::lower_bound(offered.begin(), std::prev(offered.end()), frequency);
}

} // namespace

// A null node leaves at least the AC input and the model null, and a null root leaves the model
// null; the wrapper is then invalid from the start. The root and the node are not kept.
ChAdvancedOptions::ChAdvancedOptions(qalvex::brisel::model::RootModel *root, qalvex::som::ChannelGroupNode *node,
                                     QObject *parent)
    : QObject(parent)
    , m_ac(node ? node->acChannel() : nullptr)
    , m_pd(binding::pdChannelOf(node))
    , m_misc(root && node ? root->miscModel().perChannelModel(node->address()) : nullptr)
    , m_throttler([this](double) { announceLevels(); })
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    // None of the three is looked up again, so losing one of them makes the wrapper invalid for
    // good.
    m_connections << binding::announceLossOf(this, m_ac, m_pd, m_misc);
    if (m_ac) {
        // Both inputs feed the same throttler, whose call announces both levels, whichever of them
        // changed.
        m_connections << connect(m_ac, &AcInput::acLevelChanged, this, m_throttler)
                      << reread(m_ac, &AcInput::acGainChanged, this, &Self::acGain, &Self::acGainChanged)
                      << reread(m_ac, &AcInput::acAutoGainModeChanged, this, &Self::acAutoGainMode,
                                &Self::acAutoGainModeChanged)
                      << connect(m_ac, &AcInput::autoGainSettledChanged, this, &Self::acAutoGainSettledChanged)
                      << connect(m_ac, &AcInput::acGainRangesChanged, this, &Self::supportedACGainsChanged);
    }
    if (m_pd) {
        m_connections << connect(m_pd, &PdInput::pdLevelInVoltsChanged, this, m_throttler)
                      << reread(m_pd, &PdInput::pdGainChanged, this, &Self::pdGain, &Self::pdGainChanged)
                      << reread(m_pd, &PdInput::pdAutoGainModeChanged, this, &Self::pdAutoGainMode,
                                &Self::pdAutoGainModeChanged)
                      << connect(m_pd, &PdInput::autoGainSettledChanged, this, &Self::pdAutoGainSettledChanged)
                      << connect(m_pd, &PdInput::pdGainRangesChanged, this, &Self::supportedPDGainsChanged);
    }
    if (m_misc) {
        m_connections << connect(m_misc, &Misc::foTriggerOutEnabledChanged, this, &Self::triggerOutPortsEnabledChanged)
                      << reread(m_misc, &Misc::pdInputFilterEnabledChanged, this, &Self::lowpassFilterEnabled,
                                &Self::lowpassFilterEnabledChanged)
                      << reread(m_misc, &Misc::pdInputFilterCutOffChanged, this, &Self::lowpassFilterCutoff,
                                &Self::lowpassFilterCutoffChanged);
    }
    emit validChanged(valid());
}

ChAdvancedOptions::~ChAdvancedOptions() { binding::cutOff(this, m_connections); }

// Each getter and setter tests this before it dereferences a host object. An AC property therefore
// falls back as well when only the PD input or the model is gone.
bool Self::valid() const { return m_ac && m_pd && m_misc; }

double Self::acLevel() const { return valid() ? m_ac->acLevel() : noValue; }
bool Self::acAutoGainSettled() const { return valid() && m_ac->autoGainSettled(); }
QVariantList Self::supportedACGains() const { return valid() ? toVariantList(m_ac->acGainRanges()) : QVariantList(); }
// The host keeps an index into its list of gains. With gains of 1, 10 and 100, index 1 reads 10,
// and index 3, which the list lacks, reads NaN.
double Self::acGain() const { return valid() ? m_ac->acGainRanges().value(m_ac->acGainIndex(), noValue) : noValue; }

double Self::pdLevel() const { return valid() ? m_pd->pdLevelInVolts() : noValue; }
bool Self::pdAutoGainSettled() const { return valid() && m_pd->autoGainSettled(); }
QVariantList Self::supportedPDGains() const { return valid() ? toVariantList(m_pd->pdGainRanges()) : QVariantList(); }
double Self::pdGain() const { return valid() ? m_pd->pdGainRanges().value(m_pd->pdGainIndex(), noValue) : noValue; }

bool Self::triggerOutPortsEnabled() const { return valid() && m_misc->foTriggerOutEnabled(); }
bool Self::lowpassFilterEnabled() const { return valid() && m_misc->pdInputFilterEnabled(); }

Self::ACAutoGainModes Self::acAutoGainMode() const
{
    return valid() ? static_cast<ACAutoGainModes>(m_ac->acAutoGainMode()) : ACAutoGainMode_Unknown;
}

Self::PDAutoGainModes Self::pdAutoGainMode() const
{
    return valid() ? static_cast<PDAutoGainModes>(m_pd->pdAutoGainMode()) : PDAutoGainMode_Unknown;
}

QVariantList Self::supportedLowpassFilterCutoffs() const
{
    // Uses the same conversion as `lowpassFilterCutoff`, so a client can find the current cut-off
    // in this list.
    return valid() ? toVariantList(m_misc->pdInputFilterCutOffAvailable(), &Misc::cutOffToDouble) : QVariantList();
}

double Self::lowpassFilterCutoff() const
{
    return valid() ? Misc::cutOffToDouble(m_misc->pdInputFilterCutOff()) : noValue;
}

void Self::setACAutoGainMode(ACAutoGainModes value)
{
    // Tested before the cast, so that a number outside the client's enum does not reach the host.
    if (valid() && inRange(value, ACAutoGainMode_None, ACAutoGainMode_Full))
        m_ac->setAcAutoGainMode(static_cast<AcInput::ACAutoGainMode>(value));
}

void Self::setACGainIndex(int index)
{
    // The bounds are asked for on each call, because the host can change its gain ranges. An index
    // outside them is ignored.
    if (valid() && inRange(index, m_ac->minAcGainIndex(), m_ac->maxAcGainIndex()))
        m_ac->setAcGainIndex(index);
}

void Self::setPDAutoGainMode(PDAutoGainModes value)
{
    if (valid() && inRange(value, PDAutoGainMode_None, PDAutoGainMode_Full))
        m_pd->setPdAutoGainMode(static_cast<PdInput::PDAutoGainMode>(value));
}

void Self::setPDGainIndex(int index)
{
    // The index is a position in `supportedPDGains`, the same list in which `pdGain` looks the
    // gain up.
    if (valid() && inRange(index, m_pd->minPdGainIndex(), m_pd->maxPdGainIndex()))
        m_pd->setPdGainIndex(index);
}

void Self::setTriggerOutPortsEnabled(bool value)
{
    if (valid())
        m_misc->setFOTriggerOutEnabled(value);
}

void Self::setLowpassFilterEnabled(bool value)
{
    if (valid())
        m_misc->setPdInputFilterEnabled(value);
}

// Takes any frequency and settles on a cut-off that the host offers, so the value read back may
// differ from the one set: with 100 and 200 on offer, both 150 and 250 ask for 200.
void Self::setLowpassFilterCutoff(double value)
{
    // Has to come first, because the search for a cut-off dereferences `m_misc`.
    if (!valid())
        return;
    // Zero is the host's answer to a frequency that it has no cut-off for.
    if (const auto cutoff = Misc::doubleToCutOff(cutoffFor(value, *m_misc)); static_cast<int>(cutoff) != 0)
        m_misc->setPdInputFilterCutOff(cutoff);
}

// Runs when the throttler lets a level change through. The levels are read afresh here, so the
// value that came with the host's signal is not needed.
void Self::announceLevels()
{
    binding::inTurn(this).tell(&Self::acLevelChanged, &Self::acLevel).tell(&Self::pdLevelChanged, &Self::pdLevel);
}

void Self::announceAll()
{
    // The levels are announced here without the throttler, in one sequence with the rest. The two
    // signals for the supported gains carry no value, so they are given no getter and a client
    // reads the lists itself.
    binding::inTurn(this)
        .tell(&Self::acLevelChanged, &Self::acLevel)
        .tell(&Self::acGainChanged, &Self::acGain)
        .tell(&Self::acAutoGainModeChanged, &Self::acAutoGainMode)
        .tell(&Self::acAutoGainSettledChanged, &Self::acAutoGainSettled)
        .tell(&Self::supportedACGainsChanged)
        .tell(&Self::pdLevelChanged, &Self::pdLevel)
        .tell(&Self::pdGainChanged, &Self::pdGain)
        .tell(&Self::pdAutoGainModeChanged, &Self::pdAutoGainMode)
        .tell(&Self::pdAutoGainSettledChanged, &Self::pdAutoGainSettled)
        .tell(&Self::supportedPDGainsChanged);
}

#include "moc_ChAdvancedOptions.cpp"
