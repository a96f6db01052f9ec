/*
 * Builds the raw text of a mail: a block of headers, then the text, and with an attachment a
 * multipart body that holds both. `toMime` checks the addresses before it places them in headers,
 * and the helpers choose between plain text and an encoding for the rest. Lines end in CRLF
 * throughout.
 */
#include "server/mail/message.h"

#include "server/access/secrets.h"
#include "server/failure.h"
#include "server/names.h"

#include <algorithm>

namespace orv::server {
namespace {

// A multiple of four, so a full base64 line holds whole groups, 57 bytes of content.
constexpr qsizetype longestLine = 76;

// Control characters, line breaks among them, make a text not plain, and so does `=?`, which a
// mail reader could take for the start of an encoded word.
bool isPlainLine(const QString& text)
{
    return text.size() <= longestLine && !text.contains("=?")
           && std::ranges::all_of(text, [](QChar c) { return c >= u' ' && c <= u'~'; });
}

// For example, 100 bytes become 136 characters, in lines of 76 and 60. Empty content gives no
// lines.
QByteArray base64Lines(const QByteArray& content)
{
    const QByteArray encoded = content.toBase64();
    QByteArray lines;
    for (qsizetype start = 0; start < encoded.size(); start += longestLine)
        lines += encoded.mid(start, longestLine) + "\r\n";
    return lines;
}

QByteArray headerText(const QString& text)
{
    if (isPlainLine(text))
        return text.toLatin1();
    // An encoded word must be short and hold whole characters.
    constexpr qsizetype charactersPerWord = 10;
    // Split by code point, since cutting UTF-16 could part a surrogate pair. Ten characters take
    // at most 40 bytes in UTF-8, or 56 in base64, so a word with its 12 characters of framing
    // stays within 68.
    const QList<uint> characters = text.toUcs4();
    QByteArrayList words;
    for (qsizetype start = 0; start < characters.size(); start += charactersPerWord) {
        const QList<uint> part = characters.mid(start, charactersPerWord);
        const QString word = QString::fromStdU32String({part.begin(), part.end()});
        words << "=?UTF-8?B?" + word.toUtf8().toBase64() + "?=";
    }
    // The space after the line break continues the header, and readers drop it between encoded
    // words.
    return words.join("\r\n ");
}

/// Left readable where it can be, since a mail in the outbox may be opened in an editor.
QByteArray textPart(const QString& text)
{
    const QStringList lines = text.split(u'\n');
    const QByteArray body = lines.join("\r\n").toUtf8() + "\r\n";
    const QByteArray type = "Content-Type: text/plain; charset=utf-8\r\n";
    // One long or non-ASCII line is enough to put the whole text in base64. A stray carriage
    // return does so too.
    if (std::ranges::all_of(lines, isPlainLine))
        return type + "\r\n" + body;
    return type + "Content-Transfer-Encoding: base64\r\n\r\n" + base64Lines(body);
}

// The name and type go in unescaped, so they must keep to what `Attachment` allows: a quote would
// end the file name early.
QByteArray filePart(const Attachment& file)
{
    return "Content-Type: " + file.contentType + "\r\nContent-Disposition: attachment; filename=\""
           + file.fileName + "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n"
           + base64Lines(file.content);
}

} // namespace

QByteArray toMime(const Message& message, const QString& from, const QDateTime& now)
{
    require(isMailAddress(message.to) && isMailAddress(from), "That is not an e-mail address.");
    // The last entry brings its own line end, because `join` adds none after it. The
    // `Content-Type` that follows then starts on a new line and closes the headers.
    const QByteArrayList headers{
        "Date: " + now.toString(Qt::RFC2822Date).toLatin1(),
        "From: BrindleOrv <" + from.toLatin1() + '>',
        "To: " + message.to.toLatin1(),
        "Subject: " + headerText(message.subject),
        "Message-ID: <" + newToken().toLatin1() + '@' + from.section(u'@', 1).toLatin1() + '>',
        "MIME-Version: 1.0\r\n",
    };
    if (!message.attachment)
        return headers.join("\r\n") + textPart(message.text);

    // A fresh token, so that a line of the text does not match it by chance.
    const QByteArray boundary = newToken().toLatin1();
    return headers.join("\r\n") + "Content-Type: multipart/mixed; boundary=" + boundary
           + "\r\n\r\n--" + boundary + "\r\n" + textPart(message.text) + "--" + boundary + "\r\n"
           + filePart(*message.attachment) + "--" + boundary + "--\r\n";
}

} // namespace orv::server
