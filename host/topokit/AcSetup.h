#pragma once

#include <QString>

namespace qalvex::som {

/// The kinds of element in an AC measurement setup. One element may be of several kinds.
struct IAcMeasurementSetupModel
{
    struct IAcSetupElement
    {
        virtual ~IAcSetupElement() = default;
    };

    struct INamedAcSetupElement : virtual IAcSetupElement
    {
        virtual QString name() const = 0;
    };

    struct IInternalQuadripole : virtual IAcSetupElement
    {};
    struct ICapacitor : virtual IAcSetupElement
    {};
    struct IHFCT : virtual IAcSetupElement
    {};
    struct ICustomHFCT : virtual IAcSetupElement
    {};
    struct ICustomVT : virtual IAcSetupElement
    {};
};

} // namespace qalvex::som

namespace standin {

/// An element with a name that is also of the given kinds.
template <class... Kinds>
class NamedSetupElement : public qalvex::som::IAcMeasurementSetupModel::INamedAcSetupElement, public Kinds...
{
public:
    explicit NamedSetupElement(QString name)
        : m_name(std::move(name))
    {}

    QString name() const override { return m_name; }

private:
    QString m_name;
};

} // namespace standin
