#pragma once

#include <binding/data/Data.h>

#include <boost/fusion/include/fold.hpp>
#include <boost/fusion/include/tuple.hpp>

#include <functional>

namespace qalvex::data {

namespace detail {

/// The member that a path of member pointers leads to, as constant as the record is.
template <class Record, class... Members>
auto &memberAt(Record &record, const boost::fusion::tuple<Members...> &path)
{
    const auto step = [](auto *outer, auto member) { return &(outer->*member); };
    return *boost::fusion::fold(path, &record, step);
}

template <class Record, class... Members>
using MemberType = std::remove_cvref_t<decltype((std::declval<Record>().*....*std::declval<Members>()))>;

} // namespace detail

template <class Record>
template <class... Members>
class ConstData<Record>::ViewDataNode : public detail::DataNode<detail::MemberType<Record, Members...>>
{
public:
    using Value = detail::MemberType<Record, Members...>;
    using Path = boost::fusion::tuple<Members...>;

    ViewDataNode(std::shared_ptr<detail::DataNode<Record>> source, const Path &path)
        : detail::DataNode<Value>(detail::memberAt(source->value(), path))
        , m_path(path)
        , m_source(std::move(source))
    {}

    void update() override { this->assignIfDifferent(detail::memberAt(m_source->value(), m_path)); }

    /// Stores nothing itself: the value comes back through `update` if the source takes the new record.
    void set(Value value) override
    {
        Record record = m_source->value();
        detail::memberAt(record, m_path) = std::move(value);
        m_source->set(std::move(record));
    }

private:
    Path m_path;
    std::shared_ptr<detail::DataNode<Record>> m_source;
};

/// The handle of a view, which can also read the member as the record holds it now. A new record reaches the views of
/// a record one after the other, and those that it has not reached yet still hold the old member.
template <class T>
class View : public ConstData<T>
{
public:
    View(std::shared_ptr<detail::DataNode<T>> node, std::function<T()> current)
        : ConstData<T>(std::move(node))
        , m_current(std::move(current))
    {}

    T current() const { return m_current(); }

private:
    std::function<T()> m_current;
};

/// One member of a record, reached through a path of member pointers, as a value of its own. It keeps the record alive.
template <class Record, class... Members>
View<detail::MemberType<Record, Members...>> view(const ConstData<Record> &record, Members... path)
{
    using Node = typename ConstData<Record>::template ViewDataNode<Members...>;
    const typename Node::Path members(path...);
    auto node = std::make_shared<Node>(record.node(), members);
    record.node()->add(node);
    return {std::move(node), [source = record.node(), members] { return detail::memberAt(source->value(), members); }};
}

} // namespace qalvex::data
