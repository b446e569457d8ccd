/*
 * Talks to a CalDAV server over blocking HTTP requests. A public call makes a Session of its own,
 * which checks the account's address and holds the TLS settings and login; opened() must be Ok
 * before anything is sent. Requests then go through send(), which follows redirects, to once(),
 * which runs a single exchange in a local event loop. Answers are read as multistatus XML and
 * turned into lists or records. Addresses from the caller or the server are held against the
 * account's server first, because the login goes out with the requests.
 */
#include "qt/caldav_server.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include "qt/dav_xml.h"
#include "qt/text_codec.h"

namespace pv::qt {

namespace {

constexpr int kMaxRedirects = 5;
// A sync-collection answer the server cut short (507) is asked on from its new token this many
// times at most.
constexpr int kMaxSyncRounds = 50;

bool isLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress a(host);
    return !a.isNull() && a.isLoopback();
}

bool sameServer(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

// Addresses, names, passwords and records travel in UTF-8; error texts are the program's own
// texts, in its text encoding.
QString utf8(const std::string& s) {
    return QString::fromStdString(s);
}
std::string utf8(const QString& s) {
    return s.toStdString();
}

std::string urlText(const QUrl& u) {
    return utf8(u.toString(QUrl::FullyEncoded));
}

TaskResult failure(TaskStatus status, const QString& text) {
    return TaskResult{status, fromQString(text)};
}

// A plain search of the bytes, without parsing, enough to tell a task from an event in the same
// collection.
bool holdsTodo(const QByteArray& ical) {
    return ical.contains("BEGIN:VTODO");
}

// One reply of the server: its status and body, or how the exchange failed.
struct Reply {
    // Ok here means that an HTTP answer arrived, whatever its status: a 404 leaves `result` Ok and
    // `status` 404. Callers must look at both.
    TaskResult result;
    int status = 0;
    QByteArray body;
    QByteArray etag;
    QUrl url;  // after the redirects followed
};

}  // namespace

// The requests of one call: the account's server, checked once, and the calls' common rules.
class CalDavServer::Session {
  public:
    // A constructor cannot return an answer, so the outcome of open() is kept for opened(). open()
    // reads account_ and sets base_, which the server checks of later requests depend on.
    Session(const TaskAccount& account, const CalDavLimits& limits,
            const QList<QSslCertificate>& extraCa, const std::atomic<bool>& cancelled)
        : account_(account), limits_(limits), cancelled_(cancelled) {
        opened_ = open();
        // A copy of the defaults is changed, so other connections of the program are not affected.
        // The extra certificates are added to the ones already trusted, not put in their place.
        tls_ = QSslConfiguration::defaultConfiguration();
        tls_.setProtocol(QSsl::TlsV1_2OrLater);
        if (!extraCa.isEmpty())
            tls_.addCaCertificates(extraCa);
        const QByteArray pair = QByteArray::fromStdString(account.user) + ':' +
                                QByteArray::fromStdString(account.password);
        auth_ = "Basic " + pair.toBase64();
    }

    const TaskResult& opened() const { return opened_; }
    const QUrl& base() const { return base_; }
    QString host() const { return base_.host(); }

    // A URL of the caller's (a list's or a record's), which must be on the account's server.
    TaskResult target(const std::string& text, QUrl& out) const {
        // Strict parsing refuses a malformed address instead of repairing it. A user name or
        // password inside the address is dropped, as the login comes from the account. `out` may
        // be used only when the result is Ok.
        out = QUrl(utf8(text), QUrl::StrictMode);
        if (!out.isValid() || !sameServer(out, base_))
            return failure(TaskStatus::BadAnswer,
                           QCoreApplication::translate(
                               "CalDav", "The address %1 is not on the account's server %2.")
                               .arg(out.toDisplayString(QUrl::RemoveUserInfo), host()));
        out.setUserInfo(QString());
        return {};
    }

    // An href of the server's answer, resolved against `against`; false when it leads to
    // another server.
    bool resolve(const QUrl& against, const QString& href, QUrl& out) const {
        out = against.resolved(QUrl(href));
        out.setUserInfo(QString());
        return out.isValid() && sameServer(out, base_);
    }

