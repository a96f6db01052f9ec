/*
 * Ties a tree of names to live QML items. Each child clip is bound to the item of its name below
 * its parent's item, and until then set() keeps property values that bind() replays. A panel's
 * contentBuilt signal binds the children that were looked up before it had content, and get()
 * builds the panels above when it needs a value that is not held. Signals of a bound item come
 * back through the slots, which run the handlers given to wire() and wireDrag() or filter what was
 * typed.
 */
#include "platform/clip.h"

#include "platform/tweener.h"

#include <QQuickItem>

namespace orv {
namespace {

/// Looks through unnamed items, which are only layout, but not into named ones. Items that
/// share a template's name are told apart by their property clipName.
QQuickItem* findNamedChild(const QQuickItem& parent, const QString& name)
{
    // Depth first. A named child that does not match ends the search of its branch, so an item
    // inside a named panel is reached through that panel's own clip.
    for (QQuickItem* child : parent.childItems()) {
        if (child->objectName() == name || child->property("clipName") == name)
            return child;
        if (!child->objectName().isEmpty())
            continue;
        if (QQuickItem* found = findNamedChild(*child, name))
            return found;
    }
    return nullptr;
}

/// Takes a copy, because a handler may replace itself while it runs.
template <typename Handler, typename... Arguments>
void call(Handler handler, Arguments... arguments) // NOLINT(performance-unnecessary-value-param)
{
    if (handler)
        handler(arguments...);
}

} // namespace

Clip::Clip(QQuickItem& item, Tweener& tweener)
    : m_tweener(tweener)
{
    setObjectName(item.objectName());
    // The stage may be built after its first frame, as a panel is when it comes into view.
    bind(item);
}

Clip::Clip(Clip& parent, const QString& name)
    : m_tweener(parent.m_tweener)
    , m_parent(&parent)
{
    setObjectName(name);
}

Clip::~Clip() = default;

Clip& Clip::operator[](const QString& name)
{
    // A first lookup inserts an empty pointer, filled below. Each clip is allocated on its own, so
    // references handed out earlier stay valid as more names are added.
    std::unique_ptr<Clip>& child = m_children[name];
    if (!child) {
        child.reset(new Clip(*this, name));
        if (hasContent())
            bindChild(*child);
    }
    return *child;
}

Clip& Clip::place(Pose pose)
{
    if (pose.x)
        set("x", *pose.x);
    if (pose.y)
        set("y", *pose.y);
    if (pose.alpha)
        set("opacity", *pose.alpha);
    return *this;
}

Clip& Clip::setText(const QString& text)
{
    // onEdited() compares the next edit with this. Without it, text set here would count as typed
    // and be filtered.
    m_textBeforeEdit = text;
    return set("text", text);
}

Clip& Clip::set(const char* property, const QVariant& value)
{
    // Held values are keyed by property, so the last one wins, and they are replayed in order of
    // name, not of call.
    if (!m_item)
        m_unapplied[property] = value;
    else if (!m_item->setProperty(property, value))
        qWarning("Cannot set \"%s\" of \"%s\"", property, qPrintable(objectName()));
    return *this;
}

QVariant Clip::get(const char* property)
{
    // A held value answers without building anything. If building the parent still yields no item,
    // the result is an invalid QVariant, which x() reads as 0.
    if (const auto held = m_unapplied.find(property); held != m_unapplied.end())
        return held->second;
    if (!m_item)
        m_parent->buildContent();
    return m_item ? m_item->property(property) : QVariant();
}

Clip& Clip::raise()
{
    // Unlike set(), this is not kept for later: a clip without an item ignores it.
    if (m_item) {
        QQuickItem* top = m_item->parentItem()->childItems().constLast();
        if (top != m_item)
            m_item->stackAfter(top);
    }
    return *this;
}

Clip& Clip::tweenTo(Pose pose, Timing timing, Action done)
{
    m_tweener.start(*this, pose, timing, std::move(done));
    return *this;
}

Clip& Clip::fadeTo(double alpha, Timing timing, Action done)
{
    return tweenTo({.alpha = alpha}, timing, std::move(done));
}

Clip& Clip::slideToX(double x, Timing timing, Action done)
{
    return tweenTo({.x = x}, timing, std::move(done));
}

Clip& Clip::slideToY(double y, Timing timing, Action done)
{
    return tweenTo({.y = y}, timing, std::move(done));
}

Clip& Clip::stopTween()
{
    m_tweener.stop(*this);
    return *this;
}

Clip& Clip::wire(Action onTap)
{
    m_onTap = std::move(onTap);
    return set("wired", true);
}

Clip& Clip::wireDrag(DragHandlers handlers)
{
    m_onDrag = std::move(handlers);
    return set("wired", true);
}

Clip& Clip::unwire()
{
    m_onTap = {};
    m_onDrag = {};
    return set("wired", false);
}

Clip& Clip::restrictTo(QStringView allowed, qsizetype longest)
{
    m_allowed = allowed.toString();
    m_longest = longest;
    // The property is set as an int, which cannot hold `unlimited`, so it is then left untouched.
    return longest == unlimited ? *this : set("longest", static_cast<int>(longest));
}

Clip& Clip::sayTakes(const QString& takes)
{
    m_takes = takes;
    return *this;
}

void Clip::tweensToX(std::optional<double> x)
{
    // Only a Panel has the property.
    if (m_item && m_item->property("sliding").isValid())
        m_item->setProperty("sliding", x && *x != m_item->x());
}

void Clip::buildAll()
{
    // Own content comes first, since the children's items are found in it. Only children already
    // looked up are visited.
    buildContent();
    for (const auto& [name, child] : m_children)
        child->buildAll();
}

void Clip::bind(QQuickItem& item)
{
    // Must precede the replay, or set() would put the values back among the held ones.
    m_item = &item;
    for (const auto& [property, value] : std::exchange(m_unapplied, {}))
        set(property.constData(), value);

    // The shared controls declare these in QML, so they can only be connected by name.
    const std::pair<const char*, const char*> connections[] = {
        {SIGNAL(contentBuilt()), SLOT(bindChildren())},
        {SIGNAL(tapped()), SLOT(onTapped())},
        {SIGNAL(edited()), SLOT(onEdited())},
        {SIGNAL(focusedIn()), SIGNAL(focusedIn())},
        {SIGNAL(focusedOut()), SIGNAL(focusedOut())},
        {SIGNAL(grabbed(QPointF)), SLOT(onGrabbed(QPointF))},
        {SIGNAL(moved(QPointF)), SLOT(onMoved(QPointF))},
        {SIGNAL(dropped(QPointF)), SLOT(onDropped(QPointF))},
    };
    for (const auto& [signal, receiver] : connections) {
        const char* signature = signal + 1; // past the digit that SIGNAL puts in front
        // An item declares only some of these signals, and the others are passed over without a
        // warning.
        if (item.metaObject()->indexOfSignal(signature) >= 0)
            connect(&item, signal, this, receiver);
    }

    // Content that is already there, perhaps through a held "built" just replayed before the
    // connections were made, will not be announced to this clip again.
    if (hasContent())
        bindChildren();
}

void Clip::bindChildren()
{
    for (const auto& [name, child] : m_children)
        bindChild(*child);
}

void Clip::bindChild(Clip& child)
{
    if (QQuickItem* item = findNamedChild(*m_item, child.objectName()))
        child.bind(*item);
    else
        qWarning("\"%s\" has no \"%s\"", qPrintable(objectName()), qPrintable(child.objectName()));
}

bool Clip::hasContent() const
{
    if (!m_item)
        return false;
    // An item without this property has its content from the start; one with it has content once
    // it is true.
    const QVariant built = m_item->property("built");
    return !built.isValid() || built.toBool();
}

void Clip::buildContent()
{
    // Works from the outermost unbuilt panel inwards. Building the parent can bind this clip, so
    // m_item is tested again afterwards.
    if (!m_item)
        m_parent->buildContent();
    if (m_item && !hasContent())
        set("built", true);
}

void Clip::onTapped()
{
    call(m_onTap);
}

void Clip::onEdited()
{
    if (!m_allowed.isEmpty()) {
        const Edit typed{text(), get("cursorPosition").toInt()};
        // With "ABC" allowed and "AB" before, typing "c" gives "ABC", while "?" gives "AB",
        // shorter than the typed "AB?", and so counts as refused.
        const Edit edit = restrictEdit(m_textBeforeEdit, typed, m_allowed, m_longest);
        // Only a character that was dropped is a refusal, not one cut off at the longest.
        if (!m_takes.isEmpty()
            && restrictEdit(m_textBeforeEdit, typed, m_allowed).text.size() < typed.text.size())
            set("takes", m_takes);
        // The filtered text becomes the base for the next edit. The cursor follows it, being a
        // position in the new text.
        setText(edit.text).set("cursorPosition", static_cast<int>(edit.cursor));
    }
    // Comes last, so that listeners read the filtered text.
    emit edited();
}

void Clip::onGrabbed(QPointF pointer)
{
    call(m_onDrag.grab, pointer);
}

void Clip::onMoved(QPointF pointer)
{
    call(m_onDrag.move, pointer);
}

void Clip::onDropped(QPointF pointer)
{
    call(m_onDrag.drop, pointer);
}

} // namespace orv
