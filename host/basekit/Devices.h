/*
 * Names the kinds of device and pairs a kind with a text to form a serial number that is compared
 * by value. A serial number made without arguments doubles as the invalid one.
 */
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace qalvex::devices {

enum class DeviceType { Other, Talvik, Zorin, ZorinB, ZorinC };

struct KnownDeviceTypes
{
    static DeviceType talvik() { return DeviceType::Talvik; }
    static DeviceType zorin() { return DeviceType::Zorin; }
    static DeviceType zorinB() { return DeviceType::ZorinB; }
    static DeviceType zorinC() { return DeviceType::ZorinC; }
};

class SerialNumber
{
public:
    SerialNumber() = default;
    SerialNumber(DeviceType type, QString text)
        : m_type(type)
        , m_text(std::move(text))
    {}

    // Equals any default-constructed serial number, since both keep the member initialisers, Other
    // and "INVALID".
    static SerialNumber INVALID_SERIAL_NUMBER() { return {}; }

    DeviceType deviceType() const { return m_type; }
    QString text() const { return m_text; }

    // Type and text must both match: {Zorin, "ZO"} differs from {ZorinB, "ZO"}.
    bool operator==(const SerialNumber &) const = default;

private:
    DeviceType m_type = DeviceType::Other;
    QString m_text = "INVALID";
};

namespace kelvo {

/// One command as it travels over the AUX port.
struct KelvoCommand
{
    std::array<std::uint8_t, 12> bytes{};
};

} // namespace kelvo

} // namespace qalvex::devices
