/*
 * Finds items by a path of object names below the item called stage, reads what they show, and
 * works them with synthetic mouse, touch and key events. Points are kept in stage coordinates and
 * turned into window pixels just before an event is sent. Lookups start afresh from the window at
 * each call, and a required item that is not found ends the test program. A list's rows are read
 * from its data, but tapped through the items that its view makes for them.
 */
#include "tests/support/stagedriver.h"

#include "platform/scrolllist.h"
#include "platform/stage.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>

namespace orv::test {
namespace {

/// Runs before main(), so that tests need no display and never open a window on one.
[[maybe_unused]] const bool offscreen =
    qputenv("QT_QPA_PLATFORM", "offscreen")
    && qputenv("QT_QUICK_BACKEND", "software")
    // Qt Quick holds touch moves back until the next frame, and no frame is drawn between them.
    && qputenv("QML_NO_TOUCH_COMPRESSION", "1");

// Searches depth first, looking through unnamed items but not into those with another name. So
// "a/b" finds b inside an unnamed child of a, but not b inside a child named c, which needs
// "a/c/b".
QQuickItem* namedChild(const QQuickItem& parent, const QString& name)
{
    for (QQuickItem* child : parent.childItems()) {
        QQuickItem* found = child->objectName() == name     ? child
                            : child->objectName().isEmpty() ? namedChild(*child, name)
                                                            : nullptr;
        if (found)
            return found;
    }
    return nullptr;
}

// A null item stays null to the end of the path, and an empty path gives the item itself.
QQuickItem* descend(QQuickItem* item, const QString& path)
{
    for (const QString& name : path.split(u'/', Qt::SkipEmptyParts))
        item = item ? namedChild(*item, name) : nullptr;
    return item;
}

/// A phone's screen, touched with one finger. Touch events bear the real time, in which the moments
/// that tests let pass on the app's clock take next to none.
QPointingDevice& touchScreen()
{
    // Made at the first touch rather than at load, because style hints and input devices need the
    // application object. All later touches share the device.
    static QPointingDevice* const screen = [] {
        // Otherwise two taps would be a double tap, and the second would be lost.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        // The finger tells its own speed, which is none, or each drag would fling a list.
        return QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen,
                                        QInputDevice::Capability::Position
                                            | QInputDevice::Capability::Velocity);
    }();
    return *screen;
}

/// The steps of a drag, between its press and its release.
constexpr int dragSteps = 8;

QQuickItem& required(QQuickItem* item, const QString& path)
{
    if (!item)
        qFatal("There is no item \"%s\", or it has not been shown yet", qPrintable(path));
    return *item;
}

} // namespace

QQuickItem& StageDriver::item(const QString& path)
{
    return required(find(path), path);
}

QString StageDriver::text(const QString& path)
{
    return item(path).property("text").toString();
}

// An item without such a property gives 0 rather than an error.
int StageDriver::frame(const QString& path)
{
    return item(path).property("frame").toInt();
}

bool StageDriver::shows(const QString& path)
{
    const QQuickItem* shown = find(path);
    if (!shown || !shown->isVisible())
        return false;
    // isVisible() already takes the parents into account, but opacity() is the item's own, so each
    // parent has to be asked.
    for (const QQuickItem* item = shown; item; item = item->parentItem()) {
        if (item->opacity() == 0)
            return false;
    }
    // Being partly on the stage is enough, while an item with no width or height never counts as
    // shown.
    return shown->mapRectToItem(&stageItem(), shown->boundingRect())
        .intersects(stageItem().boundingRect());
}

QPointF StageDriver::centre(const QQuickItem& item)
{
    return item.mapToItem(&stageItem(), item.boundingRect().center());
}

QList<ListRow> StageDriver::rows(const QString& list)
{
    return item(list + "/scrollPaneworm").property("list").value<ScrollList*>()->rows();
}

QStringList StageDriver::rowTexts(const QString& list)
{
    QStringList texts;
    for (const ListRow& row : rows(list))
        texts.append(row.text);
    return texts;
}

QList<int> StageDriver::rowFrames(const QString& list)
{
    QList<int> frames;
    for (const ListRow& row : rows(list))
        frames.append(row.frame);
    return frames;
}

QQuickItem& StageDriver::row(const QString& list, int index, const QString& part)
{
    constexpr int contain = 4; // ListView.Contain
    QQuickItem* view = &listView(list);
    QQuickItem* row = nullptr;
    // The order matters. The view first takes in pending changes to its rows, then scrolls until
    // this one is in view, and only then is sure to have an item for it; itemAtIndex gives null
    // for a row that has none.
    QMetaObject::invokeMethod(view, "forceLayout");
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, contain));
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row),
                              Q_ARG(int, index));
    return required(descend(row, part), QString("%1, row %2 %3").arg(list).arg(index).arg(part));
}

void StageDriver::tap(const QString& path, Duration then)
{
    tap(item(path), then);
}

