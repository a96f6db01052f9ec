#pragma once

#include "platform/timing.h"

#include <QUrl>

namespace orv {

/// The one embedded browser. It keeps nothing, in memory or on disk, once it is closed.
class WebView
{
public:
    virtual ~WebView() = default;

    /// Shows a page in a new view, or a blank view for an empty address.
    virtual void open(const QUrl& address, Action onError) = 0;
    virtual void close() = 0;
};

} // namespace orv
