#pragma once

#include <QCoreApplication>

namespace orv {

class Clip;

/// The texts laid over the empty boxes of the sign-in screens.
class Prompts
{
    Q_DECLARE_TR_FUNCTIONS(Prompts)

public:
    [[nodiscard]] static QString schoolId() { return tr("Please enter your school id"); }
    [[nodiscard]] static QString userId() { return tr("Please enter your userid"); }
    [[nodiscard]] static QString password() { return tr("Please enter your password"); }
    [[nodiscard]] static QString emailAddress() { return tr("Please enter your email address"); }

    /// Shows the text now, takes it away when the box is entered, and brings it back when the box
    /// is left empty.
    static void attach(Clip& box, Clip& prompt, const QString& text);
    /// The text if the box is empty, otherwise nothing.
    static void showIfEmpty(Clip& box, Clip& prompt, const QString& text);
    /// Each time the box drops a character that was typed, says on the line, by the box's name,
    /// which characters it takes. For a box without a name line of its own.
    static void sayWhatItTakes(Clip& box, Clip& line);
};

} // namespace orv
