#pragma once

#include "gapanalysis/sheetrules.h"

#include <QObject>

namespace orv {

class Clip;
struct Shell;

/// The panel behind a sheet row's lamp: up to two questions with their answers, and a link.
class FeedForward : public QObject
{
    Q_OBJECT

public:
    explicit FeedForward(const Shell& shell);

    void transitiontofeedforward(const FeedForwardTexts& texts);

signals:
    /// It is sliding away again.
    void left();

private:
    void weblinkcompletefeedforward(const QString& link);
    void backtomenubuttoncompletefeedforward();

    const Shell& m_shell;
    Clip& m_panel;
};

} // namespace orv
