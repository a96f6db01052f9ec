#pragma once

#include "platform/listrow.h"
#include "platform/timing.h"

#include <QPointF>
#include <QQuickItem>
#include <QStringList>

namespace orv {
class Stage;
}

namespace orv::test {

/// Works the real QML with real mouse, touch and key events, and reads what is on it. Items are
/// named by path: "loginscreen/username". A path that names nothing ends the test program.
class StageDriver
{
public:
    /// Long enough for a slide or a fade.
    static constexpr Duration moment = 600ms;

    /// What taps and drags are given with.
    enum class Pointer { Mouse, Touch };

    virtual ~StageDriver() = default;

    [[nodiscard]] virtual Stage& stage() = 0;
    /// Lets time pass on the app's clock.
    virtual void wait(Duration time = moment) = 0;

    // Reading
    [[nodiscard]] QQuickItem& item(const QString& path);
    [[nodiscard]] QString text(const QString& path);
    [[nodiscard]] int frame(const QString& path);
    /// Whether it is built, visible, not transparent and on the stage.
    [[nodiscard]] bool shows(const QString& path);
    /// Where its middle is, in stage units.
    [[nodiscard]] QPointF centre(const QQuickItem& item);

    // Lists, named by the item that holds the pane
    [[nodiscard]] QList<ListRow> rows(const QString& list);
    [[nodiscard]] QStringList rowTexts(const QString& list);
    [[nodiscard]] QList<int> rowFrames(const QString& list);
    /// The row's item, or a named part of it, scrolled into view.
    [[nodiscard]] QQuickItem& row(const QString& list, int index, const QString& part = {});

    // Acting. Each then waits.
    /// From now on, taps and drags are given with this.
    void use(Pointer pointer) { m_pointer = pointer; }
    void tap(const QString& path, Duration then = moment);
    void tap(const QQuickItem& item, Duration then = moment);
    void tapRow(const QString& list, int index, const QString& part = {});
    void tapRow(const QString& list, const QString& text, const QString& part = {});
    /// From one point to another, in stage units.
    void drag(QPointF from, QPointF to, Duration then = moment);
    /// Taps the box, and types over what it holds.
    void fill(const QString& path, const QString& text);
    void type(const QString& text);
    void press(Qt::Key key);

    /// Writes <name>.png into the folder that ORV_SCREENSHOTS names, if it names one.
    void screenshot(const QString& name);

private:
    [[nodiscard]] QQuickItem* find(const QString& path);
    [[nodiscard]] QQuickItem& stageItem();
    [[nodiscard]] QQuickItem& listView(const QString& list);
    [[nodiscard]] QPoint toWindow(QPointF point);
    void touchDrag(QPointF from, QPointF to);

    Pointer m_pointer = Pointer::Mouse;
};

/// For a table of cases: the column "pointer", with a row "mouse" and a row "touch".
void addPointers();

} // namespace orv::test