    // Follows redirects itself, sending the same verb, headers and body to each new address. `hop`
    // counts from 0, so with a limit of 5 the sixth answer that redirects again ends in an error.
    // The URL in the reply is the last one asked, and hrefs in the answer have to be resolved
    // against that one.
    Reply send(const QByteArray& verb, QUrl url, const QByteArray& body,
               const QList<std::pair<QByteArray, QByteArray>>& headers) {
        Reply r;
        for (int hop = 0;; ++hop) {
            r = once(verb, url, body, headers);
            // 304 lies in the redirect range but names no new address, so it goes back to the
            // caller like any other status.
            if (!r.result.ok() || r.status < 300 || r.status > 399 || r.status == 304)
                return r;
            if (hop == kMaxRedirects) {
                r.result = failure(
                    TaskStatus::BadAnswer,
                    QCoreApplication::translate("CalDav", "%1 sent the request on too many times.")
                        .arg(host()));
                return r;
            }
            QUrl next;
            // location_ was set by the once() just above. It may be relative, so it is resolved
            // against the address that sent it and not against the account's.
            if (location_.isEmpty() || !resolve(url, QString::fromLatin1(location_), next)) {
                r.result =
                    failure(TaskStatus::BadAnswer,
                            QCoreApplication::translate("CalDav",
                                                        "%1 sent the request on to another server; "
                                                        "it was not followed.")
                                .arg(host()));
                return r;
            }
            url = next;
        }
    }

    // The status of an exchange that ended in an HTTP status other than the ones `fine`.
    TaskResult statusResult(int status) const {
        switch (status) {
            case 401:
            case 403:
                return failure(
                    TaskStatus::Unauthorized,
                    QCoreApplication::translate("CalDav", "%1 refused the user name or password.")
                        .arg(host()));
            case 404:
            case 410:
                return failure(
                    TaskStatus::Gone,
                    QCoreApplication::translate("CalDav", "%1 has no such task list or record.")
                        .arg(host()));
            // The answer to a failed If-Match or If-None-Match, the headers put() and remove()
            // send.
            case 412:
                return failure(TaskStatus::Changed,
                               QCoreApplication::translate(
                                   "CalDav", "The record changed on %1 in the meantime.")
                                   .arg(host()));
            // These come from a gateway or a server that is down for a while, so they count as
            // Offline and not as an answer that cannot be used.
            case 502:
            case 503:
            case 504:
                return failure(TaskStatus::Offline,
                               QCoreApplication::translate(
                                   "CalDav", "%1 is not available at the moment (status %2).")
                                   .arg(host())
                                   .arg(status));
            default:
                return failure(TaskStatus::BadAnswer,
                               QCoreApplication::translate(
                                   "CalDav", "%1 answered with the unexpected status %2.")
                                   .arg(host())
                                   .arg(status));
        }
    }

    // A multistatus answer read, or why it could not be.
    std::optional<DavMultistatus> multistatus(Reply& r) const {
        // 207 is the status of a multistatus answer; anything else, 200 included, is refused. The
        // reason is left in `r.result`, so a caller that gets nothing back returns that.
        if (r.status != 207) {
            r.result = statusResult(r.status);
            return std::nullopt;
        }
        QString why;
        auto ms = readMultistatus(r.body, limits_.maxRecord, &why);
        if (!ms)
            r.result = failure(
                TaskStatus::BadAnswer,
                QCoreApplication::translate("CalDav", "The answer of %1 could not be used: %2.")
                    .arg(host(), why));
        return ms;
    }

    // Depth 0 asks about the resource itself, depth 1 about it and its direct members.
    Reply propfind(const QUrl& url, int depth, const QStringList& props) {
        return send("PROPFIND", url, propfindBody(props),
                    {{"Depth", QByteArray::number(depth)},
                     {"Content-Type", "application/xml; charset=utf-8"}});
    }

    // An empty `depth` leaves the header out, as the sync-collection request does; calendar-query
    // and calendar-multiget are sent with 1.
    Reply report(const QUrl& url, const QByteArray& body, const QByteArray& depth) {
        QList<std::pair<QByteArray, QByteArray>> headers{
            {"Content-Type", "application/xml; charset=utf-8"}};
        if (!depth.isEmpty())
            headers.push_back({"Depth", depth});
        return send("REPORT", url, body, headers);
    }

    // Takes out of every error text the password, should the server have put it back into one.
    TaskResult scrub(TaskResult r) const {
        const std::string& pw = account_.password;
        if (!pw.empty()) {
            for (std::size_t at = r.error.find(pw); at != std::string::npos;
                 at = r.error.find(pw, at))
                r.error.replace(at, pw.size(), "***");
        }
        return r;
    }

