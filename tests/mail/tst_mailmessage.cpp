/*
 * Checks the byte form composeMailMessage produces: header order, a Date from the fixed clock,
 * unique Message-IDs, a base64 Windows-1251 body, folding of long headers into encoded words that
 * end at blanks, omission of over-long addresses, and line breaks kept inside their header. It
 * also checks the orderMail and messageMail builders and the address-list parsing. The helpers
 * split a composed message at its first empty line and undo folds. They decode B encoded words by
 * hand, so the checks do not rely on the code under test to read its own output. init fixes the
 * clock at fixedMoment for every test, and cleanup releases it.
 */
#include "ansitext.h"
#include "mail/mailmessage.h"
#include "platform/addresslist.h"
#include "platform/clock.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

// Lets MailMessage values travel through data rows via QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(MailMessage)

namespace {

// The header lines, each still ending with its CR.
QByteArrayList headerLines(const QByteArray& message)
{
    // No empty line means no header block, and an empty list is returned.
    const qsizetype end = message.indexOf("\r\n\r\n");
    if (end < 0)
        return {};
    // Keeps the CR LF of the last header. For "A: 1\r\nB: 2\r\n\r\nx", end is 10 and left(12)
    // splits into "A: 1\r", "B: 2\r" and an empty piece, which the next line removes.
    QByteArrayList lines = message.left(end + 2).split('\n');
    lines.removeLast();
    return lines;
}

QByteArray bodyPart(const QByteArray& message)
{
    const qsizetype end = message.indexOf("\r\n\r\n");
    // Adding 4 skips the whole CR LF CR LF. A message with no empty line gives an empty body.
    return end < 0 ? QByteArray() : message.mid(end + 4);
}

// A header's value with its folds undone: a line break before a blank is removed.
QByteArray unfoldedHeader(const QByteArray& message, const QByteArray& name)
{
    QByteArray value;
    bool inside = false;
    for (const QByteArray& line : headerLines(message)) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        // A continuation line is added with its leading blank, since unfolding removes only the
        // line break.
        if (inside && text.startsWith(' ')) {
            value += text;
            continue;
        }
        // Any other line ends the header. If a later line has the same name, the value starts
        // over, so the last such header wins. A missing header gives an empty value.
        inside = text.startsWith(QByteArray(name + ": "));
        if (inside)
            value = text.mid(name.size() + 2);
    }
    return value;
}

// Decodes a run of RFC 2047 B words in Windows-1251 by hand; anything else shows up in the result.
QByteArray decodeWords(const QByteArray& value)
{
    // Only this exact charset spelling and the B encoding match. Any other form returns a marker
    // in place of text, so a comparison shows what was there.
    static const QRegularExpression word(u"^=\\?Windows-1251\\?B\\?([A-Za-z0-9+/=]*)\\?=$"_s);
    QByteArray decoded;
    // Splitting on single blanks turns two blanks in a row into an empty token, which fails the
    // match. An empty value fails the same way.
    for (const QByteArray& token : value.split(' ')) {
        const auto match = word.match(QString::fromLatin1(token));
        // 75 characters is the most an encoded word may hold.
        if (!match.hasMatch() || token.size() > 75)
            return "<not an encoded word: " + token + '>';
        const auto result =
            QByteArray::fromBase64Encoding(match.captured(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!result)
            return "<bad base64: " + token + '>';
        decoded += *result;
    }
    return decoded;
}

// 09:07:03 at +03:00 on 5 March 2024, which headers_data expects as "Tue, 5 Mar 2024 09:07:03
// +0300".
const QDateTime fixedMoment(QDate(2024, 3, 5), QTime(9, 7, 3), QTimeZone(3 * 3600));

} // namespace

class TestMailMessage : public QObject {
    Q_OBJECT
private slots:
    void init() { setFixedDateTimeForTesting(fixedMoment); }
    void cleanup() { setFixedDateTimeForTesting(QDateTime()); }

