#pragma once

#include <binding/data/DataNode.h>
#include <binding/data/ScopedAssign.h>

#include <memory>
#include <vector>

namespace qalvex::data {

/// Holds a node, reads it and watches it. The subscriptions made through a handle end with that handle.
template <class T>
class ConstData
{
public:
    /// The node behind `view`, in View.h.
    template <class... Members>
    class ViewDataNode;

    explicit ConstData(std::shared_ptr<detail::DataNode<T>> node)
        : m_node(std::move(node))
    {}

    /// Shares the node and starts without subscriptions.
    ConstData(const ConstData &other)
        : m_node(other.m_node)
    {}

    ConstData(ConstData &&) noexcept = default;
    ConstData &operator=(const ConstData &) = delete;
    ConstData &operator=(ConstData &&) = delete;
    ~ConstData() = default;

    const T &value() const { return m_node->value(); }
    /// A copy, which keeps the node alive while a subscriber destroys this handle.
    std::shared_ptr<detail::DataNode<T>> node() const { return m_node; }

    /// The callback takes the old and the new value.
    template <class Callback>
    void subscribe(Callback callback)
    {
        m_connections.emplace_back(m_node->connect(std::move(callback)));
    }

    /// The callback takes the new value. It does not hear a change that is made while it runs.
    template <class Callback>
    void subscribeGuarded(Callback callback)
    {
        subscribe([callback = std::move(callback), busy = false](const T &, const T &now) mutable {
            if (busy)
                return;
            const auto guard = scopedAssign(busy, true);
            callback(now);
        });
    }

private:
    std::shared_ptr<detail::DataNode<T>> m_node;
    std::vector<boost::signals2::scoped_connection> m_connections;
};

/// A value that is set from outside.
template <class T>
class Store : public ConstData<T>
{
public:
    explicit Store(T initial)
        : ConstData<T>(std::make_shared<StoreDataNode>(std::move(initial)))
    {}

    void set(T value) { this->node()->set(std::move(value)); }

private:
    class StoreDataNode : public detail::DataNode<T>
    {
    public:
        using detail::DataNode<T>::DataNode;

        void set(T value) override { this->assignIfDifferent(std::move(value)); }
    };
};

/// The result of a function, as of the last `sample`.
template <class T>
class Sensor : public ConstData<T>
{
public:
    template <class F, class = std::enable_if_t<std::is_invocable_r_v<T, F>>>
    explicit Sensor(F function)
        : ConstData<T>(std::make_shared<SensorDataNode<F>>(std::move(function)))
    {}

    void sample() { std::static_pointer_cast<SensorDataNodeBase>(this->node())->sample(); }

private:
    class SensorDataNodeBase : public detail::DataNode<T>
    {
    public:
        using detail::DataNode<T>::DataNode;

        void set(T) override {}
        virtual void sample() = 0;
    };

    template <class F>
    class SensorDataNode : public SensorDataNodeBase
    {
    public:
        explicit SensorDataNode(F function)
            : SensorDataNodeBase(function())
            , m_function(std::move(function))
        {}

        void sample() override { this->assignIfDifferent(m_function()); }

    private:
        F m_function;
    };
};

/// A value that follows `function(a, b)`. It keeps both inputs alive.
template <class F, class A, class B>
ConstData<std::invoke_result_t<F, A, B>> derive(F function, const ConstData<A> &a, const ConstData<B> &b)
{
    auto node = std::make_shared<detail::DerivDataNode<F, A, B>>(std::move(function), a.node(), b.node());
    b.node()->add(node);
    a.node()->add(node);
    return ConstData<std::invoke_result_t<F, A, B>>(std::move(node));
}

} // namespace qalvex::data