  private:
    TaskResult open() {
        QString text = utf8(account_.url).trimmed();
        if (text.isEmpty())
            return failure(TaskStatus::BadAnswer,
                           QCoreApplication::translate("CalDav", "No server address was given."));
        if (!text.contains(QLatin1String("://")))
            text.prepend(QLatin1String("https://"));
        QUrl u(text, QUrl::StrictMode);
        u.setUserInfo(QString());
        if (!u.isValid() || u.host().isEmpty())
            return failure(TaskStatus::BadAnswer,
                           QCoreApplication::translate("CalDav", "%1 is not a server's address.")
                               .arg(u.toDisplayString(QUrl::RemoveUserInfo)));
        u.setScheme(u.scheme().toLower());
        // findHome() compares this path with "/" to decide whether the well-known address may be
        // tried, so an address without a path must look the same as one that ends in a slash.
        if (u.path().isEmpty())
            u.setPath(QStringLiteral("/"));
        base_ = u;
        if (u.scheme() == QLatin1String("https"))
            return {};
        if (u.scheme() != QLatin1String("http"))
            return failure(
                TaskStatus::BadAnswer,
                QCoreApplication::translate("CalDav", "The address %1 is neither https nor http.")
                    .arg(u.toDisplayString(QUrl::RemoveUserInfo)));
        // Plain http needs either a loopback host or the user's permission. The refusal comes
        // while the Session is being made, before any request has carried the password.
        if (isLoopback(u.host()) || account_.plainHttpAllowed)
            return {};
        return failure(
            TaskStatus::InsecureRefused,
            QCoreApplication::translate("CalDav",
                                        "%1 is reached by plain http: the password and the list "
                                        "would cross the network unencrypted.")
                .arg(u.host()));
    }