    void headers_data()
    {
        QTest::addColumn<MailMessage>("message");
        QTest::addColumn<QByteArrayList>("expected");
        // The header lines in the order composeMailMessage must write them. "Message-ID" is a
        // placeholder that headers() puts in place of the real line.
        const auto fixed = [](const QByteArray& from, const QByteArray& to, const QByteArray& subject) {
            return QByteArrayList{"Date: Tue, 5 Mar 2024 09:07:03 +0300",
                                  "From: " + from,
                                  "To: " + to,
                                  "Subject: " + subject,
                                  "Message-ID",
                                  "MIME-Version: 1.0",
                                  "Content-Type: text/plain; charset=Windows-1251",
                                  "Content-Transfer-Encoding: base64"};
        };
        QTest::newRow("ascii")
            << MailMessage{u"orders1@example.com"_s, u"John Smith"_s, u"manager@example.com"_s, u"Order ACME Ltd"_s, {}}
            << fixed("John Smith <orders1@example.com>", "manager@example.com", "Order ACME Ltd");
        // The name holds a colon, a dot and quotes, so it goes quoted with its inner quotes
        // escaped. The recipient text and the subject's trailing blank pass through unchanged.
        QTest::newRow("ascii name with specials") << MailMessage{u"orders1@example.com"_s,
                                                                 u"Contact: J. \"Jo\" Smith"_s,
                                                                 u"a@example.com, Boss <b@example.com>"_s,
                                                                 u"Order "_s,
                                                                 {}}
                                                  << fixed("\"Contact: J. \\\"Jo\\\" Smith\" <orders1@example.com>",
                                                           "a@example.com, Boss <b@example.com>", "Order ");
        QTest::newRow("cyrillic") << MailMessage{u"orders1@x.ru"_s,
                                                 u"Контактное лицо Иванов"_s,
                                                 u"Менеджер Петров <manager@example.com>,boss@x.ru"_s,
                                                 u"Заказ ООО Ромашка"_s,
                                                 {}}
                                  << fixed("=?Windows-1251?B?yu7t8uDq8u3u5SDr6PbuIMji4O3u4g==?= <orders1@x.ru>",
                                           "=?Windows-1251?B?zOXt5eTm5fAgz+Xy8O7i?= <manager@example.com>, boss@x.ru",
                                           "=?Windows-1251?B?x+Dq4Ocgzs7OINDu7OD46uA=?=");
        // The quoted Cyrillic name with a comma becomes one encoded word in front of the address.
        QTest::newRow("cyrillic name with a comma")
            << MailMessage{u"orders1@example.com"_s,
                           u"Sales"_s,
                           u"\"Иванов, Иван\" <ivan@example.com>"_s,
                           u"Order"_s,
                           {}}
            << fixed("Sales <orders1@example.com>", "=?Windows-1251?B?yOLg7e7iLCDI4uDt?= <ivan@example.com>", "Order");
        // A reader would decode it, so it goes encoded.
        QTest::newRow("ascii that looks encoded")
            << MailMessage{u"orders1@example.com"_s, u"=?x?"_s, u"b@example.com"_s, u"Price =?utf-8?Q?x?="_s, {}}
            << fixed("\"=?x?\" <orders1@example.com>", "b@example.com",
                     "=?Windows-1251?B?UHJpY2UgPT91dGYtOD9RP3g/PQ==?=");
    }
    void headers()
    {
        QFETCH(MailMessage, message);
        QFETCH(QByteArrayList, expected);
        // Every header line must end with CR, which is removed before the lines are compared.
        QByteArrayList lines = headerLines(composeMailMessage(message));
        for (QByteArray& line : lines) {
            QVERIFY2(line.endsWith('\r'), line.constData());
            line.chop(1);
        }
        QCOMPARE(lines.size(), expected.size());
        // The placeholder's position in the expected list also picks the actual Message-ID line,
        // so both must sit at the same place.
        const qsizetype id = expected.indexOf("Message-ID");
        // The ID must be in angle brackets, hold one @, and have no blanks or brackets.
        QVERIFY2(
            QRegularExpression(u"^Message-ID: <[^<>@ ]+@[a-z.]+>$"_s).match(QString::fromLatin1(lines[id])).hasMatch(),
            lines[id].constData());
        lines[id] = "Message-ID";
        QCOMPARE(lines, expected);
    }

