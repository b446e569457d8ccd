/*
 * Turns the XML of a multistatus body into DavMultistatus values and builds the five request
 * bodies, with one small class for each direction. Reader walks the body once, forwards only: read
 * checks the root and hands each response element down to response, propstat and props, which
 * share one stream reader and one error text. The first failure ends the loops on the way back up,
 * and readMultistatus then gives nothing, not a partial result. Writer declares the namespaces as
 * it is constructed, so each body function creates it before writing its first element.
 */
#include "qt/dav_xml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace pv::qt {

namespace {

// Elements are matched by these namespace names and not by their prefix, so a server may bind
// whatever prefix it likes.
const QString kDav = QStringLiteral("DAV:");
const QString kCalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
const QString kCalServer = QStringLiteral("http://calendarserver.org/ns/");

// Deeper than any answer of these requests goes; a deeper one is hostile.
constexpr int kMaxDepth = 64;

// Looks at the element the reader stands on without moving past it; the caller still has to read
// or skip it.
bool is(const QXmlStreamReader& x, const QString& ns, QLatin1StringView name) {
    return x.namespaceUri() == ns && x.name() == name;
}

// "HTTP/1.1 404 Not Found" → 404; 0 when it is not a status line.
int statusCode(const QString& line) {
    // simplified() folds runs of blanks and line ends, so a status line broken or indented by the
    // server still splits at single spaces. "HTTP/1.1 abc" gives 0, which propstat does not count
    // as a success.
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    if (parts.size() < 2 || !parts[0].startsWith(QLatin1String("HTTP/")))
        return 0;
    bool ok = false;
    const int code = parts[1].toInt(&ok);
    return ok ? code : 0;
}

// A recursive descent over one stream. Each method that reads an element is entered on its start
// tag and, unless something failed, leaves the reader on the matching end tag. The callers' loops
// rely on this: readNextStartElement() returns false at the end tag of the enclosing element, so a
// method that stopped early would make its caller's loop end or continue at the wrong level.
class Reader {
  public:
    Reader(const QByteArray& body, qint64 maxRecord) : x_(body), maxRecord_(maxRecord) {
        // is() needs this: without namespace processing, namespaceUri() would be empty and no
        // element would match.
        x_.setNamespaceProcessing(true);
    }

    std::optional<DavMultistatus> read(QString* error) {
        DavMultistatus out;
        // The root alone is read: what may follow it is not looked at.
        if (!x_.readNextStartElement() || !is(x_, kDav, QLatin1StringView("multistatus"))) {
            fail(x_.hasError() ? QStringLiteral("the answer is not well-formed XML")
                               : QStringLiteral("the answer is not a WebDAV multistatus"));
        }
        while (!failed() && x_.readNextStartElement()) {
            if (is(x_, kDav, QLatin1StringView("response")))
                out.responses.push_back(response());
            else if (is(x_, kDav, QLatin1StringView("sync-token")))
                out.syncToken = text();
            else
                skip();
        }
        // The loop ends in the same way at the root's end tag and at a break in the XML. A body
        // cut off in the middle leaves an error in the reader, so it is refused here even though
        // some responses were already read.
        if (!failed() && (x_.hasError() || !x_.isEndElement()))
            fail(QStringLiteral("the answer is not well-formed XML"));
        if (failed()) {
            // `error` may be null, and it is left untouched on success.
            if (error)
                *error = error_;
            return std::nullopt;
        }
        return out;
    }

  private:
    bool failed() const { return !error_.isEmpty(); }
    void fail(const QString& why) {
        // The first reason is kept, so a later failure met while unwinding does not hide the real
        // cause. A non-empty text is also what failed() tests, so `why` must not be empty.
        if (error_.isEmpty())
            error_ = why;
    }