    // One exchange without redirects, blocking until it ends. The network manager is local because
    // it belongs to the thread that makes it, and the calls come from a thread other than the
    // window's.
    Reply once(const QByteArray& verb, const QUrl& url, const QByteArray& body,
               const QList<std::pair<QByteArray, QByteArray>>& headers) {
        Reply r;
        r.url = url;
        // Cleared before the early returns, so that send() cannot act on the Location of an
        // earlier answer.
        location_.clear();
        if (cancelled_) {
            r.result = failure(QCoreApplication::translate("CalDav", "The program is ending."));
            return r;
        }
        // The last check before the Authorization header is set: whichever way the URL came here,
        // the login does not go to another server.
        if (!sameServer(url, base_)) {
            r.result =
                failure(TaskStatus::BadAnswer,
                        QCoreApplication::translate(
                            "CalDav", "%1 named a resource on another server; it was not taken.")
                            .arg(host()));
            return r;
        }
        QNetworkAccessManager nam;
        // With automatic redirects the manager would go on to the next address before send() could
        // compare its server.
        nam.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        nam.setStrictTransportSecurityEnabled(false);
        QNetworkRequest req(url);
        req.setSslConfiguration(tls_);
        req.setTransferTimeout(limits_.timeoutMs);
        // The cache is neither read nor written: states and records must be the server's present
        // ones, and the user's list is not left in a cache. Cookies are off too, so each request
        // stands on its Authorization header alone.
        req.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
        req.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        req.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        req.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        req.setRawHeader("Authorization", auth_);
        for (const auto& [name, value] : headers) req.setRawHeader(name, value);

        QEventLoop loop;
        // The transfer timeout set above runs out when no bytes move for that long. This timer
        // limits the whole exchange, so a server that sends a few bytes now and then cannot hold
        // the call for longer.
        QTimer deadline;
        deadline.setSingleShot(true);
        bool tooLarge = false;
        bool timedOut = false;
        QList<QSslError> sslErrors;
        QNetworkReply* reply = nam.sendCustomRequest(req, verb, body);
        // Adds what has arrived to the body, but checks the size first, so the body does not grow
        // past the limit; an answer of exactly maxAnswer bytes is still accepted. After an abort
        // it does nothing more.
        const auto take = [&] {
            if (tooLarge)
                return;
            const qint64 n = reply->bytesAvailable();
            if (r.body.size() + n > limits_.maxAnswer) {
                tooLarge = true;
                reply->abort();
                return;
            }
            r.body += reply->readAll();
        };
        // An announced length over the limit ends the exchange before the body is read. The count
        // in `take` is still needed, as an answer may come without a length.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > limits_.maxAnswer) {
                tooLarge = true;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, take);
        // The errors are only collected for the message. Nothing tells the reply to ignore them,
        // so the connection fails.
        QObject::connect(reply, &QNetworkReply::sslErrors, &loop,
                         [&](const QList<QSslError>& e) { sslErrors += e; });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The flag is set before abort(), because abort() makes the reply finish, and the flag is
        // what later tells this end from others.
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            reply->abort();
        });
        // The program's end is looked for from here, as it is told from another thread.
        bool ended = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
            if (cancelled_) {
                ended = true;
                reply->abort();
            }
        });
        // Looking ten times a second means a call ends about a tenth of a second after the program
        // asks for it, not after the full timeout.
        watch.start(100);
        deadline.start(limits_.timeoutMs);
        // If the reply were already finished, its signal would be gone and the loop would have
        // nothing to make it quit.
        if (!reply->isFinished())
            loop.exec();
        deadline.stop();
        watch.stop();
        // Takes the bytes that came in with the end of the reply. It can still find the answer too
        // large, so it must run before the outcome is judged below.
        if (!tooLarge && !timedOut && !ended)
            take();

        // The order of the tests matters. The program's own aborts all show up as
        // OperationCanceledError, so the flags for size and program end are looked at before the
        // timeout, or a too large answer would be reported as a late one. Certificate errors come
        // before the general handshake failure, as they can name the certificate.
        const auto error = reply->error();
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.etag = reply->rawHeader("ETag");
        location_ = reply->rawHeader("Location");
        const QString who = host();
        if (tooLarge) {
            r.result = failure(
                TaskStatus::BadAnswer,
                QCoreApplication::translate("CalDav",
                                            "The answer of %1 was larger than %2 MiB; nothing "
                                            "was taken from it.")
                    .arg(who)
                    .arg(limits_.maxAnswer / (qint64{1024} * 1024)));
        } else if (ended) {
            r.result = failure(QCoreApplication::translate("CalDav", "The program is ending."));
        } else if (!sslErrors.isEmpty()) {
            r.result = certificateFailure(sslErrors);
        } else if (timedOut || error == QNetworkReply::OperationCanceledError ||
                   error == QNetworkReply::TimeoutError) {
            // Milliseconds are rounded up to whole seconds for the text: 1500 gives (1500 + 999) /
            // 1000 = 2.
            r.result = failure(
                TaskStatus::Offline,
                QCoreApplication::translate("CalDav", "%1 did not answer within %2 seconds.")
                    .arg(who)
                    .arg((limits_.timeoutMs + 999) / 1000));
        } else if (error == QNetworkReply::SslHandshakeFailedError) {
            r.result = failure(TaskStatus::Certificate,
                               QCoreApplication::translate(
                                   "CalDav", "A secure connection to %1 could not be made.")
                                   .arg(who));
        } else if (error == QNetworkReply::ProtocolFailure) {
            r.result = failure(
                TaskStatus::BadAnswer,
                QCoreApplication::translate("CalDav", "%1 did not answer in HTTP.").arg(who));
        } else if (r.status == 0) {
            // Status 0 means that no HTTP status was received at all: the name was not found, the
            // connection was refused or it broke off. A server's 404 or 500 does not come here and
            // keeps its Ok result.
            r.result = failure(
                error == QNetworkReply::RemoteHostClosedError
                    ? QCoreApplication::translate("CalDav", "The connection to %1 was cut off.")
                          .arg(who)
                    : QCoreApplication::translate("CalDav", "%1 could not be reached.").arg(who));
        }
        // Part of a body may have arrived before the failure; clearing it keeps a caller from
        // reading half an answer.
        if (!r.result.ok())
            r.body.clear();
        delete reply;
        return r;
    }

    // These two members hide the free function of the same name inside the class, hence the full
    // pv::qt:: name in their bodies. The form with one argument stands for Offline.
    static TaskResult failure(const QString& offline) {
        return pv::qt::failure(TaskStatus::Offline, offline);
    }
    static TaskResult failure(TaskStatus s, const QString& text) {
        return pv::qt::failure(s, text);
    }

    // `errors` must not be empty, as front() is read at once; once() sees to that. The reason is
    // the first error's, while the certificate is the first one present in the list, since an
    // error may come without one.
    TaskResult certificateFailure(const QList<QSslError>& errors) const {
        QString reason = errors.front().errorString();
        QSslCertificate cert = errors.front().certificate();
        for (const QSslError& e : errors) {
            if (cert.isNull() && !e.certificate().isNull())
                cert = e.certificate();
        }
        const auto name = [](const QStringList& parts) {
            return parts.isEmpty() ? QCoreApplication::translate("CalDav", "(no name)")
                                   : parts.join(QLatin1String(", "));
        };
        return failure(
            TaskStatus::Certificate,
            QCoreApplication::translate("CalDav",
                                        "The certificate of %1 is not trusted: %2. It was issued "
                                        "to %3 by %4.")
                .arg(host(), reason, name(cert.subjectInfo(QSslCertificate::CommonName)),
                     name(cert.issuerInfo(QSslCertificate::CommonName))));
    }

    TaskAccount account_;
    CalDavLimits limits_;
    // A reference and not a copy, so that a cancellation made during a request is noticed. The
    // flag must outlive the Session.
    const std::atomic<bool>& cancelled_;
    TaskResult opened_;
    QUrl base_;
    QSslConfiguration tls_;
    QByteArray auth_;
    // The Location header of the latest exchange, handed from once() to send().
    QByteArray location_;
};

