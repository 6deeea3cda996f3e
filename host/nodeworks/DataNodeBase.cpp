#include "DataNodeBase.h"

namespace qalvex::data::detail {

namespace {

void forgetExpired(std::vector<std::weak_ptr<DataNodeBase>> &dependants)
{
    std::erase_if(dependants, [](const auto &known) { return known.expired(); });
}

} // namespace

DataNodeBase::~DataNodeBase() = default;

void DataNodeBase::update() { visitDependants(&DataNodeBase::update); }

void DataNodeBase::signalAll() { visitDependants(&DataNodeBase::signalAll); }

void DataNodeBase::add(std::weak_ptr<DataNodeBase> dependant)
{
    // Sweeping only when the list is full, and leaving it at least half empty afterwards, keeps an addition cheap
    // however many dependants stay.
    if (m_dependants.size() == m_dependants.capacity()) {
        forgetExpired(m_dependants);
        m_dependants.reserve(2 * m_dependants.size());
    }
    m_dependants.push_back(std::move(dependant));
}

void DataNodeBase::visitDependants(void (DataNodeBase::*operation)())
{
    // Else a list that was long once would be walked whole at every change until it filled up again.
    forgetExpired(m_dependants);
    // A copy, because dependants may come and go meanwhile.
    for (const auto &dependant : std::vector(m_dependants)) {
        if (const auto node = dependant.lock())
            (*node.*operation)();
    }
}

} // namespace qalvex::data::detail