    // Skips the element the reader stands on, bounding the depth it goes to.
    void skip() {
        // The skipped element itself counts as 1, so 63 levels below it are accepted and the 64th,
        // which brings the depth to 65, fails.
        int depth = 1;
        // atEnd() also turns true after a parse error, so broken XML ends the loop without an
        // error text here; read() finds the reader's own error afterwards.
        while (depth > 0 && !x_.atEnd()) {
            const auto t = x_.readNext();
            if (t == QXmlStreamReader::StartElement) {
                if (++depth > kMaxDepth) {
                    fail(QStringLiteral("the answer nests too deep"));
                    return;
                }
            } else if (t == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
    }

    // Leaves the reader on the element's end tag. Text inside child elements is dropped, and the
    // blanks that indented XML puts around a value are trimmed.
    QString text() {
        const QString s = x_.readElementText(QXmlStreamReader::SkipChildElements);
        return s.trimmed();
    }

    // The text of the first <href> inside the element the reader stands on.
    QString href() {
        // The loop goes on after the first href, because the reader has to reach the end tag of
        // the enclosing element. The result is empty when there is no href, as in a principal
        // answered with <unauthenticated/>.
        QString out;
        while (!failed() && x_.readNextStartElement()) {
            if (out.isEmpty() && is(x_, kDav, QLatin1StringView("href")))
                out = text();
            else
                skip();
        }
        return out;
    }

    DavResponse response() {
        DavResponse r;
        while (!failed() && x_.readNextStartElement()) {
            if (is(x_, kDav, QLatin1StringView("href"))) {
                r.href = text();
            } else if (is(x_, kDav, QLatin1StringView("status"))) {
                r.status = statusCode(text());
            } else if (is(x_, kDav, QLatin1StringView("propstat"))) {
                propstat(r);
            } else {
                skip();
            }
        }
        return r;
    }

    void propstat(DavResponse& r) {
        // The properties are read into a copy and kept only when their status is a success.
        DavResponse found;
        // The status may come before or after the properties, so nothing can be decided until the
        // whole propstat is read. Without a status line this stays 0 and the properties are
        // dropped.
        int status = 0;
        while (!failed() && x_.readNextStartElement()) {
            if (is(x_, kDav, QLatin1StringView("status")))
                status = statusCode(text());
            else if (is(x_, kDav, QLatin1StringView("prop")))
                props(found);
            else
                skip();
        }
        if (status < 200 || status > 299)
            return;
        // A response may hold several propstats, so only what this one found is copied over. With
        // an etag under 200 and a display name under 404, `r` gets the etag and its display name
        // stays as it was.
        if (found.collection)
            r.collection = true;
        if (found.calendar)
            r.calendar = true;
        if (!found.displayName.isEmpty())
            r.displayName = found.displayName;
        // Tests whether the server sent a component set, not whether the set has entries; an empty
        // set is carried over as an empty list.
        if (found.components)
            r.components = found.components;
        if (!found.etag.isEmpty())
            r.etag = found.etag;
        if (found.hasCalendarData) {
            r.hasCalendarData = true;
            r.calendarData = found.calendarData;
        }
        if (!found.principal.isEmpty())
            r.principal = found.principal;
        if (!found.calendarHome.isEmpty())
            r.calendarHome = found.calendarHome;
        if (!found.syncToken.isEmpty())
            r.syncToken = found.syncToken;
        if (!found.ctag.isEmpty())
            r.ctag = found.ctag;
    }

    void props(DavResponse& r) {
        while (!failed() && x_.readNextStartElement()) {
            if (is(x_, kDav, QLatin1StringView("resourcetype"))) {
                while (!failed() && x_.readNextStartElement()) {
                    if (is(x_, kDav, QLatin1StringView("collection")))
                        r.collection = true;
                    else if (is(x_, kCalDav, QLatin1StringView("calendar")))
                        r.calendar = true;
                    // Needed after a match too, as is() does not consume the element. Otherwise
                    // the next call would meet the end tag of <collection/>, return false and
                    // leave the loop before a <calendar/> that follows it.
                    skip();
                }
            } else if (is(x_, kDav, QLatin1StringView("displayname"))) {
                r.displayName = text();
            } else if (is(x_, kCalDav, QLatin1StringView("supported-calendar-component-set"))) {
                // A local list makes the result present even when the element has no comp
                // children, which differs from the element being absent.
                QStringList comps;
                while (!failed() && x_.readNextStartElement()) {
                    if (is(x_, kCalDav, QLatin1StringView("comp")))
                        comps.push_back(x_.attributes().value(QLatin1String("name")).toString());
                    skip();
                }
                r.components = comps;
            } else if (is(x_, kDav, QLatin1StringView("getetag"))) {
                r.etag = text();
            } else if (is(x_, kCalDav, QLatin1StringView("calendar-data"))) {
                // Read directly and not through text(), so the record keeps its leading and
                // trailing blanks and line ends.
                const QString data = x_.readElementText(QXmlStreamReader::SkipChildElements);
                r.calendarData = data.toUtf8();
                r.hasCalendarData = true;
                // The limit counts UTF-8 bytes, not characters: with a limit of 1000, a record of
                // 1000 bytes passes and one of 1001 fails the whole answer, not just this
                // response.
                if (r.calendarData.size() > maxRecord_)
                    fail(QStringLiteral("a record of the answer is too large"));
            } else if (is(x_, kDav, QLatin1StringView("current-user-principal"))) {
                r.principal = href();
            } else if (is(x_, kCalDav, QLatin1StringView("calendar-home-set"))) {
                r.calendarHome = href();
            } else if (is(x_, kDav, QLatin1StringView("sync-token"))) {
                r.syncToken = text();
            } else if (is(x_, kCalServer, QLatin1StringView("getctag"))) {
                r.ctag = text();
            } else {
                skip();
            }
        }
    }

    QXmlStreamReader x_;
    qint64 maxRecord_;
    QString error_;
};

// A writer with the three namespaces bound to d:, c: and cs: on its root element.
class Writer {
  public:
    // The declarations are written before any element is open, so they land on the first one
    // started afterwards. `out` must outlive the writer, which appends to it directly.
    explicit Writer(QByteArray* out) : x_(out) {
        x_.writeStartDocument();
        x_.writeNamespace(kDav, QStringLiteral("d"));
        x_.writeNamespace(kCalDav, QStringLiteral("c"));
        x_.writeNamespace(kCalServer, QStringLiteral("cs"));
    }
    QXmlStreamWriter& operator*() { return x_; }
    QXmlStreamWriter* operator->() { return &x_; }
    // "d:displayname" → the element in its namespace.
    void empty(const QString& qualified) {
        // "c:calendar-data" splits at 1 into the prefix "c" and the name "calendar-data". A name
        // without a colon, or with an unknown prefix, goes into the DAV: namespace.
        const qsizetype colon = qualified.indexOf(QLatin1Char(':'));
        const QString prefix = qualified.left(colon);
        const QString ns = prefix == QLatin1String("c")    ? kCalDav
                           : prefix == QLatin1String("cs") ? kCalServer
                                                           : kDav;
        x_.writeEmptyElement(ns, qualified.mid(colon + 1));
    }
    void props(const QStringList& names) {
        x_.writeStartElement(kDav, QStringLiteral("prop"));
        for (const QString& n : names) empty(n);
        x_.writeEndElement();
    }
    void end() { x_.writeEndDocument(); }

  private:
    QXmlStreamWriter x_;
};

}  // namespace

std::optional<DavMultistatus> readMultistatus(const QByteArray& body, qint64 maxRecord,
                                              QString* error) {
    return Reader(body, maxRecord).read(error);
}

QByteArray propfindBody(const QStringList& props) {
    QByteArray out;
    Writer w(&out);
    w->writeStartElement(kDav, QStringLiteral("propfind"));
    // The names use the prefixes that empty() knows, such as "d:getetag" or "cs:getctag", whatever
    // prefixes the server uses in its answer.
    w.props(props);
    w->writeEndElement();
    w.end();
    return out;
}

QByteArray mkcalendarBody(const QString& displayName) {
    QByteArray out;
    Writer w(&out);
    w->writeStartElement(kCalDav, QStringLiteral("mkcalendar"));
    w->writeStartElement(kDav, QStringLiteral("set"));
    w->writeStartElement(kDav, QStringLiteral("prop"));
    w->writeTextElement(kDav, QStringLiteral("displayname"), displayName);
    w->writeStartElement(kCalDav, QStringLiteral("supported-calendar-component-set"));
    w->writeEmptyElement(kCalDav, QStringLiteral("comp"));
    // An empty element stays open for attributes until the next write, so the name lands on comp.
    // It takes no end call of its own: the four that follow close the component set, prop, set and
    // mkcalendar.
    w->writeAttribute(QStringLiteral("name"), QStringLiteral("VTODO"));
    w->writeEndElement();
    w->writeEndElement();
    w->writeEndElement();
    w->writeEndElement();
    w.end();
    return out;
}

QByteArray calendarQueryBody() {
    QByteArray out;
    Writer w(&out);
    w->writeStartElement(kCalDav, QStringLiteral("calendar-query"));
    w.props({QStringLiteral("d:getetag"), QStringLiteral("c:calendar-data")});
    w->writeStartElement(kCalDav, QStringLiteral("filter"));
    w->writeStartElement(kCalDav, QStringLiteral("comp-filter"));
    w->writeAttribute(QStringLiteral("name"), QStringLiteral("VCALENDAR"));
    // The VTODO filter is nested in the VCALENDAR one because filters follow the structure of the
    // calendar data: a calendar object matches when it contains a task.
    w->writeEmptyElement(kCalDav, QStringLiteral("comp-filter"));
    w->writeAttribute(QStringLiteral("name"), QStringLiteral("VTODO"));
    w->writeEndElement();
    w->writeEndElement();
    w->writeEndElement();
    w.end();
    return out;
}

QByteArray syncCollectionBody(const QString& token) {
    QByteArray out;
    Writer w(&out);
    w->writeStartElement(kDav, QStringLiteral("sync-collection"));
    // Written even when `token` is empty: an empty sync-token element asks for a first, full
    // synchronisation, and a stored token for the changes since it.
    w->writeTextElement(kDav, QStringLiteral("sync-token"), token);
    w->writeTextElement(kDav, QStringLiteral("sync-level"), QStringLiteral("1"));
    w.props({QStringLiteral("d:getetag"), QStringLiteral("c:calendar-data")});
    w->writeEndElement();
    w.end();
    return out;
}

QByteArray multigetBody(const QStringList& hrefs) {
    QByteArray out;
    Writer w(&out);
    w->writeStartElement(kCalDav, QStringLiteral("calendar-multiget"));
    w.props({QStringLiteral("d:getetag"), QStringLiteral("c:calendar-data")});
    // writeTextElement() escapes the text, so an "&" in an href does not break the XML. An empty
    // list gives a body without any href.
    for (const QString& h : hrefs) w->writeTextElement(kDav, QStringLiteral("href"), h);
    w->writeEndElement();
    w.end();
    return out;
}

}  // namespace pv::qt
