#include "platform/webpage.h"

#include "platform/httpget.h"
#include "platform/textencoding.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace {

// The media type without its parameters: "text/html; charset=utf-8" is "text/html".
bool servedAsHtml(const QByteArray& contentType)
{
    const QByteArray mediaType = contentType.split(';').value(0).trimmed().toLower();
    return mediaType == "text/html" || mediaType == "application/xhtml+xml";
}

bool beginsWithMarkup(const QByteArray& body)
{
    // A page starts within its first bytes; only they are decoded, whatever the size of the body.
    constexpr qsizetype looked = 4096;
    const QString start = decodeText(body.left(looked)).text.trimmed();
    static const QString openings[] = {u"<!doctype"_s, u"<html"_s, u"<head"_s,  u"<body"_s,  u"<?xml"_s,
                                       u"<!--"_s,      u"<meta"_s, u"<title"_s, u"<script"_s};
    for (const QString& opening : openings)
        if (start.startsWith(opening, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

bool isWebPage(const HttpReply& reply)
{
    return servedAsHtml(reply.contentType) || beginsWithMarkup(reply.body);
}