void StageDriver::tap(const QQuickItem& item, Duration then)
{
    QQuickWindow& window = stage().window();
    const QPoint point = toWindow(centre(item));
    if (m_pointer == Pointer::Touch) {
        // A touch sequence is sent when its temporary object dies at the end of the statement, so
        // press and release arrive as two events.
        QTest::touchEvent(&window, &touchScreen()).press(0, point);
        QTest::touchEvent(&window, &touchScreen()).release(0, point);
    } else {
        QTest::mouseClick(&window, Qt::LeftButton, {}, point);
    }
    wait(then);
}

void StageDriver::tapRow(const QString& list, int index, const QString& part)
{
    tap(row(list, index, part));
}

void StageDriver::tapRow(const QString& list, const QString& text, const QString& part)
{
    // If several rows have the same text, the first is tapped.
    const qsizetype index = rowTexts(list).indexOf(text);
    if (index < 0)
        qFatal("\"%s\" has no row \"%s\"", qPrintable(list), qPrintable(text));
    tapRow(list, static_cast<int>(index), part);
}

void StageDriver::drag(QPointF from, QPointF to, Duration then)
{
    if (m_pointer == Pointer::Touch) {
        touchDrag(from, to);
        wait(then);
        return;
    }

    // QTest's own mouse events may not leave the window, as a drag can.
    static ulong timestamp = 0;
    const auto send = [this](QEvent::Type type, QPointF point, ulong afterMilliseconds) {
        QQuickWindow& window = stage().window();
        const QPointF local = toWindow(point);
        // A move is caused by no button but has the left one held down; a release is caused by the
        // left one and leaves none held.
        QMouseEvent event(type, local, window.mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        // The time runs on from one drag to the next: the first has its press at 1000, its moves
        // at 1020 to 1160 and its release at 1360, and the next press comes at 2360.
        event.setTimestamp(timestamp += afterMilliseconds);
        QCoreApplication::sendEvent(&window, &event);
    };

    send(QEvent::MouseButtonPress, from, 1000);
    // From x 100 to x 180 the moves go to 110, 120 and so on, the last landing exactly on the end
    // point.
    for (int step = 1; step <= dragSteps; ++step)
        send(QEvent::MouseMove, from + (to - from) * step / dragSteps, 20);
    // The pause before the release keeps a list from being flung.
    send(QEvent::MouseButtonRelease, to, 200);
    wait(then);
}

void StageDriver::touchDrag(QPointF from, QPointF to)
{
    QQuickWindow& window = stage().window();
    QTest::touchEvent(&window, &touchScreen()).press(0, toWindow(from));
    for (int step = 1; step <= dragSteps; ++step) {
        // Here the pauses are real calls to wait(), where the mouse drag only writes them into its
        // events' timestamps.
        wait(20ms);
        QTest::touchEvent(&window, &touchScreen())
            .move(0, toWindow(from + (to - from) * step / dragSteps));
    }
    wait(200ms);
    QTest::touchEvent(&window, &touchScreen()).release(0, toWindow(to));
}

void StageDriver::fill(const QString& path, const QString& text)
{
    // Keys are sent to the window, which passes them to the item with focus, so the field has to
    // be tapped before anything is selected or typed.
    tap(path, 0ms);
    QTest::keySequence(&stage().window(), QKeySequence::SelectAll);
    press(Qt::Key_Delete);
    type(text);
}

void StageDriver::type(const QString& text)
{
    for (const QChar character : text) {
        // The character travels as the event's text, so no key code has to be found for it.
        QTest::sendKeyEvent(QTest::Click, &stage().window(), Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

void StageDriver::press(Qt::Key key)
{
    QTest::keyClick(&stage().window(), key);
}

void StageDriver::screenshot(const QString& name)
{
    // Without this variable nothing is grabbed or saved.
    const QString folder = qEnvironmentVariable("ORV_SCREENSHOTS");
    if (!folder.isEmpty())
        stage().window().grabWindow().save(folder + u'/' + name + ".png");
}

QQuickItem* StageDriver::find(const QString& path)
{
    return descend(&stageItem(), path);
}

QQuickItem& StageDriver::stageItem()
{
    return required(namedChild(*stage().window().contentItem(), "stage"), "stage");
}

QQuickItem& StageDriver::listView(const QString& list)
{
    // Relies on the view being the first child of the pane; row() calls the view's methods by
    // name.
    return *item(list + "/scrollPaneworm").childItems().constFirst();
}

QPoint StageDriver::toWindow(QPointF point)
{
    // Takes in all scaling between the stage and the window, then rounds to the nearest whole
    // pixel.
    return stageItem().mapToScene(point).toPoint();
}

// For a test's data function: the test then runs once with each pointer, under the names "mouse"
// and "touch".
void addPointers()
{
    QTest::addColumn<StageDriver::Pointer>("pointer");
    QTest::newRow("mouse") << StageDriver::Pointer::Mouse;
    QTest::newRow("touch") << StageDriver::Pointer::Touch;
}

} // namespace orv::test

/// Qt Quick keeps its last pictures and glyphs in caches that it does not empty at exit.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer looks this function up by its exact name, hence the C linkage, and ignores
    // leaks whose stack matches one of these lines.
    return "leak:libQt6Gui\nleak:libQt6Quick\nleak:libfontconfig\nleak:QtSharedPointer::ExternalRefCountData\n";
}
