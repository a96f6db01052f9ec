/*
 * Stands in for the network: post() only queues a request with its completion, and nothing is
 * answered until the test takes the request and calls reply(), replyRaw() or fail() on it.
 * Requests are taken in the order in which they were sent.
 */
#include "tests/support/recordingposter.h"

#include <QTest>

namespace orv::test {

Posted::Posted(FormRequest request, FormPoster::Completion completion)
    : m_request(std::move(request))
    , m_completion(std::move(completion))
{}

QString Posted::operator[](const QString& field) const
{
    return fieldValue(m_request.fields, field).value_or("(not sent)");
}

QStringList Posted::fields() const
{
    QStringList fields;
    for (const auto& [name, value] : m_request.fields)
        fields.append(name + u'=' + value);
    return fields;
}

void Posted::reply(const QString& name, const QString& value) const
{
    replyRaw(encodeForm({{name, value}}));
}

void Posted::replyRaw(const QByteArray& body) const
{
    m_completion(FormReply(body));
}

void Posted::fail(PostFailure failure) const
{
    m_completion(failure);
}

RecordingPoster::~RecordingPoster()
{
    // A test that has failed may have stopped before taking its requests, so they are not reported
    // as a second failure.
    if (!isEmpty() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable("Unexpected request: " + m_posted[0].path()), __FILE__, __LINE__);
}

void RecordingPoster::post(const FormRequest& request, Completion completion)
{
    m_posted.emplace_back(request, std::move(completion));
}

Posted RecordingPoster::take(const QString& path)
{
    if (isEmpty() || m_posted.front().path() != path) {
        const QString found = isEmpty() ? "none" : m_posted.front().path();
        QTest::qFail(qPrintable("Expected a request to " + path + ", found " + found), __FILE__,
                     __LINE__);
        // qFail() records the failure but does not leave the test function, so the caller gets a
        // request whose completion does nothing.
        return {{}, [](const auto&) {}};
    }
    Posted oldest = std::move(m_posted.front());
    m_posted.erase(m_posted.begin());
    return oldest;
}

} // namespace orv::test
