#include "server/routing/router.h"

#include "common/form.h"
#include "server/log.h"
#include "server/render/html.h"
#include "server/render/pages.h"
#include "server/routing/routes.h"
#include "server/storage/privatefile.h"

namespace orv::server {
namespace {

constexpr char cookiePrefix[] = "__Host-signin=";

QString signInCookie(const HttpRequest& request)
{
    for (const QByteArray& part : request.cookies.split(';')) {
        if (const QByteArray cookie = part.trimmed(); cookie.startsWith(cookiePrefix))
            return QString::fromLatin1(cookie.mid(qstrlen(cookiePrefix)));
    }
    return {};
}

/// Addresses hold the user's token and pages hold marks and passwords, so none may be kept or
/// passed on.
HttpResponse privateResponse(QByteArray contentType, QByteArray body,
                             HttpStatus status = HttpStatus::Ok)
{
    return {status,
            std::move(contentType),
            std::move(body),
            {{"Cache-Control", "no-store"},
             {"Referrer-Policy", "no-referrer"},
             {"X-Content-Type-Options", "nosniff"}}};
}

HttpResponse pageResponse(QByteArray html, HttpStatus status = HttpStatus::Ok)
{
    HttpResponse response = privateResponse("text/html; charset=utf-8", std::move(html), status);
    response.headers.push_back(
        {"Content-Security-Policy",
         "default-src 'none'; style-src 'unsafe-inline'; font-src 'self'; img-src 'self' data:"});
    return response;
}

HttpResponse problemResponse(HttpStatus status)
{
    return pageResponse(pages::problem(status), status);
}

HttpResponse problemOnly(HttpStatus status, const Refusal* /*refusal*/)
{
    return problemResponse(status);
}

/// A var1 reply is read to its very end, so only a success reply may carry more than its field.
HttpResponse formResponse(const FormRoute& route, const QString& value, const FormFields& details)
{
    FormFields fields{{route.replyField, value}};
    if (qstrcmp(route.replyField, "success") == 0)
        fields.append(details);
    return privateResponse("application/x-www-form-urlencoded", encodeForm(fields));
}

/// Names the field at fault, where there is one, and says what is wrong with it.
HttpResponse formRefusal(const FormRoute& route, const Refusal* refusal)
{
    FormFields fields{{route.replyField, route.refusal}};
    if (refusal && !refusal->field().isEmpty() && qstrcmp(route.replyField, "success") == 0) {
        fields.append({"field", refusal->field()});
        fields.append({"reason", QString::fromUtf8(refusal->what())});
    }
    return privateResponse("application/x-www-form-urlencoded", encodeForm(fields));
}

HttpResponse answerForm(const FormRoute& route, Call& call)
{
    const QString cookie = call.cookie;
    const QString value = route.handle(call);
    HttpResponse response = formResponse(route, value, call.replyDetails);
    response.notBefore = call.answerNotBefore;
    if (call.cookie != cookie)
        response.headers.push_back(
            {"Set-Cookie", cookiePrefix + call.cookie.toLatin1()
                               + "; Path=/; Secure; HttpOnly; SameSite=Strict"});
    return response;
}

HttpResponse makeReport(const ReportRoute& route, const Call& call, const QByteArray& accept)
{
    if (route.form == ReportRoute::Page)
        return pageResponse(toHtml(route.report(call)));

    // Noted first: if this export is refused, a mail must fail too rather than carry an earlier
    // one.
    const QString address = QString::fromLatin1(
        route.path + ('?' + call.fields.encodedWithout(route.access.tokenField)));
    call.write([&](Sql& sql) { signins::setLastExport(sql, call.caller.id, address); });
    const Report report = route.report(call);

    // The app's web view cannot show a CSV file, so it gets the same tables as a page.
    if (route.form == ReportRoute::Csv && !accept.contains("text/csv"))
        return pageResponse(
            toHtml(report, "To get this as a CSV file, e-mail it to yourself below."));
    const Attachment file = route.file(report);
    HttpResponse response = privateResponse(file.contentType, file.content);
    response.headers.push_back(
        {"Content-Disposition", "inline; filename=\"" + file.fileName + '"'});
    return response;
}

HttpResponse answerReport(const ReportRoute& route, const Call& call, const QByteArray& accept)
{
    ReportTurns& turns = call.services.reportTurns;
    const std::optional<ReportTurns::Turn> turn = turns.take();
    if (!turn) {
        qCInfo(serverLog, "%s refused for %s: too many reports at once", route.path,
               qUtf8Printable(call.peer));
        return problemResponse(HttpStatus::Unavailable);
    }
    return turns.make([&] { return makeReport(route, call, accept); });
}

HttpResponse answerAsset(const QByteArray& path)
{
    struct Asset
    {
        const char* path;
        const char* resource;
        const char* contentType;
    };
    static constexpr Asset assets[]{
        {"/assets/Inter-Regular.otf", ":/fonts/Inter-Regular.otf", "font/otf"},
        {"/assets/Inter-SemiBold.otf", ":/fonts/Inter-SemiBold.otf", "font/otf"},
        {"/assets/contours.svg", ":/assets/contours.svg", "image/svg+xml"},
    };
    const auto* asset = routeAt<Asset>(assets, path);
    if (!asset)
        return problemResponse(HttpStatus::NotFound);
    return {HttpStatus::Ok,
            asset->contentType,
            readFile(asset->resource),
            {{"Cache-Control", "max-age=86400"}}};
}

/// Names the caller in the log by school and user id, never by token, so that misuse can be traced.
QString whoIs(Services& services, const std::optional<SignIn>& caller, const QString& peer)
{
    if (!caller || caller->account == 0)
        return peer;
    try {
        const QString name = services.database.read(
            [&](Sql& sql) { return accounts::describe(sql, caller->account); });
        return name + " at " + peer;
    } catch (const std::exception&) {
        return peer;
    }
}

/// Runs `answer` if the gate admits the request, and `refuse` if it does not or `answer` throws.
template <typename Route, typename Answer, typename Refuse>
HttpResponse guarded(Services& services, const HttpRequest& request, const QDateTime& now,
                     const Route& route, Answer answer, Refuse refuse)
{
    const QString peer = QString::fromLatin1(request.peer);
    std::optional<SignIn> caller;
    try {
        const Fields fields(request.fields);
        caller = admit(services.database, route.access, fields, now);
        if (caller) {
            Call call{services, fields, *caller, now, signInCookie(request), peer};
            return answer(call);
        }
        qCInfo(serverLog, "%s refused for %s: The sign-in, role or school is wrong.", route.path,
               qUtf8Printable(peer));
        return refuse(HttpStatus::Forbidden, nullptr);
    } catch (const Refusal& refusal) {
        // A field's reason is short, and needs the field's name beside it.
        const QString field = refusal.field().isEmpty() ? QString() : refusal.field() + ": ";
        qCInfo(serverLog, "%s refused for %s: %s%s", route.path,
               qUtf8Printable(whoIs(services, caller, peer)), qUtf8Printable(field),
               refusal.what());
        return refuse(HttpStatus::BadRequest, &refusal);
    } catch (const std::exception& error) {
        qCWarning(serverLog, "%s failed for %s: %s", route.path,
                  qUtf8Printable(whoIs(services, caller, peer)), error.what());
        return refuse(HttpStatus::ServerError, nullptr);
    }
}

} // namespace

HttpResponse respond(Services& services, const HttpRequest& request, const QDateTime& now)
{
    if (request.method == HttpRequest::Method::Post) {
        const FormRoute* route = routeAt(formRoutes(), request.path);
        if (!route)
            return problemResponse(HttpStatus::NotFound);
        // The app reads no status codes: a refusal is a reply like any other.
        return guarded(
            services, request, now, *route, [&](Call& call) { return answerForm(*route, call); },
            [&](HttpStatus, const Refusal* refusal) { return formRefusal(*route, refusal); });
    }
    if (const ReportRoute* route = routeAt(reportRoutes(), request.path)) {
        return guarded(
            services, request, now, *route,
            [&](const Call& call) { return answerReport(*route, call, request.accept); },
            problemOnly);
    }
    if (const PageRoute* route = routeAt(pageRoutes(), request.path)) {
        return guarded(
            services, request, now, *route,
            [&](const Call& call) { return pageResponse(route->render(call)); }, problemOnly);
    }
    return answerAsset(request.path);
}

} // namespace orv::server
