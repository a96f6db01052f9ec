/*
 * Each function here hands a title, a subject and finished mark-up to `htmlPage`, which escapes
 * the first two but sets the mark-up into the page as it stands. The mark-up is read from Qt
 * resources or put together here.
 */
#include "server/render/pages.h"

#include "bank/pictures.h"
#include "server/render/html.h"
#include "server/storage/privatefile.h"

namespace orv::server::pages {

QByteArray privacy(const Call&)
{
    return htmlPage("Privacy", "What BrindleOrv stores, and who can see it",
                    readFile(":/pages/privacy.html"));
}

QByteArray picture(const Call& call)
{
    const QByteArray svg =
        readFile(":/doit/" + pictureFile(call.fields.number("image", 1, pictureCount)));
    // Placed in the page rather than linked, the picture can use the page's fonts.
    const QString markup = QString::fromUtf8(svg.mid(svg.indexOf("<svg")));
    // Whatever stood before the `<svg` tag, such as an XML declaration, has been cut off by now,
    // as it has no place in the middle of an HTML page.
    return htmlPage("Take a closer look", "Zoom in, then scroll to move about",
                    QString::fromUtf8(readFile(":/pages/picture.html")).arg(markup));
}

QByteArray problem(HttpStatus status)
{
    // These words serve any status that has no branch below, not just a missing page.
    const char* advice = "There is no such page. It may have been removed.";
    if (status == HttpStatus::Forbidden)
        advice = "This page is not open to you. Please log out and sign in again.";
    else if (status == HttpStatus::ServerError)
        advice = "Something went wrong on the server. Please try again later.";
    else if (status == HttpStatus::Unavailable)
        advice = "The server is busy making other reports. Please try again in a moment.";
    // The advice goes in unescaped, so its wording must be valid mark-up.
    return htmlPage("This page cannot be shown", "BrindleOrv",
                    QString("<p class=\"card empty\">%1</p>").arg(advice));
}

} // namespace orv::server::pages
