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
    /// When the layers behind the stage's splash are built.
    enum class Layers { AtOnce, AfterFirstFrame };

    /// The scene is a Window that holds an item named "stage".
    Stage(Clock& clock, const QUrl& scene, Layers layers = Layers::AtOnce);
    ~Stage() override;

    [[nodiscard]] Clip& operator[](const QString& name) { return (*m_root)[name]; }
    [[nodiscard]] Clip& root() { return *m_root; }
    [[nodiscard]] QQuickWindow& window() { return *m_window; }

    /// Takes the keyboard focus from whichever box has it.
    void clearFocus();

signals:
    /// The Enter key was pressed, wherever the focus is.
    void enterPressed();
    /// The layers were built after the first frame.
    void built();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void matchDragDistanceToScale();

    // The clips go first, so that nothing hears of the items' end.
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_item = nullptr;
    std::unique_ptr<Tweener> m_tweener;
    std::unique_ptr<Clip> m_root;
};

} // namespace orv
