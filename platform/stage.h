#pragma once

#include "platform/clip.h"

#include <QUrl>

#include <memory>

class QQmlApplicationEngine;
class QQuickWindow;

namespace orv {

class Clock;

/// The window, and the way to every named item in it.
class Stage : public QObject
{
    Q_OBJECT

public:
    /// The scene is a Window that holds an item named "stage".
    Stage(Clock& clock, const QUrl& scene);
    ~Stage() override;

    [[nodiscard]] Clip& operator[](const QString& name) { return (*m_root)[name]; }
    [[nodiscard]] Clip& root() { return *m_root; }
    [[nodiscard]] QQuickWindow& window() { return *m_window; }

    /// Takes the keyboard focus from whichever box has it.
    void clearFocus();

signals:
    /// The Enter key was pressed, wherever the focus is.
    void enterPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void matchDragDistanceToScale();

    // The clips go first, so that nothing hears of the items' end.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_item = nullptr;
    std::unique_ptr<Tweener> m_tweener;
    std::unique_ptr<Clip> m_root;
};

} // namespace orv
