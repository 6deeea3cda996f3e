#pragma once

#include <memory>
#include <vector>

namespace qalvex::data::detail {

/// A node of a data graph. It holds its dependants weakly.
class DataNodeBase
{
public:
    DataNodeBase() = default;
    DataNodeBase(const DataNodeBase &) = delete;
    DataNodeBase &operator=(const DataNodeBase &) = delete;
    virtual ~DataNodeBase();

    /// Runs `update` on every dependant.
    virtual void update();
    /// Runs `signalAll` on every dependant.
    virtual void signalAll();

    void add(std::weak_ptr<DataNodeBase> dependant);

private:
    void visitDependants(void (DataNodeBase::*operation)());

    std::vector<std::weak_ptr<DataNodeBase>> m_dependants;
};

} // namespace qalvex::data::detail
