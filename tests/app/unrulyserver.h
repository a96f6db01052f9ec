#pragma once

#include "common/json.h"
#include "tests/support/recordingposter.h"

#include <QRandomGenerator>

namespace orv::test {

/// Answers any of the app's requests: mostly well, but also with a refusal, a failure, or a reply
/// that is cut short or has something nasty in place of one of its values.
class UnrulyServer
{
public:
    explicit UnrulyServer(QRandomGenerator& random);

    void answer(const Posted& request);
    /// A gap template file for the first listed template: sound, damaged or unreadable.
    [[nodiscard]] std::optional<QByteArray> templateFile();

private:
    [[nodiscard]] FormField soundReply(const Posted& request);
    [[nodiscard]] QString signInReply();
    [[nodiscard]] QString homeworkTask();
    [[nodiscard]] QString spoil(const QString& text);
    void spoil(Json& value);
    [[nodiscard]] QByteArray damage(QByteArray bytes);
    [[nodiscard]] int below(qsizetype limit);

    QRandomGenerator& m_random;
};

} // namespace orv::test