namespace {

using Session = CalDavServer::Session;

// The account's calendar home: its principal's calendar-home-set, found from the address the
// user gave (the principal itself, or a URL that tells the principal, or the server's root
// with its /.well-known/caldav).
TaskResult findHome(Session& s, QUrl& home) {
    const QStringList props{QStringLiteral("d:current-user-principal"),
                            QStringLiteral("c:calendar-home-set"),
                            QStringLiteral("d:resourcetype")};
    Reply r = s.propfind(s.base(), 0, props);
    // The well-known address is tried only when the user gave no path; with a path, a 404 is
    // reported as it is. send() follows the redirect that such an address commonly answers with.
    if (r.result.ok() && (r.status == 404 || r.status == 405) && s.base().path() == "/") {
        QUrl known = s.base();
        known.setPath(QStringLiteral("/.well-known/caldav"));
        r = s.propfind(known, 0, props);
    }
    if (!r.result.ok())
        return r.result;
    auto ms = s.multistatus(r);
    if (!ms)
        return r.result;
    QString principal;
    QString homeHref;
    for (const DavResponse& d : ms->responses) {
        if (principal.isEmpty())
            principal = d.principal;
        if (homeHref.isEmpty())
            homeHref = d.calendarHome;
    }
    // Without a named principal, the address that answered is taken for the principal itself.
    QUrl principalUrl = r.url;
    if (!principal.isEmpty() && !s.resolve(r.url, principal, principalUrl))
        return failure(TaskStatus::BadAnswer,
                       QCoreApplication::translate(
                           "CalDav", "%1 named a resource on another server; it was not taken.")
                           .arg(s.host()));
    // A home found in the first answer is used as it stands only when that address is the
    // principal. Otherwise the principal is asked and the earlier value dropped.
    if (homeHref.isEmpty() || principalUrl != r.url) {
        Reply p = s.propfind(principalUrl, 0, {QStringLiteral("c:calendar-home-set")});
        if (!p.result.ok())
            return p.result;
        auto pms = s.multistatus(p);
        if (!pms)
            return p.result;
        homeHref.clear();
        for (const DavResponse& d : pms->responses)
            if (homeHref.isEmpty())
                homeHref = d.calendarHome;
        // The home's href now comes from the principal's answer, so a relative one must be
        // resolved against that address.
        r.url = p.url;
    }
    if (homeHref.isEmpty())
        return failure(
            TaskStatus::BadAnswer,
            QCoreApplication::translate("CalDav", "%1 tells no place for this user's task lists.")
                .arg(s.host()));
    if (!s.resolve(r.url, homeHref, home))
        return failure(TaskStatus::BadAnswer,
                       QCoreApplication::translate(
                           "CalDav", "%1 named a resource on another server; it was not taken.")
                           .arg(s.host()));
    return {};
}

QString otherServer(const Session& s) {
    return QCoreApplication::translate("CalDav",
                                       "%1 named a resource on another server; it was not taken.")
        .arg(s.host());
}

// The records of a multistatus, resolved, into `out`; those without data are put in `missing`.
TaskResult takeRecords(const Session& s, const QUrl& list, const DavMultistatus& ms, TaskFetch& out,
                       QStringList* missing) {
    // Sorts the responses: removed records by their status, tasks with data into `out.records`,
    // and records with an etag but no data into `missing` for a second request. Without `missing`
    // these are passed over, and so are calendar objects that hold no task. One href on another
    // server refuses the whole answer.
    for (const DavResponse& d : ms.responses) {
        QUrl u;
        if (!s.resolve(list, d.href, u))
            return failure(TaskStatus::BadAnswer, otherServer(s));
        // The list may report on itself among its records. It is skipped before its status is
        // looked at; fetch() reads that entry on its own to see whether the answer was cut short.
        if (u.matches(list, QUrl::StripTrailingSlash))
            continue;
        if (d.status == 404 || d.status == 410) {
            out.removed.push_back(urlText(u));
            continue;
        }
        if (d.hasCalendarData) {
            if (holdsTodo(d.calendarData))
                out.records.push_back(
                    TaskRecord{urlText(u), utf8(d.etag), d.calendarData.toStdString()});
        } else if (missing && !d.etag.isEmpty()) {
            missing->push_back(u.path(QUrl::FullyEncoded));
        }
    }
    return {};
}

TaskResult stateOf(Session& s, const QUrl& list, std::string& out) {
    Reply r = s.propfind(list, 0, {QStringLiteral("d:sync-token"), QStringLiteral("cs:getctag")});
    if (!r.result.ok())
        return r.result;
    auto ms = s.multistatus(r);
    if (!ms)
        return r.result;
    for (const DavResponse& d : ms->responses) {
        // The sync-token is preferred because fetch() can ask for changes since it; a ctag only
        // tells that something changed.
        const QString state = !d.syncToken.isEmpty() ? d.syncToken : d.ctag;
        if (!state.isEmpty()) {
            out = utf8(state);
            return {};
        }
    }
    return failure(TaskStatus::BadAnswer,
                   QCoreApplication::translate(
                       "CalDav", "%1 tells neither a sync-token nor a ctag of the task list.")
                       .arg(s.host()));
}

// Every VTODO of the list, with the list's state read before them (so that a change made in
// between is fetched again next time rather than missed).
TaskFetch fetchAll(Session& s, const QUrl& list, const std::string& since) {
    TaskFetch f;
    f.result = stateOf(s, list, f.state);
    if (!f.result.ok())
        return f;
    // The state is the same as last time, so nothing is fetched. With `complete` false and no
    // records, the caller reads "no changes" and not "the list is empty".
    if (!since.empty() && f.state == since) {
        f.complete = false;
        return f;
    }
    Reply r = s.report(list, calendarQueryBody(), "1");
    auto ms = s.multistatus(r);
    if (!ms) {
        f.result = r.result;
        return f;
    }
    f.result = takeRecords(s, list, *ms, f, nullptr);
    // In a complete answer, a record that is not listed is gone, so `removed` stays empty as
    // TaskFetch promises.
    f.removed.clear();
    return f;
}

// The records named by `hrefs`, fetched in one calendar-multiget.
TaskResult fetchNamed(Session& s, const QUrl& list, const QStringList& hrefs, TaskFetch& f) {
    // A record deleted since the sync answer named it comes back here as 404 and is put in
    // `f.removed`.
    Reply r = s.report(list, multigetBody(hrefs), "1");
    auto ms = s.multistatus(r);
    if (!ms)
        return r.result;
    return takeRecords(s, list, *ms, f, nullptr);
}

}  // namespace

