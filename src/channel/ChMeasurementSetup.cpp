/*
 * Translates between the host's AC setup controller and the indexes, name lists and numbers that
 * scripts see. Getters go through two gates: offersChoices() for sensor type, device and coupling
 * unit, and the three needs for the capacitances and the ratio, which depend on the selected
 * device. Host changes are tied to this class's getters, so those gates and the index shift of the
 * coupling unit also matter for what is announced. Without a controller the setters do nothing.
 */
#include "ChMeasurementSetup.h"

#include <binding/Teardown.h>
#include <binding/Wiring.h>
#include <qelcore/RootModel.h>

#include <climits>

using namespace qalvex::brisel::model;
using binding::noValue;
using Controller = ACMeasurementSetupController;
using Setup = qalvex::som::IAcMeasurementSetupModel;
using Self = ChMeasurementSetup;

namespace {

// Each stands at the host's number for that type.
constexpr std::array sensorTypes{"none", "coupling capacitor", "hfct", "vt", "rogowski coil"};

// The valid numbers are 0 to 4; -1 and 5 both fail. std::ssize is signed, so the comparison with
// an int does not mix signs.
bool isSensorType(int number) { return number >= 0 && number < std::ssize(sensorTypes); }

// True if the element has at least one of the given interfaces. A dynamic_cast of a null pointer
// gives null, so a null element is of no kind and callers need no check.
template <class... Kinds>
bool isOneOf(const Setup::IAcSetupElement *element)
{
    return (dynamic_cast<const Kinds *>(element) || ...);
}

// value() gives a null pointer for an index outside the list, so a device number of -1, or 3 in a
// list of three, counts as no device.
const Setup::IAcSetupElement *deviceOf(const Controller *controller)
{
    return controller ? controller->devices().value(controller->device()) : nullptr;
}

} // namespace

ChMeasurementSetup::ChMeasurementSetup(RootModel *root, qalvex::som::ChannelGroupNode *node, QObject *parent)
    : QObject(parent)
    , m_controller(root && node ? root->standardModel().acMeasurementSetupController(node) : nullptr)
{
    connect(this, &Self::validChanged, this, &Self::announceAll);
    if (!m_controller)
        return;

    // Each host signal is paired with a getter of this class because the two can differ: coupling
    // unit 0 at the host is index 1 here, and a sensor type outside the table is -1.
    const auto follow = [this](auto signal, auto getter, auto changed) {
        m_connections << binding::reread(m_controller, signal, this, getter, changed);
    };
    follow(&Controller::phaseOffsetRadChanged, &Self::phaseOffsetRad, &Self::phaseOffsetRadChanged);
    follow(&Controller::invertChanged, &Self::invertPolarity, &Self::invertPolarityChanged);
    follow(&Controller::sensorTypeChanged, &Self::sensorTypeIndex, &Self::sensorTypeIndexChanged);
    follow(&Controller::sensorTypeChanged, &Self::sensorTypeNames, &Self::sensorTypeNamesChanged);
    follow(&Controller::deviceChanged, &Self::deviceIndex, &Self::deviceIndexChanged);
    follow(&Controller::couplingCapacitanceChanged, &Self::couplingCapacitance, &Self::couplingCapacitanceChanged);
    follow(&Controller::hvCapacitanceChanged, &Self::hvCapacitance, &Self::hvCapacitanceChanged);
    follow(&Controller::ratioChanged, &Self::ratio, &Self::ratioChanged);
    follow(&Controller::availableDevicesChanged, &Self::availableDevices, &Self::availableDevicesChanged);
    follow(&Controller::availableCouplingUnitsChanged, &Self::availableCouplingUnits,
           &Self::availableCouplingUnitsChanged);
    follow(&Controller::couplingUnitChanged, &Self::couplingUnitIndex, &Self::couplingUnitIndexChanged);
}

// Done in the destructor body because m_connections and m_controller are destroyed before ~QObject
// disconnects anything.
ChMeasurementSetup::~ChMeasurementSetup() { binding::cutOff(this, m_connections); }

bool Self::valid() const { return !m_controller.isNull(); }
// Gates what can be chosen, not the setup itself: polarity, phase offset and the three needs are
// still read while the setup is locked.
bool Self::offersChoices() const { return valid() && !m_controller->setupLocked(); }
bool Self::invertPolarity() const { return valid() && m_controller->invert(); }
double Self::phaseOffsetRad() const { return valid() ? m_controller->phaseOffsetRad() : noValue; }
int Self::deviceIndex() const { return offersChoices() ? m_controller->device() : -1; }
// deviceOf() gives null without a controller, so a true result from any of the three needs also
// proves that m_controller is set. The getters and setters of the capacitances and the ratio rely
// on this and do not call valid() themselves.
bool Self::needsCouplingCapacitance() const { return isOneOf<Setup::ICapacitor>(deviceOf(m_controller)); }
bool Self::needsHvCapacitance() const { return isOneOf<Setup::IHFCT>(deviceOf(m_controller)); }
bool Self::needsRatio() const { return isOneOf<Setup::ICustomHFCT, Setup::ICustomVT>(deviceOf(m_controller)); }
double Self::hvCapacitance() const { return needsHvCapacitance() ? m_controller->hvCapacitance() : noValue; }
double Self::ratio() const { return needsRatio() ? m_controller->ratio() : noValue; }

double Self::couplingCapacitance() const
{
    return needsCouplingCapacitance() ? m_controller->couplingCapacitance() : noValue;
}

