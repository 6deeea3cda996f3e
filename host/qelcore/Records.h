#pragma once

#include <binding/data/Data.h>
#include <qelcore/Config.h>

#include <QList>
#include <QString>

#include <boost/variant.hpp>

namespace qalvex::data {

/// A handle to the writable node of one of the host's records.
template <class Record>
class Data : public Store<Record>
{
public:
    using Store<Record>::Store;
};

} // namespace qalvex::data

namespace qalvex::brisel::model::config {

struct CsvExportData
{
    QString baseFileName = "dc";
    QString targetFolder = "exports";
    ColumnSeparator columnSeparator = ColumnSeparator::SemiColon;
    DecimalSeparator decimalSeparator = DecimalSeparator::Period;
    TimeFormat timeFormat = TimeFormat::Default;
    bool operator==(const CsvExportData &) const = default;
};

struct DcData
{
    CsvExportData csvExport;
    bool operator==(const DcData &) const = default;
};

struct ConfigurationData
{
    DcData dc;
    bool operator==(const ConfigurationData &) const = default;
};

} // namespace qalvex::brisel::model::config

namespace qalvex::brisel::model::profile {

struct Free
{
    bool operator==(const Free &) const = default;
};

template <class T>
struct Fixed
{
    T value;
    bool operator==(const Fixed &) const = default;
};

template <class T>
struct Range
{
    T lower;
    T upper;
    bool operator==(const Range &) const = default;
};

/// An immutable list. Copies share their elements.
template <class T>
class Elements
{
public:
    Elements() = default;
    Elements(std::initializer_list<T> values)
        : m_values(values)
    {}

    auto begin() const { return m_values.cbegin(); }
    auto end() const { return m_values.cend(); }

    bool operator==(const Elements &) const = default;

private:
    QList<T> m_values;
};

template <class T>
struct ControlData
{
    boost::variant<Free, Fixed<T>, Range<T>, Elements<T>> constraint;
    bool operator==(const ControlData &) const = default;
};

struct CsvExportProfileData
{
    ControlData<QString> baseFileName;
    ControlData<QString> targetFolder;
    ControlData<config::ColumnSeparator> columnSeparator;
    ControlData<config::DecimalSeparator> decimalSeparator;
    ControlData<config::TimeFormat> timeFormat;
    bool operator==(const CsvExportProfileData &) const = default;
};

struct DcTabProfileData
{
    CsvExportProfileData csvExport;
    bool operator==(const DcTabProfileData &) const = default;
};

struct ConfigurationData
{
    DcTabProfileData dcTab;
    bool operator==(const ConfigurationData &) const = default;
};

struct ProfileData
{
    ConfigurationData configuration;
    bool operator==(const ProfileData &) const = default;
};

/// The limits that the active user profile sets. To begin with there are none.
class Profile
{
public:
    qalvex::data::Data<ProfileData> data() const { return m_data; }

private:
    qalvex::data::Data<ProfileData> m_data{ProfileData()};
};

} // namespace qalvex::brisel::model::profile
