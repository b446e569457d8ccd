#pragma once
// The WebDAV and CalDAV XML a task list's server answers with (a 207 multistatus), read with
// QXmlStreamReader, and the bodies of the requests the client sends, written with
// QXmlStreamWriter. Only the properties the client asks for are kept; everything else is passed
// over.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pv::qt {

// One <response> of a multistatus: a resource and those of its properties the server found.
struct DavResponse {
    QString href;
    // The status of the response as a whole (sync-collection gives 404 for a removed member);
    // 0 when the response has propstats instead.
    int status = 0;
    bool collection = false;
    bool calendar = false;
    QString displayName;
    // The components a calendar collection takes; nothing when the server did not say, which
    // means any.
    std::optional<QStringList> components;
    QString etag;
    bool hasCalendarData = false;
    QByteArray calendarData;
    QString principal;  // current-user-principal's href
    QString calendarHome;
    QString syncToken;
    QString ctag;
};

struct DavMultistatus {
    std::vector<DavResponse> responses;
    // The new token of a sync-collection report.
    QString syncToken;
};

// Reads a multistatus body. Nothing, with `error` set, when the body is not well-formed XML, is
// not a multistatus, or holds a calendar-data larger than `maxRecord` bytes.
std::optional<DavMultistatus> readMultistatus(const QByteArray& body, qint64 maxRecord,
                                              QString* error);

// The request bodies.
QByteArray propfindBody(const QStringList& props);
QByteArray mkcalendarBody(const QString& displayName);
QByteArray calendarQueryBody();
QByteArray syncCollectionBody(const QString& token);
QByteArray multigetBody(const QStringList& hrefs);

}  // namespace pv::qt
