#pragma once

#include <ScriptBridgeExport.h>
#include <binding/Gates.h>
#include <binding/Wiring.h>
#include <binding/data/Data.h>

#include <QObject>
#include <array>
#include <functional>

class GateUpdater;

/// A gate or an area of interest, in the units of its diagram; phase is in degrees.
/// While it is not valid its edges and sizes read 0.0, not NaN. The edges are not ordered, so a size may be negative.
/// When the host changes several edges at once, a gate has them all at its first signal; an area takes them in turn.
/// It is valid only while its edits and its deletion can reach the host. Cut off from it, because its collection, the
/// host's list or the host's selection is gone or because a client called `disconnect()`, it turns invalid for good and
/// takes no edit, and its receivers hear so if any are left. Each receiver's last signal carries what it reads.
class SCRIPTBRIDGE_EXPORT AutomationRectangle : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("ClassID", "{c202e76a-8c44-431c-a534-b6c239d59ef1}")
    Q_CLASSINFO("InterfaceID", "{2479cb49-bec8-4fd9-ae7e-7c02e711b9fe}")
    Q_CLASSINFO("EventsID", "{f37822ac-773d-4927-8f07-e65d4f44bba0}")
    Q_CLASSINFO("CoClassAlias", "AutomationRectangle")
    Q_CLASSINFO("ToSuperClass", "AutomationRectangle")

    Q_PROPERTY(double xFrom READ xFrom WRITE setXFrom NOTIFY xFromChanged)
    Q_PROPERTY(double xTo READ xTo WRITE setXTo NOTIFY xToChanged)
    Q_PROPERTY(double yFrom READ yFrom WRITE setYFrom NOTIFY yFromChanged)
    Q_PROPERTY(double yTo READ yTo WRITE setYTo NOTIFY yToChanged)
    Q_PROPERTY(double width READ width NOTIFY widthChanged)
    Q_PROPERTY(double height READ height NOTIFY heightChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    /// Where its gate stands in the list, at any moment; -1 for a rectangle that follows no list and whenever it is not
    /// valid.
    Q_PROPERTY(int idxInCollection READ idxInCollection NOTIFY idxInCollectionChanged)

public:
    using Condition = qalvex::data::ConstData<bool>;
    using EditHandler = std::function<void(binding::Edge edge, double value)>;

    AutomationRectangle(double xFrom, double xTo, double yFrom, double yTo, int idxInCollection, GateUpdater *updater,
                        QObject *parent);
    AutomationRectangle(Condition validSource, Condition editableSource, double xFrom, double xTo, double yFrom,
                        double yTo, int idxInCollection, GateUpdater *updater, QObject *parent);
    AutomationRectangle(const Condition &source, double xFrom, double xTo, double yFrom, double yTo,
                        int idxInCollection, GateUpdater *updater, QObject *parent);
    ~AutomationRectangle() override;

    /// For when there is no area to show: it is never valid and ignores every edit.
    static AutomationRectangle *createEmpty();

    /// How the owner hears a client's edits and deletion: ahead of the signals that announce them, and only while it
    /// is connected to those signals. The signals alone will not do, for they also announce the host's changes and the
    /// zeros of an invalid rectangle. `deleted` runs also when a client destroys the rectangle before it has been told.
    /// An owner that passes requests on says through `passesOn` whether they still reach the host; it is asked only
    /// while the owner lives.
    void setOwner(const QObject *owner, const EditHandler &edited, std::function<void()> deleted,
                  std::function<bool()> passesOn = {});

    double xFrom() const;
    double xTo() const;
    double yFrom() const;
    double yTo() const;
    double width() const;
    double height() const;
    bool valid() const;
    int idxInCollection() const;

public slots:
    void setXFrom(double value);
    void setXTo(double value);
    void setYFrom(double value);
    void setYTo(double value);
    /// Removes the gate or area from the host, which is asked before any receiver hears of it. The object stays its
    /// owner's to destroy.
    void deleteRectangle();

signals:
    void xFromChanged(double x);
    void yFromChanged(double y);
    void xToChanged(double x);
    void yToChanged(double y);
    void validChanged(bool valid);
    void widthChanged(double width);
    void heightChanged(double height);
    void idxInCollectionChanged(int idxInCollection);
    void deleteInitiated();

private:
    // For the collection, which keeps each of its rectangles on its gate. None of these runs a client's code.
    friend class GateCollection;
    void showGate(int index, const std::array<double, 4> &edges);
    void showRemoval();
    /// Shows no gate, and never will again. One that is cut off shows none either, but asking that costs more.
    bool isRemoved() const { return m_deleted; }
    /// From inside the edit handler: what has become of the edge in the host, unless that is what it holds already.
    void overrule(binding::Edge edge, double value) { binding::remember(m_edges[static_cast<size_t>(edge)], value); }
    /// Tells clients whatever they have not heard yet, unless that is under way already.
    void announce();

    void init(GateUpdater *updater);
    bool editable() const;
    /// Whether its edits and its deletion still reach its owner, if it has one.
    bool reaches() const;
    bool shows(bool reaching) const;
    bool takesEdits(bool reaching) const;
    int indexIf(bool reaching) const;
    double shown(binding::Edge edge) const;
    void edit(binding::Edge edge, double value);
    void takeInTurn(const std::array<double, 4> &edges);
    void announceNow();
    bool announceNext();
    void announceSize(size_t axis);
    template <class Value>
    bool deliver(size_t signal, void (AutomationRectangle::*changed)(Value), Value value);
    bool deliverValue(size_t signal, double value);
    void announceInvalid();

    /// What clients were last told. Edges stand as stored: an invalid rectangle reads 0.0 without saying so again.
    struct Told
    {
        std::array<double, 4> edges;
        std::array<double, 2> sizes;
        int index;
        bool valid;
    };

    enum class Deletion { None, Asked, Done };

    std::array<double, 4> m_edges;
    int m_index;
    bool m_deleted = false;
    Deletion m_deletion = Deletion::None;
    bool m_announcing = false;
    /// Which of the signals that carry a value are being delivered: the edges, the sizes, validity and index.
    std::array<bool, 8> m_delivering{};
    unsigned m_updates = 0;
    Condition m_validSource;
    Condition m_editableSource;
    std::array<binding::Tether<double>, 4> m_edited;
    binding::Tether<> m_removal;
    std::function<bool()> m_ownerPassesOn;
    /// What its updater and its owner send it.
    binding::Connections m_heard;
    /// After the tethers, for it starts from `valid()`, which asks them.
    Told m_told;
};

Q_DECLARE_METATYPE(AutomationRectangle *)