// The lock is needed because calls on another thread read the list through caCertificates(). That
// returns a copy, so a call under way keeps the certificates it began with and new ones count from
// the next call.
void CalDavServer::addCaCertificates(const QList<QSslCertificate>& certificates) {
    const std::lock_guard lock(mutex_);
    extraCa_ += certificates;
}

// False when the file cannot be read or holds no PEM certificate; nothing is added then.
bool CalDavServer::addCaCertificateFile(const QString& path) {
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(path, QSsl::Pem);
    if (certs.isEmpty())
        return false;
    addCaCertificates(certs);
    return true;
}

QList<QSslCertificate> CalDavServer::caCertificates() const {
    const std::lock_guard lock(mutex_);
    return extraCa_;
}

TaskResult CalDavServer::lists(const TaskAccount& account, std::vector<TaskListInfo>& out) {
    out.clear();
    Session s(account, limits_, caCertificates(), cancelled_);
    if (!s.opened().ok())
        return s.scrub(s.opened());
    QUrl home;
    if (TaskResult r = findHome(s, home); !r.ok())
        return s.scrub(r);
    // Depth 1 gives the home and the collections directly in it; the home itself is left out
    // below.
    Reply r = s.propfind(home, 1,
                         {QStringLiteral("d:resourcetype"), QStringLiteral("d:displayname"),
                          QStringLiteral("c:supported-calendar-component-set")});
    auto ms = s.multistatus(r);
    if (!ms)
        return s.scrub(r.result);
    for (const DavResponse& d : ms->responses) {
        QUrl u;
        // Relative to the address that answered, which may differ from `home` after a redirect. A
        // foreign href empties `out`, so no half list is returned with the error.
        if (!s.resolve(r.url, d.href, u)) {
            out.clear();
            return s.scrub(failure(TaskStatus::BadAnswer, otherServer(s)));
        }
        if (!d.calendar || u.matches(r.url, QUrl::StripTrailingSlash))
            continue;
        // A collection that does not say which components it takes is kept, since by the CalDAV
        // standard it then accepts all of them.
        if (d.components && !d.components->contains(QLatin1String("VTODO")))
            continue;
        out.push_back(TaskListInfo{urlText(u), utf8(d.displayName)});
    }
    return {};
}

