#pragma once

#include "platform/inputrestriction.h"
#include "platform/timing.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QVariant>

#include <map>
#include <memory>

class QQuickItem;

namespace orv {

class Tweener;

/// A named panel, control or text: the handle by which C++ moves, fills and wires a QML item.
///
/// A panel's content is built when the panel first comes into view. Until then the clips inside it
/// keep what they are told, so callers need not know whether it has been built.
class Clip : public QObject
{
    Q_OBJECT

public:
    /// Each is given the pointer in the coordinates of the dragged item's parent.
    struct DragHandlers
    {
        std::function<void(QPointF)> grab;
        std::function<void(QPointF)> move;
        std::function<void(QPointF)> drop;
    };

    /// The clip of the stage itself.
    Clip(QQuickItem& item, Tweener& tweener);
    ~Clip() override;

    /// The child of that objectName. The clip lives as long as the stage.
    [[nodiscard]] Clip& operator[](const QString& name);

    // What it looks like
    Clip& place(Pose pose);
    Clip& setAlpha(double alpha) { return place({.alpha = alpha}); }
    Clip& setVisible(bool visible) { return set("visible", visible); }
    Clip& setFrame(int frame) { return set("frame", frame); }
    Clip& setText(const QString& text);
    /// Any other property of the item.
    Clip& set(const char* property, const QVariant& value);
    /// Brings it above the other items of its layer.
    Clip& raise();

    [[nodiscard]] double x() { return get("x").toDouble(); }
    [[nodiscard]] double y() { return get("y").toDouble(); }
    [[nodiscard]] double alpha() { return get("opacity").toDouble(); }
    [[nodiscard]] int frame() { return get("frame").toInt(); }
    [[nodiscard]] QString text() { return get("text").toString(); }
    [[nodiscard]] QVariant get(const char* property);

    // Tweens. Each replaces the one that the clip is running, and its completion step.
    Clip& tweenTo(Pose pose, Timing timing = {}, Action done = {});
    Clip& fadeTo(double alpha, Timing timing = {}, Action done = {});
    Clip& slideToX(double x, Timing timing = {}, Action done = {});
    Clip& slideToY(double y, Timing timing = {}, Action done = {});
    Clip& stopTween();

    // Input
    /// Gives a Tappable its one handler, in place of any other.
    Clip& wire(Action onTap);
    /// Gives a Draggable its handlers.
    Clip& wireDrag(DragHandlers handlers);
    Clip& unwire();
    /// Switches input to it and all its children on or off, whatever they are wired to.
    Clip& setTakesTaps(bool takesTaps) { return set("enabled", takesTaps); }
    /// The characters that can be typed or pasted into a Field, and how many it takes, which it
    /// reads as its `longest`.
    Clip& restrictTo(QStringView allowed, qsizetype longest = unlimited);
    /// What a restricted Field says that it takes, from the first character that it refuses on.
    Clip& sayTakes(const QString& takes);

    /// Builds every panel within it now, so that a name without an item is reported.
    void buildAll();

signals:
    // A Field's.
    void edited();
    void focusedIn();
    void focusedOut();

private slots:
    void bindChildren();
    void onTapped();
    void onEdited();
    void onGrabbed(QPointF pointer);
    void onMoved(QPointF pointer);
    void onDropped(QPointF pointer);

private:
    friend class Tweener;

    Clip(Clip& parent, const QString& name);

    /// A panel takes no taps while a tween slides it sideways, on its way in or out: a tap that
    /// landed on it then would set a second change of screen going against the first. The x is
    /// where its tween is taking it, or none once it has no tween or one that leaves x alone.
    void tweensToX(std::optional<double> x);

    void bind(QQuickItem& item);
    void bindChild(Clip& child);
    [[nodiscard]] bool hasContent() const;
    void buildContent();

    Tweener& m_tweener;
    Clip* m_parent = nullptr;
    QPointer<QQuickItem> m_item;
    std::map<QString, std::unique_ptr<Clip>> m_children;
    std::map<QByteArray, QVariant> m_unapplied;

    Action m_onTap;
    DragHandlers m_onDrag;
    QString m_allowed;
    qsizetype m_longest = unlimited;
    QString m_takes;
    QString m_textBeforeEdit;
};

} // namespace orv