    void dateFollowsClock_data()
    {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QByteArray>("expected");
        // An offset of minus three and a half hours is written as -0330. Days are written without
        // a leading zero, as the "utc" row shows with "1 Jan".
        QTest::newRow("behind utc, two-digit day")
            << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59), QTimeZone(-(3 * 3600 + 1800)))
            << QByteArray("Date: Sun, 31 Dec 2023 23:59:59 -0330");
        QTest::newRow("utc") << QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0), QTimeZone::utc())
                             << QByteArray("Date: Wed, 1 Jan 2025 00:00:00 +0000");
    }
    void dateFollowsClock()
    {
        QFETCH(QDateTime, moment);
        QFETCH(QByteArray, expected);
        setFixedDateTimeForTesting(moment);
        const QByteArray message = composeMailMessage({u"a@example.com"_s, {}, u"b@example.com"_s, u"s"_s, {}});
        // The Date line must be the very first line of the message.
        QVERIFY2(message.startsWith(QByteArray(expected + "\r\n")), message.constData());
    }

    void messageIdsAreUnique()
    {
        const MailMessage message{u"orders1@example.com"_s, {}, u"b@example.com"_s, u"s"_s, {}};
        const QByteArray first = unfoldedHeader(composeMailMessage(message), "Message-ID");
        const QByteArray second = unfoldedHeader(composeMailMessage(message), "Message-ID");
        // The ID's domain is taken from the sender's address, and composing twice gives two
        // different IDs.
        QVERIFY2(first.startsWith('<') && first.endsWith("@example.com>"), first.constData());
        QVERIFY(first != second);
    }

    // The body arrives as the Windows-1251 bytes of its lines, each ended by CR LF, whatever a line holds.
    void bodyDecodesToWindows1251()
    {
        // Covers a lone dot, an empty line, two dots, and characters Windows-1251 lacks; the
        // expected bytes hold '?' for those.
        const QStringList lines{u"Заказ №5"_s, u"."_s, QString(), u".."_s, u"Итого: 100 ₽"_s, u"中"_s};
        const QByteArray message = composeMailMessage({u"a@example.com"_s, {}, u"b@example.com"_s, u"s"_s, lines});
        QVERIFY(message.endsWith("\r\n"));
        const QByteArrayList bodyLines = bodyPart(message).split('\n');
        QByteArray encoded;
        for (const QByteArray& line : bodyLines.mid(0, bodyLines.size() - 1)) {
            // 77 is at most 76 base64 characters plus the CR.
            QVERIFY2(line.endsWith('\r') && line.size() <= 77, line.constData());
            encoded += line.chopped(1);
        }
        // The body ends with CR LF, so the last piece of the split is empty.
        QCOMPARE(bodyLines.last(), QByteArray());
        const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
        QVERIFY(decoded);
        QCOMPARE(*decoded, QByteArrayLiteral("\xC7\xE0\xEA\xE0\xE7 \xB9"
                                             "5\r\n.\r\n\r\n..\r\n\xC8\xF2\xEE\xE3\xEE: 100 ?\r\n?\r\n"));
    }

    // 500 characters become 500 bytes plus CR LF. 502 bytes take 672 base64 characters, which at
    // 76 a line is 9 lines, so more than 5 must appear.
    void longBodyLinesStayWithin76()
    {
        const QStringList lines{QString(500, u'Ж')};
        const QByteArray body =
            bodyPart(composeMailMessage({u"a@example.com"_s, {}, u"b@example.com"_s, u"s"_s, lines}));
        const QByteArrayList bodyLines = body.split('\n');
        QVERIFY(bodyLines.size() > 5);
        for (const QByteArray& line : bodyLines)
            QVERIFY2(line.size() <= 77, line.constData());
        // fromBase64 skips the CR LF between the lines, so the whole body decodes as one block.
        QCOMPARE(QByteArray::fromBase64(body), QByteArray(500, '\xC6') + "\r\n");
    }

    // Texts too long for one line are folded at blanks into lines of at most 78 characters; unfolded
    // and decoded they give the text back in Windows-1251.
    void longHeadersFold_data()
    {
        QTest::addColumn<MailMessage>("message");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("expectedValue"); // decoded for encoded texts, without the address
        QTest::addColumn<bool>("encoded");
        QTest::addColumn<QByteArray>("address"); // what follows the encoded text
        // The Cyrillic subject and its expected bytes are built in step, 12 repeats each.
        QString cyrillic;
        for (int i = 0; i < 12; ++i)
            cyrillic += u"Заказ №"_s + QString::number(i) + u" запчасти "_s;
        QByteArray expectedAnsi;
        for (int i = 0; i < 12; ++i)
            expectedAnsi += "\xC7\xE0\xEA\xE0\xE7 \xB9" + QByteArray::number(i) + " \xE7\xE0\xEF\xF7\xE0\xF1\xF2\xE8 ";
        QTest::newRow("cyrillic subject") << MailMessage{u"a@example.com"_s, {}, u"b@example.com"_s, cyrillic, {}}
                                          << QByteArray("Subject") << expectedAnsi << true << QByteArray();
        QString words;
        for (int i = 0; i < 20; ++i)
            words += u"word"_s + QString::number(i) + u' ';
        // Plain ASCII words fold as written and are compared without decoding.
        QTest::newRow("ascii subject") << MailMessage{u"a@example.com"_s, {}, u"b@example.com"_s, words, {}}
                                       << QByteArray("Subject") << words.toLatin1() << false << QByteArray();
        QString list;
        for (int i = 0; i < 6; ++i)
            list +=
                u"Manager "_s + QString::number(i) + u" <manager.number."_s + QString::number(i) + u"@example.com>, "_s;
        // Removes the ", " after the last of the six recipients.
        list.chop(2);
        QTest::newRow("recipients") << MailMessage{u"a@example.com"_s, {}, list, u"s"_s, {}} << QByteArray("To")
                                    << list.toLatin1() << false << QByteArray();
        // A word too long for any line goes as encoded words, which fold.
        const QString longWord(1200, u'A');
        QTest::newRow("ascii subject with a long word")
            << MailMessage{u"a@example.com"_s, {}, u"b@example.com"_s, u"Order "_s + longWord, {}}
            << QByteArray("Subject") << "Order " + longWord.toLatin1() << true << QByteArray();
        QTest::newRow("cyrillic subject with a long ascii word")
            << MailMessage{u"a@example.com"_s, {}, u"b@example.com"_s, u"Заказ "_s + longWord, {}}
            << QByteArray("Subject") << "\xC7\xE0\xEA\xE0\xE7 " + longWord.toLatin1() << true << QByteArray();
        QTest::newRow("sender name with a long word")
            << MailMessage{u"a@example.com"_s, u"Contact: "_s + longWord, u"b@example.com"_s, u"s"_s, {}}
            << QByteArray("From") << "Contact: " + longWord.toLatin1() << true << QByteArray(" <a@example.com>");
        QTest::newRow("recipient name with a long word")
            << MailMessage{u"a@example.com"_s, {}, longWord + u" <b@example.com>"_s, u"s"_s, {}} << QByteArray("To")
            << longWord.toLatin1() << true << QByteArray(" <b@example.com>");
        // A fold needs a non-blank after the blank it breaks at: a long run of blanks is a long word too.
        const QString blanks(1200, u' ');
        // Five blanks' worth of folding is not possible inside a 1200-blank run, so the subject
        // goes as encoded words.
        QTest::newRow("ascii subject with a long run of blanks")
            << MailMessage{u"a@example.com"_s, {}, u"b@example.com"_s, u"Order"_s + blanks + u"now"_s, {}}
            << QByteArray("Subject") << "Order" + blanks.toLatin1() + "now" << true << QByteArray();
        QTest::newRow("sender name of blanks only")
            << MailMessage{u"a@example.com"_s, blanks, u"b@example.com"_s, u"s"_s, {}} << QByteArray("From")
            << blanks.toLatin1() << true << QByteArray(" <a@example.com>");
    }
    // Counts the lines of the header: its first line and each continuation. Every one must be at
    // most 79 bytes with its CR and not blank-only, and there must be more than one. Unfolded, the
    // value must end with the row's address, and what precedes it, decoded if it was encoded, must
    // equal expectedValue.
    void longHeadersFold()
    {
        QFETCH(MailMessage, message);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, expectedValue);
        QFETCH(bool, encoded);
        QFETCH(QByteArray, address);
        const QByteArray bytes = composeMailMessage(message);
        int lines = 0;
        bool inside = false;
        for (const QByteArray& line : headerLines(bytes)) {
            // inside stays true only across the continuation lines right after the header's first
            // line.
            inside = line.startsWith(QByteArray(header + ": ")) || (inside && line.startsWith(' '));
            if (!inside)
                continue;
            ++lines;
            QVERIFY2(line.size() <= 79 && line.trimmed().size() > 0, line.constData()); // 78 and the CR
        }
        QVERIFY(lines > 1);
        const QByteArray value = unfoldedHeader(bytes, header);
        QVERIFY2(value.endsWith(address), value.constData());
        const QByteArray text = value.chopped(address.size());
        QCOMPARE(encoded ? decodeWords(text) : text, expectedValue);
    }

    // A recipient written with a long run of blanks in its quoted name cannot fold as written: it is
    // written anew, and still names the same mailbox.
    void recipientWithARunOfBlanksFolds()
    {
        // A quoted name with 1200 blanks between its words. Parsed back from the header, the name
        // must read "Ivan Petrov" with one blank.
        const QString recipients = u"\"Ivan"_s + QString(1200, u' ') + u"Petrov\" <b@example.com>, c@example.com"_s;
        const QByteArray bytes = composeMailMessage({u"a@example.com"_s, {}, recipients, u"s"_s, {}});
        for (const QByteArray& line : headerLines(bytes))
            QVERIFY2(line.size() <= 79, line.constData());
        const QList<MailboxEntry> entries = parseAddressList(QString::fromLatin1(unfoldedHeader(bytes, "To")));
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).name, u"Ivan Petrov"_s);
        QCOMPARE(entries.at(0).address, u"b@example.com"_s);
        QCOMPARE(entries.at(1).address, u"c@example.com"_s);
    }

    // An address over the 254 bytes a server takes could overrun the longest header line; such a mail
    // is refused before sending, and its header leaves the entry out.
    void recipientNoServerTakesIsLeftOut()
    {
        // 1000 letters and "@example.com" make a 1012-character address.
        const QString tooLong = QString(1000, u'm') + u"@example.com"_s;
        const QString recipients = u"b@example.com, Manager <"_s + tooLong + u">, c@example.com"_s;
        const QByteArray bytes = composeMailMessage({u"a@example.com"_s, {}, recipients, u"s"_s, {}});
        for (const QByteArray& line : headerLines(bytes))
            QVERIFY2(line.size() <= 999, line.constData()); // 998 and the CR
        // Only the over-long entry is gone; its neighbours stay, joined by ", ".
        QCOMPARE(unfoldedHeader(bytes, "To"), QByteArray("b@example.com, c@example.com"));
    }

    // Encoded words end after a blank of the text, so a reader that shows a blank between two words
    // never splits one; only a word longer than an encoded word holds is cut.
    void encodedWordsEndAtBlanks_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("cutWords"); // words of the text cut between two encoded words
        QTest::newRow("name and patronymic") << u"Заказ от ООО «Ромашка», Владимир Ильич Ленин, Москва"_s << 0;
        QTest::newRow("blanks in a row") << u"Заказ   от  ООО Ромашка Владимир  Ильич  Ленин Москва Россия"_s << 0;
        // 50 copies of Ж do not fit in one encoded word, so exactly one word of the text is split.
        QTest::newRow("a word longer than an encoded word") << u"Заказ "_s + QString(50, u'Ж') + u" конец"_s << 1;
    }
    void encodedWordsEndAtBlanks()
    {
        QFETCH(QString, subject);
        QFETCH(int, cutWords);
        const QByteArray value =
            unfoldedHeader(composeMailMessage({u"a@example.com"_s, {}, u"b@example.com"_s, subject, {}}), "Subject");
        const QByteArrayList words = value.split(' ');
        QVERIFY(words.size() > 1);
        QByteArray decoded;
        int cut = 0;
        // A split is counted when the text so far ends without a blank and the next decoded piece
        // also starts without one.
        for (const QByteArray& word : words) {
            const QByteArray text = decodeWords(word);
            if (!decoded.isEmpty() && !decoded.endsWith(' ') && !text.startsWith(' '))
                ++cut;
            decoded += text;
        }
        // Joined together, the decoded pieces must give the whole subject as ansi produces it.
        QCOMPARE(decoded, ansi(subject));
        QCOMPARE(cut, cutWords);
    }

    // A line break in a text never starts a header of its own.
    void lineBreaksStayInTheirHeader()
    {
        // The name and the recipients carry CR LF, and the subject carries a bare LF; none of
        // these may start a new header line.
        const MailMessage message{u"a@example.com"_s,
                                  u"Name\r\nBcc: x@example.com"_s,
                                  u"b@example.com\r\nCc: y@example.com"_s,
                                  u"Hello\nX-Evil: 1"_s,
                                  {}};
        for (const QByteArray& line : headerLines(composeMailMessage(message)))
            QVERIFY2(!line.startsWith("Bcc") && !line.startsWith("Cc") && !line.startsWith("X-Evil"), line.constData());
    }

    void orderMailComposes_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("fromName");
        QTest::newRow("filled") << u"ООО Ромашка"_s << u"Иванов"_s << u"Заказ ООО Ромашка"_s
                                << u"Контактное лицо: Иванов"_s;
        // With empty customer and contact fields, the subject and sender name still keep the blank
        // after their labels.
        QTest::newRow("empty fields keep the blank") << QString() << QString() << u"Заказ "_s << u"Контактное лицо: "_s;
    }
    void orderMailComposes()
    {
        QFETCH(QString, customer);
        QFETCH(QString, contact);
        QFETCH(QString, subject);
        QFETCH(QString, fromName);
        const QStringList order{u"Заказ"_s, u"1 | Фильтр | 2"_s};
        // The subject is the title, a blank and the customer. The sender name is the label, a
        // blank and the contact. The order lines become the body unchanged.
        const MailMessage mail = orderMail(u"orders1@example.com"_s, u"manager@example.com"_s, u"Заказ"_s, customer,
                                           u"Контактное лицо:"_s, contact, order);
        QCOMPARE(mail.fromAddress, u"orders1@example.com"_s);
        QCOMPARE(mail.recipients, u"manager@example.com"_s);
        QCOMPARE(mail.subject, subject);
        QCOMPARE(mail.fromName, fromName);
        QCOMPARE(mail.bodyLines, order);
    }

    void messageMailEndsWithSignature_data()
    {
        QTest::addColumn<QStringList>("text");
        QTest::addColumn<QStringList>("body");
        QTest::newRow("text") << QStringList{u"Здравствуйте"_s, u"Нужен каталог"_s}
                              << QStringList{u"Здравствуйте"_s, u"Нужен каталог"_s, u"С уважением, Петров"_s};
        QTest::newRow("empty text") << QStringList() << QStringList{u"С уважением, Петров"_s};
    }
    void messageMailEndsWithSignature()
    {
        QFETCH(QStringList, text);
        QFETCH(QStringList, body);
        // The subject is "Сообщение:" and a blank, with an empty fourth argument. The signature,
        // made of its label, a blank and the name, serves as the sender name and is also added as
        // the last body line, even after an empty text.
        const MailMessage mail = messageMail(u"orders2@example.com"_s, u"support@example.com"_s, u"Сообщение:"_s,
                                             QString(), u"С уважением,"_s, u"Петров"_s, text);
        QCOMPARE(mail.fromAddress, u"orders2@example.com"_s);
        QCOMPARE(mail.recipients, u"support@example.com"_s);
        QCOMPARE(mail.subject, u"Сообщение: "_s);
        QCOMPARE(mail.fromName, u"С уважением, Петров"_s);
        QCOMPARE(mail.bodyLines, body);
    }

    void addressList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty") << QString() << QStringList() << QStringList();
        // A list of only commas and blanks gives no entries.
        QTest::newRow("commas and blanks only") << u" , ,\t"_s << QStringList() << QStringList();
        QTest::newRow("one") << u"a@x.ru"_s << QStringList{u"a@x.ru"_s} << QStringList{QString()};
        QTest::newRow("usual list") << u"a@x.ru, Name <b@y.ru>, c@z.ru"_s
                                    << QStringList{u"a@x.ru"_s, u"b@y.ru"_s, u"c@z.ru"_s}
                                    << QStringList{QString(), u"Name"_s, QString()};
        // Empty entries between or after commas are skipped, and a bare <address> gives an empty
        // name.
        QTest::newRow("no blanks, empty entry")
            << u"a@x.ru,,<b@y.ru>,"_s << QStringList{u"a@x.ru"_s, u"b@y.ru"_s} << QStringList{QString(), QString()};
        QTest::newRow("comma in a quoted name")
            << u"\"Иванов, Иван\" <ivan@x.ru>, j@x.ru"_s << QStringList{u"ivan@x.ru"_s, u"j@x.ru"_s}
            << QStringList{u"Иванов, Иван"_s, QString()};
        QTest::newRow("escaped quote in a name") << u"\"Say \\\"hi\\\", Bob\" <bob@x.ru>"_s
                                                 << QStringList{u"bob@x.ru"_s} << QStringList{u"Say \"hi\", Bob"_s};
        // A comma inside parentheses does not split the entry, and the comment does not become a
        // name.
        QTest::newRow("comment with a comma")
            << u"a@x.ru (office, main), b@y.ru"_s << QStringList{u"a@x.ru"_s, u"b@y.ru"_s}
            << QStringList{QString(), QString()};
        QTest::newRow("quoted local part with a comma")
            << u"\"a,b\"@x.ru"_s << QStringList{u"\"a,b\"@x.ru"_s} << QStringList{QString()};
        QTest::newRow("blanks around") << u"  Петров Пётр   <p@x.ru>  ,\tq@x.ru  "_s
                                       << QStringList{u"p@x.ru"_s, u"q@x.ru"_s}
                                       << QStringList{u"Петров Пётр"_s, QString()};
        // An entry with an empty address is left out, name and all.
        QTest::newRow("name without address")
            << u"Nobody <>, a@x.ru"_s << QStringList{u"a@x.ru"_s} << QStringList{QString()};
    }
    void addressList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, addresses);
        QFETCH(QStringList, names);
        // Both the parsed entries and addressesOf must give the same addresses in the same order.
        const QList<MailboxEntry> entries = parseAddressList(text);
        QStringList foundAddresses;
        QStringList foundNames;
        for (const MailboxEntry& entry : entries) {
            foundAddresses.append(entry.address);
            foundNames.append(entry.name);
        }
        QCOMPARE(foundAddresses, addresses);
        QCOMPARE(foundNames, names);
        QCOMPARE(addressesOf(text), addresses);
    }
};

// QTEST_GUILESS_MAIN, since only message bytes and parsed lists are checked here.
QTEST_GUILESS_MAIN(TestMailMessage)
#include "tst_mailmessage.moc"