TaskResult CalDavServer::createList(const TaskAccount& account, const std::string& displayName,
                                    TaskListInfo& out) {
    Session s(account, limits_, caCertificates(), cancelled_);
    if (!s.opened().ok())
        return s.scrub(s.opened());
    QUrl home;
    if (TaskResult r = findHome(s, home); !r.ok())
        return s.scrub(r);
    // Without the slash at the end, the new name would be glued to the last part of the home's
    // path instead of lying below it. The random name avoids a clash with an existing list, and
    // the display name travels in the body.
    QString path = home.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    QUrl url = home;
    url.setPath(path + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('/'));
    Reply r = s.send("MKCALENDAR", url, mkcalendarBody(utf8(displayName)),
                     {{"Content-Type", "application/xml; charset=utf-8"}});
    if (!r.result.ok())
        return s.scrub(r.result);
    if (r.status != 201 && r.status != 200)
        return s.scrub(s.statusResult(r.status));
    out = TaskListInfo{urlText(url), displayName};
    return {};
}

TaskResult CalDavServer::state(const TaskAccount& account, const std::string& listUrl,
                               std::string& out) {
    Session s(account, limits_, caCertificates(), cancelled_);
    if (!s.opened().ok())
        return s.scrub(s.opened());
    QUrl list;
    if (TaskResult r = s.target(listUrl, list); !r.ok())
        return s.scrub(r);
    return s.scrub(stateOf(s, list, out));
}

