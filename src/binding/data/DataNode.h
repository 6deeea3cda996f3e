/*
 * Nodes of a graph of values: storing a different value in a node first updates the nodes that
 * depend on it and then tells its subscribers. A derived node recomputes from its two inputs
 * during that update, so it follows them without being set.
 */
#pragma once

#include <nodeworks/DataNodeBase.h>

#include <boost/signals2/signal.hpp>

#include <memory>
#include <type_traits>
#include <utility>

namespace qalvex::data::detail {

template <class T>
class DataNode : public DataNodeBase
{
public:
    explicit DataNode(T initial)
        : m_value(std::move(initial))
    {}

    // NaN differs from itself, so assigning NaN over NaN still counts as a change.
    static bool isDifferent(const T &old, const T &now) { return !(old == now); }

    const T &value() const { return m_value; }

    template <class Callback>
    boost::signals2::connection connect(Callback callback)
    {
        return m_changed.connect(std::move(callback));
    }

    /// The one way for a node to signal without a change.
    void signalAll() override
    {
        DataNodeBase::signalAll();
        // A copy, because a subscriber may set the node while the signal is still running.
        const T now = m_value;
        m_changed(now, now);
    }

    virtual void set(T value) = 0;

protected:
    /// Dependants go first, so that a subscriber reads consistent values from all of them.
    void assignIfDifferent(T now)
    {
        if (!isDifferent(m_value, now))
            return;
        const T old = std::exchange(m_value, now);
        // Qualified on purpose: a plain call would reach the override of a derived node, which
        // would find its value already stored and return without updating the dependants.
        DataNodeBase::update();
        m_changed(old, now);
    }

private:
    boost::signals2::signal<void(const T &old, const T &now)> m_changed;
    T m_value;
};

template <class F, class A, class B>
class DerivDataNode : public DataNode<std::invoke_result_t<F, A, B>>
{
public:
    using Result = std::invoke_result_t<F, A, B>;

    // The base is built first, so the function and inputs are used before they are moved from.
    DerivDataNode(F function, std::shared_ptr<DataNode<A>> a, std::shared_ptr<DataNode<B>> b)
        : DataNode<Result>(function(a->value(), b->value()))
        , m_function(std::move(function))
        , m_a(std::move(a))
        , m_b(std::move(b))
    {}

    void update() override { this->assignIfDifferent(m_function(m_a->value(), m_b->value())); }
    void set(Result) override {}

private:
    F m_function;
    std::shared_ptr<DataNode<A>> m_a;
    std::shared_ptr<DataNode<B>> m_b;
};

} // namespace qalvex::data::detail
