#pragma once

#include "platform/filepicker.h"
#include "platform/webview.h"

namespace orv::test {

struct FakeWebView : WebView
{
    void open(const QUrl& opened, Action onError) override
    {
        address = opened;
        failToLoad = std::move(onError);
    }
    void close() override { address.reset(); }

    /// The open page's path and query, as they go over the wire.
    [[nodiscard]] QString page() const
    {
        constexpr auto format = QUrl::RemoveScheme | QUrl::RemoveAuthority;
        return address ? address->adjusted(format).toString(QUrl::FullyEncoded) : "(closed)";
    }

    std::optional<QUrl> address;
    Action failToLoad;
};

struct FakeFilePicker : FilePicker
{
    void choose(const Filter& asked, Completion completion) override
    {
        filter = asked;
        pick = std::move(completion);
    }

    Filter filter;
    /// Call it with the file's content. To cancel, don't.
    Completion pick;
};

} // namespace orv::test
