#pragma once

#include "platform/formposter.h"

#include <QStringList>

#include <vector>

namespace orv::test {

/// A request that the app has sent, for the test to look at and then to answer.
class Posted
{
public:
    Posted(FormRequest request, FormPoster::Completion completion);

    [[nodiscard]] const QString& path() const { return m_request.path; }
    [[nodiscard]] QString operator[](const QString& field) const;
    /// "name=value" for every field, in order.
    [[nodiscard]] QStringList fields() const;

    void reply(const QString& name, const QString& value) const;
    void replyRaw(const QByteArray& body) const;
    void fail(PostFailure failure = PostFailure::Other) const;

private:
    FormRequest m_request;
    FormPoster::Completion m_completion;
};

/// Holds every request until the test takes it. One that is never taken fails the test.
class RecordingPoster : public FormPoster
{
public:
    ~RecordingPoster() override;

    void post(const FormRequest& request, Completion completion) override;
    void forgetCookies() override { ++cookiesForgotten; }

    [[nodiscard]] bool isEmpty() const { return m_posted.empty(); }
    /// The oldest request. The test fails unless there is one and it went to this path.
    Posted take(const QString& path);
    std::vector<Posted> takeAll() { return std::exchange(m_posted, {}); }

    int cookiesForgotten = 0;

private:
    std::vector<Posted> m_posted;
};

} // namespace orv::test
