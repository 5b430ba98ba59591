/*
 * Checks the order logic that needs no window, one function at a time, through Qt Test data
 * tables. It covers where a row enters a name-sorted basket, basket totals, the text and file
 * lines an order is written as, and which file an index line may name. It also covers which order
 * names an index can hold and the nearest name it can, repricing a basket against price-list
 * lines, and the notice naming dropped parts. Each `_data` slot fills named columns and rows, and
 * Qt Test then runs the slot of the same name once per row, where QFETCH reads that row's values.
 */
#include "orders/basketnameorder.h"
#include "orders/baskettotals.h"
#include "orders/orderfiles.h"
#include "orders/ordertext.h"
#include "orders/repricing.h"
#include "orders/repricingnotice.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
// Builds a basket row whose name, price and currency are held constant, so only the quantity and
// total vary; the fields go in the order name, price, currency, quantity, total, the same order
// orderLine joins them in.
BasketRow row(const QString& quantity, const QString& total)
{
    return {u"Part"_s, u"1"_s, u"руб."_s, quantity, total};
}
} // namespace

class TestOrderLogic : public QObject {
    Q_OBJECT
private slots:
    // A row coming into a basket in name order goes after the rows of its name, and its place is found
    // by halving: among a thousand rows it reads about ten names, not every one.
    void placesARowByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qsizetype>("position");
        // Names compare as the basket holds them: Болт sorts before every Деталь name and Шайба
        // after all of them, so they land at 0 and at 1000.
        QTest::newRow("before every row") << u"Болт"_s << qsizetype(0);
        // Деталь 0000 fills rows 0 and 1, so a new one goes after both, at 2: among equal names
        // the newcomer goes last.
        QTest::newRow("after the first two of its name") << u"Деталь 0000"_s << qsizetype(2);
        // 0501 is absent: 0500 holds rows 500 and 501 and 0502 starts at 502, so the place is 502.
        QTest::newRow("between names") << u"Деталь 0501"_s << qsizetype(502);
        // 0998 holds the last two rows, 998 and 999, so the place after them is the end, 1000, the
        // same as for a name past every row.
        QTest::newRow("after the last two of its name") << u"Деталь 0998"_s << qsizetype(1000);
        QTest::newRow("after every row") << u"Шайба"_s << qsizetype(1000);
    }
    void placesARowByName()
    {
        QFETCH(QString, name);
        QFETCH(qsizetype, position);
        QStringList basket; // two rows of each name
        // row / 2 * 2 is integer division: rows 0 and 1 give 0, rows 2 and 3 give 2, so the
        // thousand rows hold the 500 even numbers twice each, zero-padded to four digits so that
        // text order matches number order.
        for (int row = 0; row < 1000; ++row)
            basket.append(u"Деталь %1"_s.arg(row / 2 * 2, 4, 10, QChar(u'0')));
        // nameAt is the only way namePosition sees the basket, so counting its calls counts the
        // names read.
        int reads = 0;
        const auto nameAt = [&](qsizetype row) {
            ++reads;
            return basket.at(row);
        };
        // namePosition is given the row count and an accessor rather than the list itself.
        QCOMPARE(namePosition(name, basket.size(), nameAt), position);
        // Halving a thousand rows needs about ten reads, since 2^10 = 1024 ≥ 1000; a limit of
        // eleven fails any search that reads most rows, and the count is printed when it does.
        QVERIFY2(reads <= 11, qPrintable(QString::number(reads)));
    }

    void sumsTheBasket_data()
    {
        QTest::addColumn<QList<BasketRow>>("rows");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<double>("sum");
        // Totals are read with the separator passed to totalSum, here ',': 100 + 50,5 + 20 =
        // 170.5, and the quantities 2 + 1 + 4 = 7.
        QTest::newRow("plain") << QList<BasketRow>{row(u"2"_s, u"100"_s), row(u"1"_s, u"50,5"_s), row(u"4"_s, u"20"_s)}
                               << 7 << 170.5;
        // An unreadable quantity adds 0 to the quantity total, yet that row's total of 10 still
        // counts: 0 + 3 = 3 parts, and 10 + 5 = 15.
        QTest::newRow("letters count 0 in the quantity only")
            << QList<BasketRow>{row(u"abc"_s, u"10"_s), row(u"3"_s, u"5"_s)} << 3 << 15.0;
        // Blanks inside a total are skipped and a point is read as well as the passed ',', so 1
        // 234.5 counts as 1234.5.
        QTest::newRow("blank and point in a total") << QList<BasketRow>{row(u"1"_s, u"1 234.5"_s)} << 1 << 1234.5;
        // A total with two separators cannot be read and adds 0, leaving only the second row's 2,
        // while both quantities of 1 still count.
        QTest::newRow("two separators count 0") << QList<BasketRow>{row(u"1"_s, u"1,2,3"_s), row(u"1"_s, u"2"_s)}
                                                << 2 << 2.0;
        // Negative fields subtract: quantities -2 + 5 = 3 and totals -10 + 30 = 20.
        QTest::newRow("negatives reduce") << QList<BasketRow>{row(u"-2"_s, u"-10"_s), row(u"5"_s, u"30"_s)} << 3
                                          << 20.0;
    }
    void sumsTheBasket()
    {
        QFETCH(QList<BasketRow>, rows);
        QFETCH(int, quantity);
        QFETCH(double, sum);
        // totalQuantity returns a 64-bit integer, so the expected int is widened before QCOMPARE,
        // which wants both sides of one type.
        QCOMPARE(totalQuantity(rows), std::int64_t(quantity));
        // QCOMPARE on doubles compares fuzzily, so a sum such as 170.5 need not come out bit for
        // bit.
        QCOMPARE(totalSum(rows, u","_s), sum);
    }

    // Past 32 bits the total still counts every row whole: it neither wraps round nor stops at the end
    // of the range while the sum goes on.
    void totalQuantityCountsEveryRowWhole()
    {
        // Two rows of the largest 32-bit value, 2147483647, add to 4294967294; a 32-bit sum would
        // wrap to -2, and a clamped one would stop at 2147483647.
        const QString big = QString::number(std::numeric_limits<std::int32_t>::max());
        QCOMPARE(totalQuantity({row(big, u"0"_s), row(big, u"0"_s)}), std::int64_t(4294967294));
        // The same holds downward: the smallest 32-bit value, -2147483648, less 1 gives
        // -2147483649, one below the 32-bit range.
        const QString low = QString::number(std::numeric_limits<std::int32_t>::min());
        QCOMPARE(totalQuantity({row(low, u"0"_s), row(u"-1"_s, u"0"_s)}), std::int64_t(-2147483649));
    }

    void composesTheOrderText()
    {
        // Every label and value is handed in ready-made; the expected lines show what
        // orderTextLines adds around them.
        OrderTextParts parts;
        parts.date = QDate(2017, 10, 3);
        parts.title = u"ЗАКАЗ"_s;
        parts.requisiteLabels = {u"Фирма:"_s, u"Оплата:"_s, u"Город:"_s, u"Лицо:"_s, u"Тел.:"_s, u"E-mail:"_s};
        // The second requisite is a null string, yet its line keeps the label and the blank after
        // it, as the expected "Оплата: " shows.
        parts.requisites = {u"ООО Ромашка"_s, QString(), u"Казань"_s, u"Иванов"_s, u"+7"_s, u"a@b.c"_s};
        parts.itemsTitle = u"Состав:"_s;
        parts.nameLabel = u"Наим.: "_s;
        parts.priceLabel = u"Цена: "_s;
        parts.quantityLabel = u"Кол.: "_s;
        parts.totalLabel = u"Сумма"_s;
        // The row's text line shows every field but the currency, and the quantity 007 keeps its
        // leading zeros.
        parts.rows = {{u"Фильтр"_s, u"1 234,5"_s, u"руб."_s, u"007"_s, u"8641,5"_s}};
        // Both total lines are passed whole and come out unchanged near the end.
        parts.totalSumLine = u"Сумма заказа: 8641,5 руб."_s;
        parts.totalQuantityLine = u"Количество: 7"_s;
        // Separators are 52 dashes, while the first line puts the date between 26 dashes on each
        // side.
        const QString separator(52, u'-');
        // Fields in a row line are joined by three blanks, and the total label gets ': ' before
        // its value, unlike the other labels, which carry their own blank; the list ends with an
        // empty line.
        const QStringList expected{
            QString(26, u'-') + u"03.10.2017"_s + QString(26, u'-'),
            u"ЗАКАЗ"_s,
            separator,
            u"Фирма: ООО Ромашка"_s,
            u"Оплата: "_s,
            u"Город: Казань"_s,
            u"Лицо: Иванов"_s,
            u"Тел.: +7"_s,
            u"E-mail: a@b.c"_s,
            separator,
            u"Состав:"_s,
            separator,
            u"Наим.: Фильтр   Цена: 1 234,5   Кол.: 007   Сумма: 8641,5"_s,
            separator,
            u"Сумма заказа: 8641,5 руб."_s,
            u"Количество: 7"_s,
            QString(),
        };
        const QStringList lines = orderTextLines(parts);
        QCOMPARE(lines, expected);
        // 26 dashes + 10 date characters + 26 dashes = 62, ten wider than a separator.
        QCOMPARE(lines.first().size(), 62);
        // Each row adds two lines, its own and the separator under it: 15 fixed lines plus 2 per
        // row, so one row gives the 17 above and two rows give 19.
        parts.rows.append(parts.rows.first());
        QCOMPARE(orderTextLines(parts).size(), 15 + 2 * 2);
    }

    void stampsAndLines()
    {
        // The stamp is the date with dots followed by the milliseconds as three digits, without
        // hours, minutes or seconds: 7 ms becomes 007.
        QCOMPARE(orderStamp(QDateTime(QDate(2017, 10, 3), QTime(14, 5, 9, 7))), u"03.10.2017007"_s);
        // The currency argument replaces the row's own currency field, so у.е. is written as руб.
        QCOMPARE(orderLine({u"Фильтр"_s, u"1 234,5"_s, u"у.е."_s, u"007"_s, u"8641,5"_s}, u"руб."_s),
                 u"Фильтр|1 234,5|руб.|007|8641,5"_s);
        // No field brings a line break into an order file: the row stays one line.
        QCOMPARE(orderLine({u"Фильтр\r\nмасляный"_s, u"5\n"_s, u"у.е."_s, u"2\r"_s, u"10"_s}, u"руб.\r\n"_s),
                 u"Фильтр|5|руб.|2|10"_s);
        // An index line is name, date and file name joined by '|'.
        QCOMPARE(orderIndexLine(u"Тормоза"_s, QDate(2017, 10, 3), u"Тормоза03.10.2017457.txt"_s),
                 u"Тормоза|03.10.2017|Тормоза03.10.2017457.txt"_s);
    }

    // The file an index line names is taken only when it is that order's own: its name, a stamp and
    // ".txt" within the folder. A name with "|" (from before names were checked) gives more fields.
    void namesTheOrderFileOfAnIndexLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("file");
        // The file is the last field, and it must be the name, then a stamp, then .txt.
        QTest::newRow("three fields") << u"Тормоза|03.10.2017|Тормоза03.10.2017457.txt"_s
                                      << u"Тормоза03.10.2017457.txt"_s;
        // An empty name still yields the file when the file is exactly the stamp plus .txt.
        QTest::newRow("empty name") << u"|03.10.2017|03.10.2017457.txt"_s << u"03.10.2017457.txt"_s;
        // With '|' in the name the line has more than three fields: the last is the file, the one
        // before it the date, and the file equals the fields before the date, joined back with
        // '|', plus a stamp and .txt.
        QTest::newRow("name with a bar") << u"Заказ | срочно|03.10.2017|Заказ | срочно03.10.2017457.txt"_s
                                         << u"Заказ | срочно03.10.2017457.txt"_s;
        // The name itself ends in the index's file name, yet only the whole last field is taken,
        // never draft.list.
        QTest::newRow("name ending in the index")
            << u"x|y|draft.list|03.10.2017|x|y|draft.list03.10.2017457.txt"_s << u"x|y|draft.list03.10.2017457.txt"_s;
        // Two fields name no file, so the result is empty.
        QTest::newRow("short") << u"Short|03.10.2017"_s << QString();
        // A field after c.txt makes the last field extra, which is no order file.
        QTest::newRow("extra field") << u"a|b|c.txt|extra"_s << QString();
        // c.txt does not begin with the name a and a stamp, so it is no file of this line's order.
        QTest::newRow("another order's file") << u"a|b|c.txt"_s << QString();
        // draft.list does not end in .txt and is refused, so no line can name the index.
        QTest::newRow("not an order file") << u"draft|b|draft.list"_s << QString();
        // A file that would step up out of the folder is refused whether the path uses / or a
        // backslash.
        QTest::newRow("outside the folder") << u"..|b|../par.ini.txt"_s << QString();
        QTest::newRow("outside the folder, backslash") << u"..|b|..\\par.ini.txt"_s << QString();
    }
    void namesTheOrderFileOfAnIndexLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, file);
        QCOMPARE(orderFileNameOf(line), file);
    }

    // What an order's name may hold: nothing that leaves the folder or splits the index line, only
    // characters its index's encoding keeps, and no more bytes than a file name takes.
    void checksAnOrderName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<TextEncoding>("index");
        QTest::addColumn<OrderNameFault>("fault");
        QTest::addColumn<QString>("character");
        // Shorthands that keep the rows below on one line.
        const auto none = OrderNameFault::None;
        const auto refused = OrderNameFault::RefusedCharacter;
        // Cyrillic letters, blanks, № and brackets are all held by the ANSI index.
        QTest::newRow("plain") << u"Тормоза № 5 (март)"_s << TextEncoding::Ansi << none << QString();
        // An empty name raises no fault.
        QTest::newRow("empty") << QString() << TextEncoding::Ansi << none << QString();
        QTest::newRow("bar") << u"Заказ | срочно"_s << TextEncoding::Utf8 << refused << u"|"_s;
        // Only the first refused character is reported: ':' comes before '?'.
        QTest::newRow("colon first of two") << u"a:b?"_s << TextEncoding::Utf8 << refused << u":"_s;
        // A tab is refused like the reserved characters.
        QTest::newRow("tab") << u"a\tb"_s << TextEncoding::Utf8 << refused << u"\t"_s;
        // Š is outside the ANSI index's code page and refused there, while a UTF-8 index takes it.
        QTest::newRow("not in the code page") << u"Škoda"_s << TextEncoding::Ansi << refused << u"Š"_s;
        QTest::newRow("Unicode index") << u"Škoda"_s << TextEncoding::Utf8 << none << QString();
        // The reported character is the whole surrogate pair, two UTF-16 units, not half of it.
        QTest::newRow("pair not in the code page") << u"Рейс 🚚"_s << TextEncoding::Ansi << refused << u"🚚"_s;
        // U+FEFF is refused in an ANSI index like any other character its code page lacks.
        QTest::newRow("not in the code page, looks like a mark")
            << u"\uFEFFQ"_s << TextEncoding::Ansi << refused << u"\uFEFF"_s;
        // UTF-16 holds the same pair, so there is no fault.
        QTest::newRow("pair in UTF-16") << u"Рейс 🚚"_s << TextEncoding::Utf16LE << none << QString();
        // An unpaired high surrogate is refused even for UTF-8, which cannot encode it, and is
        // reported alone.
        QTest::newRow("lone surrogate") << u"a"_s + QChar(0xD800) << TextEncoding::Utf8 << refused << QString(QChar(0xD800));
        // Names made only of dots are refused as OnlyDots with no character reported, while a dot
        // among other characters passes.
        QTest::newRow("dot") << u"."_s << TextEncoding::Ansi << OrderNameFault::OnlyDots << QString();
        QTest::newRow("dots") << u"..."_s << TextEncoding::Ansi << OrderNameFault::OnlyDots << QString();
        QTest::newRow("starts with a dot") << u".a"_s << TextEncoding::Ansi << none << QString();
        // Length counts bytes, two per Cyrillic letter and one per Latin letter: 119 × 2 = 238
        // passes and 120 × 2 = 240 fails, so the limit is 238 bytes, and 238 + the 13-character
        // stamp + 4 for .txt = 255 bytes of file name.
        QTest::newRow("longest Cyrillic") << QString(119, u'Ж') << TextEncoding::Ansi << none << QString();
        QTest::newRow("Cyrillic too long") << QString(120, u'Ж') << TextEncoding::Ansi << OrderNameFault::TooLong
                                           << QString();
        // The same limit in one-byte letters: 238 pass, 239 fail.
        QTest::newRow("longest Latin") << QString(238, u'a') << TextEncoding::Ansi << none << QString();
        QTest::newRow("Latin too long") << QString(239, u'a') << TextEncoding::Ansi << OrderNameFault::TooLong
                                        << QString();
    }
    void checksAnOrderName()
    {
        QFETCH(QString, name);
        QFETCH(TextEncoding, index);
        QFETCH(OrderNameFault, fault);
        QFETCH(QString, character);
        // checkOrderName gives the fault and, for a refused character, that character; every other
        // case leaves the character empty.
        const OrderNameCheck check = checkOrderName(name, index);
        QCOMPARE(check.fault, fault);
        QCOMPARE(check.character, character);
    }

    // The name a sent order is recorded under when its own cannot be: as near to it as the index allows.
    void findsTheNearestAcceptableName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<TextEncoding>("index");
        QTest::addColumn<QString>("acceptable");
        QTest::newRow("acceptable already") << u"Тормоза"_s << TextEncoding::Ansi << u"Тормоза"_s;
        // Each refused character becomes one '_'.
        QTest::newRow("reserved") << u"a:b|c"_s << TextEncoding::Utf8 << u"a_b_c"_s;
        // Š becomes '_' and the pair becomes a single '_', not two.
        QTest::newRow("not in the code page") << u"Škoda 🚚"_s << TextEncoding::Ansi << u"_koda _"_s;
        // A name of dots alone has every dot replaced, giving __.
        QTest::newRow("dots") << u".."_s << TextEncoding::Ansi << u"__"_s;
        // Cut to the longest length that fits: 119 letters, 238 bytes.
        QTest::newRow("too long") << QString(130, u'Ж') << TextEncoding::Ansi << QString(119, u'Ж');
        // 118 letters take 236 bytes and the pair four more, 240, over 238, so the pair goes whole
        // rather than being split.
        QTest::newRow("no half a pair") << QString(118, u'Ж') + u"🚚"_s << TextEncoding::Utf8
                                        << QString(118, u'Ж');
        // 117 letters take 234 bytes; one pair brings that to exactly 238, and the second would
        // not fit.
        QTest::newRow("a pair that fits") << QString(117, u'Ж') + u"🚚🚚"_s << TextEncoding::Utf8
                                          << QString(117, u'Ж') + u"🚚"_s;
    }
    void findsTheNearestAcceptableName()
    {
        QFETCH(QString, name);
        QFETCH(TextEncoding, index);
        QFETCH(QString, acceptable);
        QCOMPARE(acceptableOrderName(name, index), acceptable);
        // Whatever acceptableOrderName returns must pass isAcceptableOrderName for the same index.
        QVERIFY(isAcceptableOrderName(acceptable, index));
    }

    // One table: the price list's lines, the basket before, and the basket after repricing with the rows
    // that dropped out.
    void repricesTheBasket_data()
    {
        QTest::addColumn<QStringList>("priceList");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QList<BasketRow>>("basket");
        QTest::addColumn<QList<BasketRow>>("repriced");
        QTest::addColumn<QStringList>("dropped");
        // Every row here carries the currency later passed to repricedBasket, so the currency
        // field never decides a result.
        const QString rub = u"руб."_s;
        const auto row = [&](const QString& name, const QString& price, const QString& quantity, const QString& total) {
            return BasketRow{name, price, rub, quantity, total};
        };
        // The line Прайс| matches no basket row; Гайка takes the new price 3 and its total becomes
        // 3 × 4 = 12, and Снято, missing from the list, is dropped.
        QTest::newRow("new price, gone part dropped")
            << QStringList{u"Прайс|"_s, u"Шайба|2,5|A-1"_s, u"Гайка|3|A-2"_s} << u","_s
            << QList<BasketRow>{row(u"Гайка"_s, u"1"_s, u"4"_s, u"4"_s), row(u"Снято"_s, u"9"_s, u"1"_s, u"9"_s)}
            << QList<BasketRow>{row(u"Гайка"_s, u"3"_s, u"4"_s, u"12"_s)} << QStringList{u"Снято"_s};
        // Rows come out in price-list order, not basket order, one per matching price line: Болт,
        // listed twice, gives 1 × 2 = 2 and 1.5 × 2 = 3, with Гайка between them.
        QTest::newRow("price list order, twice named part gives two rows")
            << QStringList{u"Болт|1|"_s, u"Гайка|2|"_s, u"Болт|1.5|"_s} << u","_s
            << QList<BasketRow>{row(u"Гайка"_s, u"0"_s, u"1"_s, u"0"_s), row(u"Болт"_s, u"0"_s, u"2"_s, u"0"_s)}
            << QList<BasketRow>{row(u"Болт"_s, u"1"_s, u"2"_s, u"2"_s), row(u"Гайка"_s, u"2"_s, u"1"_s, u"2"_s),
                                row(u"Болт"_s, u"1.5"_s, u"2"_s, u"3"_s)}
            << QStringList{};
        // Two basket rows matching one price line give two rows in basket order: 10 × 1 and 10 ×
        // 3.
        QTest::newRow("two basket rows keep their order")
            << QStringList{u"Болт|10|"_s} << u","_s
            << QList<BasketRow>{row(u"Болт"_s, u"0"_s, u"1"_s, u"0"_s), row(u"Болт"_s, u"0"_s, u"3"_s, u"0"_s)}
            << QList<BasketRow>{row(u"Болт"_s, u"10"_s, u"1"_s, u"10"_s), row(u"Болт"_s, u"10"_s, u"3"_s, u"30"_s)}
            << QStringList{};
        // Names must match exactly: lower-case болт and Болт with a trailing blank both miss Болт,
        // which is dropped.
        QTest::newRow("case and blanks must match")
            << QStringList{u"болт|1|"_s, u"Болт |1|"_s} << u","_s
            << QList<BasketRow>{row(u"Болт"_s, u"0"_s, u"1"_s, u"0"_s)} << QList<BasketRow>{} << QStringList{u"Болт"_s};
        // The dropped list holds one name per basket row, so a part in two rows appears twice; the
        // kept row keeps its price of 3.
        QTest::newRow("a gone part in two rows counts twice")
            << QStringList{u"Гайка|3|"_s} << u","_s
            << QList<BasketRow>{row(u"Болт"_s, u"1"_s, u"1"_s, u"1"_s), row(u"Гайка"_s, u"3"_s, u"1"_s, u"3"_s),
                                row(u"Болт"_s, u"1"_s, u"5"_s, u"5"_s)}
            << QList<BasketRow>{row(u"Гайка"_s, u"3"_s, u"1"_s, u"3"_s)} << QStringList{u"Болт"_s, u"Болт"_s};
        // A quantity with the separator is read as a fraction: 1,5 × 200 = 300.
        QTest::newRow("fractional quantity")
            << QStringList{u"Масло|200|"_s} << u","_s << QList<BasketRow>{row(u"Масло"_s, u"0"_s, u"1,5"_s, u"0"_s)}
            << QList<BasketRow>{row(u"Масло"_s, u"200"_s, u"1,5"_s, u"300"_s)} << QStringList{};
        // The price as the whole list shows it: blanks dropped, "," turned into the system's separator.
        QTest::newRow("price with a blank, comma system")
            << QStringList{u"Фильтр|1 734,40|721"_s} << u","_s
            << QList<BasketRow>{row(u"Фильтр"_s, u"0"_s, u"2"_s, u"0"_s)}
            << QList<BasketRow>{row(u"Фильтр"_s, u"1734,40"_s, u"2"_s, u"3468,8"_s)} << QStringList{};
        // With ',' the price becomes 1734,40 and the total 2 × 1734.40 = 3468,8; with '.' as the
        // system's separator, both are written with '.', and the total loses its trailing zero.
        QTest::newRow("price with a blank, point system")
            << QStringList{u"Фильтр|1 734,40|721"_s} << u"."_s
            << QList<BasketRow>{row(u"Фильтр"_s, u"0"_s, u"2"_s, u"0"_s)}
            << QList<BasketRow>{row(u"Фильтр"_s, u"1734.40"_s, u"2"_s, u"3468.8"_s)} << QStringList{};
        // A line without a separator keeps the price of the line before it, as the loaded list shows it.
        QTest::newRow("line without a price field")
            << QStringList{u"Болт|5|A-1"_s, u"Гайка|7|A-2"_s, u"Болт"_s} << u","_s
            << QList<BasketRow>{row(u"Болт"_s, u"0"_s, u"1"_s, u"0"_s)}
            << QList<BasketRow>{row(u"Болт"_s, u"5"_s, u"1"_s, u"5"_s), row(u"Болт"_s, u"7"_s, u"1"_s, u"7"_s)}
            << QStringList{};
        // The bare Болт line above inherits Гайка's 7, so the one basket row yields two rows, at 5
        // and at 7; here, with only the header, which matches nothing, every row is dropped.
        QTest::newRow("only the header left")
            << QStringList{u"Прайс-лист|"_s} << u","_s << QList<BasketRow>{row(u"Болт"_s, u"1"_s, u"1"_s, u"1"_s)}
            << QList<BasketRow>{} << QStringList{u"Болт"_s};
    }
    void repricesTheBasket()
    {
        QFETCH(QStringList, priceList);
        QFETCH(QString, separator);
        QFETCH(QList<BasketRow>, basket);
        QFETCH(QList<BasketRow>, repriced);
        QFETCH(QStringList, dropped);
        // repricedBasket takes the price-list lines, the basket, the currency to write and the
        // decimal separator, and returns the new rows with the names dropped.
        const RepricedBasket result = repricedBasket(priceList, basket, u"руб."_s, separator);
        QCOMPARE(result.rows, repriced);
        QCOMPARE(result.dropped, dropped);
    }

    void repricingStopsOnAnUnreadableNumber_data()
    {
        QTest::addColumn<QStringList>("priceList");
        QTest::addColumn<QString>("quantity");
        // A heading has no price; a line without a separator after it has none either.
        QTest::newRow("part named like a heading") << QStringList{u"Болт|1|"_s, u"Фильтры|"_s} << u"1"_s;
        // The basket row is named like the heading Фильтры| above, whose empty price cannot be
        // read, so repricing throws; a bare Болт after a heading inherits that empty price and
        // throws too.
        QTest::newRow("no price field after a heading") << QStringList{u"Фильтры|"_s, u"Болт"_s} << u"1"_s;
        // A quantity in letters throws here, unlike totalQuantity, which counts it as 0.
        QTest::newRow("quantity in letters") << QStringList{u"Болт|1|"_s} << u"два"_s;
    }
    void repricingStopsOnAnUnreadableNumber()
    {
        QFETCH(QStringList, priceList);
        QFETCH(QString, quantity);
        // The basket row is named after the last price line, so it always meets the line under
        // test.
        const QString name = priceList.last().section(u'|', 0, 0);
        const QList<BasketRow> basket{{name, u"1"_s, u"руб."_s, quantity, u"1"_s}};
        // The call must throw RepricingError, so no result is left to check.
        QVERIFY_THROWS_EXCEPTION(RepricingError, repricedBasket(priceList, basket, u"руб."_s, u","_s));
    }

    // The notice names the first parts dropped, as they stood in the basket, and counts the rest.
    void namesTheDroppedParts_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QString>("notice");
        // Builds the names Деталь 1 to Деталь count in order, so the first five are always Деталь
        // 1 to 5.
        const auto parts = [](int count) {
            QStringList names;
            for (int i = 1; i <= count; ++i)
                names.append(u"Деталь %1"_s.arg(i));
            return names;
        };
        // The opening and first-five list that every notice for two or more parts shares; past
        // five, the list ends with "и ещё" and a count of the rest.
        const QString opening = u"Этих товаров больше нет в прайс-листе, они удалены из корзины: "_s;
        const QString firstFive = u"«Деталь 1», «Деталь 2», «Деталь 3», «Деталь 4», «Деталь 5» и ещё "_s;
        // Nothing dropped gives an empty notice.
        QTest::newRow("nothing dropped") << QStringList{} << QString();
        // One part gets a sentence of its own, in the singular.
        QTest::newRow("one") << QStringList{u"Фильтр масляный КАМАЗ"_s}
                             << u"Товара «Фильтр масляный КАМАЗ» больше нет в прайс-листе, он удалён из корзины."_s;
        // Two to five names are joined by commas, with "и" before the last.
        QTest::newRow("two") << parts(2) << opening + u"«Деталь 1» и «Деталь 2»."_s;
        // Duplicates are not merged: a part in two rows is named twice.
        QTest::newRow("a part in two rows") << QStringList{u"Болт"_s, u"Болт"_s} << opening + u"«Болт» и «Болт»."_s;
        QTest::newRow("exactly five") << parts(5)
                                      << opening + u"«Деталь 1», «Деталь 2», «Деталь 3», «Деталь 4» и «Деталь 5»."_s;
        // Past five, the rest are counted with Russian plural forms: 1 and 21 take товар, 2 and 24
        // take товара, and 5, 11, 12 and 111 take товаров, since a number ending in 11 to 14 takes
        // товаров whatever its last digit; the bracket counts every dropped part.
        QTest::newRow("one more: 1 товар") << parts(6) << opening + firstFive + u"1 товар (всего 6)."_s;
        QTest::newRow("2 товара") << parts(7) << opening + firstFive + u"2 товара (всего 7)."_s;
        QTest::newRow("5 товаров") << parts(10) << opening + firstFive + u"5 товаров (всего 10)."_s;
        QTest::newRow("11 товаров") << parts(16) << opening + firstFive + u"11 товаров (всего 16)."_s;
        QTest::newRow("12 товаров") << parts(17) << opening + firstFive + u"12 товаров (всего 17)."_s;
        QTest::newRow("21 товар") << parts(26) << opening + firstFive + u"21 товар (всего 26)."_s;
        QTest::newRow("24 товара") << parts(29) << opening + firstFive + u"24 товара (всего 29)."_s;
        QTest::newRow("111 товаров") << parts(116) << opening + firstFive + u"111 товаров (всего 116)."_s;
        // A 300-letter name is cut to 99 letters followed by an ellipsis.
        QTest::newRow("long name cut") << QStringList{QString(300, u'Ж')}
                                       << u"Товара «"_s + QString(99, u'Ж') +
                                              u"…» больше нет в прайс-листе, он удалён из корзины."_s;
    }
    void namesTheDroppedParts()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QString, notice);
        QCOMPARE(droppedPartsNotice(dropped), notice);
    }
};

// These checks need no widgets or clipboard, so the guiless main's QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestOrderLogic)
#include "tst_orderlogic.moc"