// With an empty `since` the whole list is read; otherwise a sync-collection report asks for the
// changes, and a server that does not take the token is read in full after all.
TaskFetch CalDavServer::fetch(const TaskAccount& account, const std::string& listUrl,
                              const std::string& since) {
    TaskFetch f;
    Session s(account, limits_, caCertificates(), cancelled_);
    QUrl list;
    // target() compares with the Session's base address, so it may run only after the address was
    // accepted.
    if (f.result = s.opened(); f.result.ok())
        f.result = s.target(listUrl, list);
    if (!f.result.ok()) {
        f.result = s.scrub(f.result);
        return f;
    }
    if (since.empty()) {
        f = fetchAll(s, list, since);
        f.result = s.scrub(f.result);
        return f;
    }
    // What changed since the token, asked on while the server says it cut its answer short.
    f.complete = false;
    QString token = utf8(since);
    QStringList missing;
    // Round 0 is the first request, so up to 50 more can follow it. If the answer is still cut
    // short then, the last token is returned as the state and the next fetch goes on from there.
    for (int round = 0;; ++round) {
        Reply r = s.report(list, syncCollectionBody(token), {});
        if (!r.result.ok()) {
            f.result = s.scrub(r.result);
            return f;
        }
        // The token is not taken (expired, or a ctag of a server without sync-collection):
        // everything, then.
        if (r.status == 400 || r.status == 403 || r.status == 405 || r.status == 409 ||
            r.status == 412 || r.status == 415 || r.status == 422 || r.status == 501) {
            // This must come before multistatus(), which would report a 403 as a refused password.
            // What earlier rounds gathered is replaced as a whole. Where `since` is a ctag that
            // has not changed, fetchAll() answers "no changes" without reading the records.
            f = fetchAll(s, list, since);
            f.result = s.scrub(f.result);
            return f;
        }
        auto ms = s.multistatus(r);
        if (!ms) {
            f.result = s.scrub(r.result);
            return f;
        }
        if (TaskResult t = takeRecords(s, list, *ms, f, &missing); !t.ok()) {
            // A failure in a later round drops what the earlier ones brought, state included, so
            // the caller cannot store a token for changes it did not get.
            f = TaskFetch{s.scrub(t), {}, {}, {}, true};
            return f;
        }
        // Without a new token there is neither a point to ask on from nor a state to keep for the
        // next fetch.
        if (ms->syncToken.isEmpty()) {
            f = TaskFetch{
                s.scrub(failure(TaskStatus::BadAnswer,
                                QCoreApplication::translate("CalDav", "%1 gave no new sync-token.")
                                    .arg(s.host()))),
                {},
                {},
                {},
                true};
            return f;
        }
        // By RFC 6578 a server that cuts its answer short reports status 507 for the list's own
        // URL. A 507 on a single record does not count.
        const bool truncated =
            std::any_of(ms->responses.begin(), ms->responses.end(), [&](const DavResponse& d) {
                QUrl u;
                return d.status == 507 && s.resolve(list, d.href, u) &&
                       u.matches(list, QUrl::StripTrailingSlash);
            });
        token = ms->syncToken;
        if (!truncated || round == kMaxSyncRounds)
            break;
    }
    // Some servers name a changed record with its etag alone. These are gathered over all rounds
    // and fetched together at the end.
    if (!missing.isEmpty()) {
        if (TaskResult t = fetchNamed(s, list, missing, f); !t.ok()) {
            f = TaskFetch{s.scrub(t), {}, {}, {}, true};
            return f;
        }
    }
    // The state is set last, when the records belonging to it are in hand; a token saved earlier
    // would make the next fetch pass over them.
    f.state = utf8(token);
    return f;
}

TaskResult CalDavServer::put(const TaskAccount& account, const std::string& recordUrl,
                             const std::string& ical, const std::string& ifMatch,
                             std::string& etag) {
    Session s(account, limits_, caCertificates(), cancelled_);
    if (!s.opened().ok())
        return s.scrub(s.opened());
    QUrl url;
    if (TaskResult r = s.target(recordUrl, url); !r.ok())
        return s.scrub(r);
    QList<std::pair<QByteArray, QByteArray>> headers{
        {"Content-Type", "text/calendar; charset=utf-8"}};
    // One of the two conditions goes with every write, so a record changed or created by someone
    // else in the meantime is not overwritten: the server answers 412, which becomes Changed.
    if (ifMatch.empty())
        headers.push_back({"If-None-Match", "*"});
    else
        headers.push_back({"If-Match", QByteArray::fromStdString(ifMatch)});
    Reply r = s.send("PUT", url, QByteArray::fromStdString(ical), headers);
    if (!r.result.ok())
        return s.scrub(r.result);
    if (r.status != 200 && r.status != 201 && r.status != 204)
        return s.scrub(s.statusResult(r.status));
    // Kept as the header gave it, quotes included, because a later put() or remove() sends it back
    // unaltered in If-Match. It is empty when the server sent none.
    etag = r.etag.toStdString();
    return {};
}

TaskResult CalDavServer::remove(const TaskAccount& account, const std::string& recordUrl,
                                const std::string& ifMatch) {
    Session s(account, limits_, caCertificates(), cancelled_);
    if (!s.opened().ok())
        return s.scrub(s.opened());
    QUrl url;
    if (TaskResult r = s.target(recordUrl, url); !r.ok())
        return s.scrub(r);
    QList<std::pair<QByteArray, QByteArray>> headers;
    // Without an etag no condition is sent, and the record is deleted whatever its present
    // version.
    if (!ifMatch.empty())
        headers.push_back({"If-Match", QByteArray::fromStdString(ifMatch)});
    Reply r = s.send("DELETE", url, {}, headers);
    if (!r.result.ok())
        return s.scrub(r.result);
    // 404 and 410 count as success, so a delete repeated after a lost answer ends well. A 412 goes
    // on to statusResult() and comes back as Changed.
    if (r.status == 200 || r.status == 204 || r.status == 404 || r.status == 410)
        return {};
    return s.scrub(s.statusResult(r.status));
}

}  // namespace pv::qt
