#include "platform/stage.h"

#include "platform/tapguard.h"
#include "platform/tweener.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

#include <cmath>

namespace orv {
namespace {

bool addEmbeddedFonts()
{
    // Fonts added before the installed ones are read give way to any installed copy of the same
    // face, which may be compressed and slower to open, and may be another version.
    [[maybe_unused]] const QStringList installed = QFontDatabase::families();
    for (QDirIterator fonts(":/fonts"); fonts.hasNext();)
        QFontDatabase::addApplicationFont(fonts.next());
    return true;
}

} // namespace

Stage::Stage(Clock& clock, const QUrl& scene, Layers layers)
    : m_engine(std::make_unique<QQmlApplicationEngine>())
    , m_tweener(std::make_unique<Tweener>(clock))
{
    [[maybe_unused]] static const bool fontsAdded = addEmbeddedFonts();

    m_engine->addImportPath(":/qt/qml");
    m_engine->load(scene);
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().value(0));
    m_item = m_window ? m_window->findChild<QQuickItem*>("stage") : nullptr;
    if (!m_item)
        qFatal("The window could not be made. Are Qt's QML modules installed?");

    m_root = std::make_unique<Clip>(*m_item, *m_tweener);
    m_window->installEventFilter(this);
    connect(m_item, &QQuickItem::scaleChanged, this, &Stage::matchDragDistanceToScale);
    matchDragDistanceToScale();

    if (layers == Layers::AtOnce) {
        build();
        return;
    }
    // The signal comes from the render thread.
    connect(
        m_window, &QQuickWindow::frameSwapped, this,
        [this] {
            build();
            emit built();
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
}

Stage::~Stage() = default;

void Stage::build()
{
    // Only a stage that holds a splash puts off its layers.
    if (m_item->property("built").isValid())
        m_item->setProperty("built", true);
}

void Stage::clearFocus()
{
    // Every focus scope on the way up would otherwise hand the focus back later.
    for (QQuickItem* item = m_window->activeFocusItem(); item && m_item->isAncestorOf(item);
         item = item->parentItem()) {
        item->setFocus(false);
    }
}

bool Stage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            emit enterPressed();
    }
    return QObject::eventFilter(watched, event);
}

void Stage::matchDragDistanceToScale()
{
    // Lists start to scroll beyond this many pixels, which is just where a touch stops being a tap.
    const double pixels = std::ceil(TapGuard::scrollDistance * m_item->scale()) - 1;
    QGuiApplication::styleHints()->setStartDragDistance(std::max(1, static_cast<int>(pixels)));
}

} // namespace orv