int Self::sensorTypeIndex() const
{
    const int number = offersChoices() ? static_cast<int>(m_controller->sensorType()) : -1;
    // A host type beyond the table reads as -1 so that the index never points past
    // sensorTypeNames(): type 4 gives 4, type 5 gives -1.
    return isSensorType(number) ? number : -1;
}

QStringList Self::sensorTypeNames() const
{
    return offersChoices() ? QStringList(sensorTypes.begin(), sensorTypes.end()) : QStringList();
}

QStringList Self::availableDevices() const
{
    if (!offersChoices())
        return {};
    const auto devices = m_controller->devices();
    // The size test comes first because first() must not be called on an empty list. A lone custom
    // VT gives an empty list of names, yet needsRatio() still sees that device, as it asks the
    // controller directly.
    if (devices.size() == 1 && isOneOf<Setup::ICustomVT>(devices.first()))
        return {};

    QStringList names;
    for (const auto *device : devices) {
        const auto *named = dynamic_cast<const Setup::INamedAcSetupElement *>(device);
        // Each device adds exactly one name, which keeps the positions equal to the host's device
        // numbers. The fallback text is translated, so do not compare against it.
        names << (named ? named->name() : tr("Custom"));
    }
    return names;
}

// The host counts its coupling units from 0 and has -1 for none.
int Self::couplingUnitIndex() const
{
    // Host unit -1 becomes 0 and unit 2 becomes 3. The cap keeps the addition from overflowing:
    // INT_MAX is first lowered by one and comes out as INT_MAX again.
    return offersChoices() ? std::min(m_controller->couplingUnit(), INT_MAX - 1) + 1 : 0;
}

QStringList Self::availableCouplingUnits() const
{
    // Also used when there is no controller. couplingUnitIndex() is 0 in the same cases and so
    // points at the first name.
    if (!offersChoices())
        return {"none", "internal"};

    // This entry takes position 0, where couplingUnitIndex() puts the host's -1.
    QStringList names{"none/direct"};
    for (const auto *unit : m_controller->couplingUnits()) {
        // The name is tried first, so an internal unit that has a name of its own is listed under
        // that name.
        if (const auto *named = dynamic_cast<const Setup::INamedAcSetupElement *>(unit))
            names << named->name();
        else if (isOneOf<Setup::IInternalQuadripole>(unit))
            names << "internal";
    }
    return names;
}

void Self::setInvertPolarity(bool invertPolarity)
{
    if (valid())
        m_controller->setInvert(invertPolarity);
}

void Self::setPhaseOffsetRad(double phaseOffsetRad)
{
    if (valid())
        m_controller->setPhaseOffsetRad(phaseOffsetRad);
}

void Self::setSensorTypeIndex(int sensorTypeIndex)
{
    if (!valid())
        return;
    const auto type = static_cast<config::SensorType>(sensorTypeIndex);
    // An index outside the table does not end the call: 7 sends the controller the type it already
    // has.
    m_controller->setSensorType(isSensorType(sensorTypeIndex) ? type : m_controller->sensorType());
}

void Self::setDeviceIndex(int deviceIndex)
{
    // Passed on unshifted, since device numbers here are the host's own, unlike those of the
    // coupling unit.
    if (valid())
        m_controller->setDevice(deviceIndex);
}

void Self::setCouplingUnitIndex(int couplingUnitIndex)
{
    // Undoes the shift of couplingUnitIndex(): 0 becomes -1 and 3 becomes 2. The lower bound keeps
    // INT_MIN from overflowing when one is subtracted.
    if (valid())
        m_controller->setCouplingUnit(std::max(couplingUnitIndex, INT_MIN + 1) - 1);
}

void Self::setCouplingCapacitance(double couplingCapacitance)
{
    // The device selected at the time of the call decides, so a value written before its device is
    // selected is dropped and not kept for later.
    if (needsCouplingCapacitance())
        m_controller->setCouplingCapacitance(couplingCapacitance);
}

void Self::setHvCapacitance(double hvCapacitance)
{
    if (needsHvCapacitance())
        m_controller->setHvCapacitance(hvCapacitance);
}

void Self::setRatio(double ratio)
{
    if (needsRatio())
        m_controller->setRatio(ratio);
}

void Self::announceAll()
{
    binding::inTurn(this)
        .tell(&Self::invertPolarityChanged, &Self::invertPolarity)
        .tell(&Self::phaseOffsetRadChanged, &Self::phaseOffsetRad)
        .tell(&Self::sensorTypeIndexChanged, &Self::sensorTypeIndex)
        .tell(&Self::sensorTypeNamesChanged, &Self::sensorTypeNames)
        .tell(&Self::deviceIndexChanged, &Self::deviceIndex)
        .tell(&Self::availableDevicesChanged, &Self::availableDevices)
        .tell(&Self::needsCouplingCapacitanceChanged, &Self::needsCouplingCapacitance)
        .tell(&Self::needsHvCapacitanceChanged, &Self::needsHvCapacitance)
        .tell(&Self::needsRatioChanged, &Self::needsRatio)
        .tell(&Self::couplingCapacitanceChanged, &Self::couplingCapacitance)
        .tell(&Self::hvCapacitanceChanged, &Self::hvCapacitance)
        .tell(&Self::ratioChanged, &Self::ratio)
        .tell(&Self::couplingUnitIndexChanged, &Self::couplingUnitIndex)
        .tell(&Self::availableCouplingUnitsChanged, &Self::availableCouplingUnits);
}

#include "moc_ChMeasurementSetup.cpp"
