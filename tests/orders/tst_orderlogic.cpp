#include "orders/baskettotals.h"
#include "orders/orderfiles.h"
#include "orders/ordertext.h"
#include "orders/repricing.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace {
BasketRow row(const QString& quantity, const QString& total)
{
    return {u"Part"_s, u"1"_s, u"руб."_s, quantity, total};
}
} // namespace

class TestOrderLogic : public QObject {
    Q_OBJECT
private slots:
    void sumsTheBasket_data()
    {
        QTest::addColumn<QList<BasketRow>>("rows");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<double>("sum");
        QTest::newRow("plain") << QList<BasketRow>{row(u"2"_s, u"100"_s), row(u"1"_s, u"50,5"_s), row(u"4"_s, u"20"_s)}
                               << 7 << 170.5;
        QTest::newRow("letters count 0 in the quantity only")
            << QList<BasketRow>{row(u"abc"_s, u"10"_s), row(u"3"_s, u"5"_s)} << 3 << 15.0;
        QTest::newRow("blank and point in a total") << QList<BasketRow>{row(u"1"_s, u"1 234.5"_s)} << 1 << 1234.5;
        QTest::newRow("two separators count 0") << QList<BasketRow>{row(u"1"_s, u"1,2,3"_s), row(u"1"_s, u"2"_s)}
                                                << 2 << 2.0;
        QTest::newRow("negatives reduce") << QList<BasketRow>{row(u"-2"_s, u"-10"_s), row(u"5"_s, u"30"_s)} << 3
                                          << 20.0;
    }
    void sumsTheBasket()
    {
        QFETCH(QList<BasketRow>, rows);
        QFETCH(int, quantity);
        QFETCH(double, sum);
        QCOMPARE(totalQuantity(rows), quantity);
        QCOMPARE(totalSum(rows, u","_s), sum);
    }

    // Past 32 bits the total stays at the end of the range instead of wrapping to a negative number.
    void totalQuantityStaysInRange()
    {
        const QString big = QString::number(std::numeric_limits<std::int32_t>::max());
        QCOMPARE(totalQuantity({row(big, u"0"_s), row(big, u"0"_s)}), std::numeric_limits<std::int32_t>::max());
        const QString low = QString::number(std::numeric_limits<std::int32_t>::min());
        QCOMPARE(totalQuantity({row(low, u"0"_s), row(u"-1"_s, u"0"_s)}), std::numeric_limits<std::int32_t>::min());
    }

    void composesTheOrderText()
    {
        OrderTextParts parts;
        parts.date = QDate(2017, 10, 3);
        parts.title = u"ЗАКАЗ"_s;
        parts.requisiteLabels = {u"Фирма:"_s, u"Оплата:"_s, u"Город:"_s, u"Лицо:"_s, u"Тел.:"_s, u"E-mail:"_s};
        parts.requisites = {u"ООО Ромашка"_s, QString(), u"Казань"_s, u"Иванов"_s, u"+7"_s, u"a@b.c"_s};
        parts.itemsTitle = u"Состав:"_s;
        parts.nameLabel = u"Наим.: "_s;
        parts.priceLabel = u"Цена: "_s;
        parts.quantityLabel = u"Кол.: "_s;
        parts.totalLabel = u"Сумма"_s;
        parts.rows = {{u"Фильтр"_s, u"1 234,5"_s, u"руб."_s, u"007"_s, u"8641,5"_s}};
        parts.totalSumLine = u"Сумма заказа: 8641,5 руб."_s;
        parts.totalQuantityLine = u"Количество: 7"_s;
        const QString separator(52, u'-');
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
        QCOMPARE(lines.first().size(), 62);
        parts.rows.append(parts.rows.first());
        QCOMPARE(orderTextLines(parts).size(), 15 + 2 * 2);
    }

    void stampsAndLines()
    {
        QCOMPARE(orderStamp(QDateTime(QDate(2017, 10, 3), QTime(14, 5, 9, 7))), u"03.10.2017007"_s);
        QCOMPARE(orderLine({u"Фильтр"_s, u"1 234,5"_s, u"у.е."_s, u"007"_s, u"8641,5"_s}, u"руб."_s),
                 u"Фильтр|1 234,5|руб.|007|8641,5"_s);
        // No field brings a line break into an order file: the row stays one line.
        QCOMPARE(orderLine({u"Фильтр\r\nмасляный"_s, u"5\n"_s, u"у.е."_s, u"2\r"_s, u"10"_s}, u"руб.\r\n"_s),
                 u"Фильтр|5|руб.|2|10"_s);
        QCOMPARE(orderIndexLine(u"Тормоза"_s, QDate(2017, 10, 3), u"Тормоза03.10.2017457.txt"_s),
                 u"Тормоза|03.10.2017|Тормоза03.10.2017457.txt"_s);
    }

    // The file an index line names is taken only when it is that order's own: its name, a stamp and
    // ".txt" within the folder. A name with "|" (from before names were checked) gives more fields.
    void namesTheOrderFileOfAnIndexLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("file");
        QTest::newRow("three fields") << u"Тормоза|03.10.2017|Тормоза03.10.2017457.txt"_s
                                      << u"Тормоза03.10.2017457.txt"_s;
        QTest::newRow("empty name") << u"|03.10.2017|03.10.2017457.txt"_s << u"03.10.2017457.txt"_s;
        QTest::newRow("name with a bar") << u"Заказ | срочно|03.10.2017|Заказ | срочно03.10.2017457.txt"_s
                                         << u"Заказ | срочно03.10.2017457.txt"_s;
        QTest::newRow("name ending in the index")
            << u"x|y|draft.list|03.10.2017|x|y|draft.list03.10.2017457.txt"_s << u"x|y|draft.list03.10.2017457.txt"_s;
        QTest::newRow("short") << u"Short|03.10.2017"_s << QString();
        QTest::newRow("extra field") << u"a|b|c.txt|extra"_s << QString();
        QTest::newRow("another order's file") << u"a|b|c.txt"_s << QString();
        QTest::newRow("not an order file") << u"draft|b|draft.list"_s << QString();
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
        const auto none = OrderNameFault::None;
        const auto refused = OrderNameFault::RefusedCharacter;
        QTest::newRow("plain") << u"Тормоза № 5 (март)"_s << TextEncoding::Ansi << none << QString();
        QTest::newRow("empty") << QString() << TextEncoding::Ansi << none << QString();
        QTest::newRow("bar") << u"Заказ | срочно"_s << TextEncoding::Utf8 << refused << u"|"_s;
        QTest::newRow("colon first of two") << u"a:b?"_s << TextEncoding::Utf8 << refused << u":"_s;
        QTest::newRow("tab") << u"a\tb"_s << TextEncoding::Utf8 << refused << u"\t"_s;
        QTest::newRow("not in the code page") << u"Škoda"_s << TextEncoding::Ansi << refused << u"Š"_s;
        QTest::newRow("Unicode index") << u"Škoda"_s << TextEncoding::Utf8 << none << QString();
        QTest::newRow("pair not in the code page") << u"Рейс 🚚"_s << TextEncoding::Ansi << refused << u"🚚"_s;
        QTest::newRow("not in the code page, looks like a mark")
            << u"\uFEFFQ"_s << TextEncoding::Ansi << refused << u"\uFEFF"_s;
        QTest::newRow("pair in UTF-16") << u"Рейс 🚚"_s << TextEncoding::Utf16LE << none << QString();
        QTest::newRow("lone surrogate") << u"a"_s + QChar(0xD800) << TextEncoding::Utf8 << refused << QString(QChar(0xD800));
        QTest::newRow("dot") << u"."_s << TextEncoding::Ansi << OrderNameFault::OnlyDots << QString();
        QTest::newRow("dots") << u"..."_s << TextEncoding::Ansi << OrderNameFault::OnlyDots << QString();
        QTest::newRow("starts with a dot") << u".a"_s << TextEncoding::Ansi << none << QString();
        QTest::newRow("longest Cyrillic") << QString(119, u'Ж') << TextEncoding::Ansi << none << QString();
        QTest::newRow("Cyrillic too long") << QString(120, u'Ж') << TextEncoding::Ansi << OrderNameFault::TooLong
                                           << QString();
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
        QTest::newRow("reserved") << u"a:b|c"_s << TextEncoding::Utf8 << u"a_b_c"_s;
        QTest::newRow("not in the code page") << u"Škoda 🚚"_s << TextEncoding::Ansi << u"_koda _"_s;
        QTest::newRow("dots") << u".."_s << TextEncoding::Ansi << u"__"_s;
        QTest::newRow("too long") << QString(130, u'Ж') << TextEncoding::Ansi << QString(119, u'Ж');
        QTest::newRow("no half a pair") << QString(118, u'Ж') + u"🚚"_s << TextEncoding::Utf8
                                        << QString(118, u'Ж');
        QTest::newRow("a pair that fits") << QString(117, u'Ж') + u"🚚🚚"_s << TextEncoding::Utf8
                                          << QString(117, u'Ж') + u"🚚"_s;
    }
    void findsTheNearestAcceptableName()
    {
        QFETCH(QString, name);
        QFETCH(TextEncoding, index);
        QFETCH(QString, acceptable);
        QCOMPARE(acceptableOrderName(name, index), acceptable);
        QVERIFY(isAcceptableOrderName(acceptable, index));
    }

    // One table: the catalogue on show, the basket before, and the basket after repricing.
    void repricesTheBasket_data()
    {
        QTest::addColumn<QStringList>("catalogueNames");
        QTest::addColumn<QStringList>("cataloguePrices");
        QTest::addColumn<QList<BasketRow>>("basket");
        QTest::addColumn<QList<BasketRow>>("repriced");
        const QString rub = u"руб."_s;
        const auto row = [&](const QString& name, const QString& price, const QString& quantity, const QString& total) {
            return BasketRow{name, price, rub, quantity, total};
        };
        QTest::newRow("new price, gone part dropped")
            << QStringList{u"Шайба"_s, u"Гайка"_s} << QStringList{u"2,5"_s, u"3"_s}
            << QList<BasketRow>{row(u"Гайка"_s, u"1"_s, u"4"_s, u"4"_s), row(u"Снято"_s, u"9"_s, u"1"_s, u"9"_s)}
            << QList<BasketRow>{row(u"Гайка"_s, u"3"_s, u"4"_s, u"12"_s)};
        QTest::newRow("catalogue order, twice named part gives two rows")
            << QStringList{u"Болт"_s, u"Гайка"_s, u"Болт"_s} << QStringList{u"1"_s, u"2"_s, u"1.5"_s}
            << QList<BasketRow>{row(u"Гайка"_s, u"0"_s, u"1"_s, u"0"_s), row(u"Болт"_s, u"0"_s, u"2"_s, u"0"_s)}
            << QList<BasketRow>{row(u"Болт"_s, u"1"_s, u"2"_s, u"2"_s), row(u"Гайка"_s, u"2"_s, u"1"_s, u"2"_s),
                                row(u"Болт"_s, u"1.5"_s, u"2"_s, u"3"_s)};
        QTest::newRow("two basket rows keep their order")
            << QStringList{u"Болт"_s} << QStringList{u"10"_s}
            << QList<BasketRow>{row(u"Болт"_s, u"0"_s, u"1"_s, u"0"_s), row(u"Болт"_s, u"0"_s, u"3"_s, u"0"_s)}
            << QList<BasketRow>{row(u"Болт"_s, u"10"_s, u"1"_s, u"10"_s), row(u"Болт"_s, u"10"_s, u"3"_s, u"30"_s)};
        QTest::newRow("case and blanks must match")
            << QStringList{u"болт"_s, u"Болт "_s} << QStringList{u"1"_s, u"1"_s}
            << QList<BasketRow>{row(u"Болт"_s, u"0"_s, u"1"_s, u"0"_s)} << QList<BasketRow>{};
        QTest::newRow("fractional quantity") << QStringList{u"Масло"_s} << QStringList{u"200"_s}
                                             << QList<BasketRow>{row(u"Масло"_s, u"0"_s, u"1,5"_s, u"0"_s)}
                                             << QList<BasketRow>{row(u"Масло"_s, u"200"_s, u"1,5"_s, u"300"_s)};
        QTest::newRow("price with a blank") << QStringList{u"Фильтр"_s} << QStringList{u"1 734,40"_s}
                                            << QList<BasketRow>{row(u"Фильтр"_s, u"0"_s, u"2"_s, u"0"_s)}
                                            << QList<BasketRow>{row(u"Фильтр"_s, u"1 734,40"_s, u"2"_s, u"3468,8"_s)};
    }
    void repricesTheBasket()
    {
        QFETCH(QStringList, catalogueNames);
        QFETCH(QStringList, cataloguePrices);
        QFETCH(QList<BasketRow>, basket);
        QFETCH(QList<BasketRow>, repriced);
        PriceColumns catalogue;
        catalogue.namelist = catalogueNames;
        catalogue.pricelist = cataloguePrices;
        QCOMPARE(repricedBasket(catalogue, catalogue.size(), basket, u"руб."_s, u","_s), repriced);
    }

    void repricingStopsOnAnUnreadableNumber()
    {
        PriceColumns catalogue;
        catalogue.namelist = {u"Фильтры"_s, u"Болт"_s};
        catalogue.pricelist = {QString(), u"1"_s};
        const QList<BasketRow> heading{{u"Фильтры"_s, u"1"_s, u"руб."_s, u"1"_s, u"1"_s}};
        QVERIFY_THROWS_EXCEPTION(RepricingError, repricedBasket(catalogue, 2, heading, u"руб."_s, u","_s));
        const QList<BasketRow> letters{{u"Болт"_s, u"1"_s, u"руб."_s, u"два"_s, u"1"_s}};
        QVERIFY_THROWS_EXCEPTION(RepricingError, repricedBasket(catalogue, 2, letters, u"руб."_s, u","_s));
    }
};

QTEST_GUILESS_MAIN(TestOrderLogic)
#include "tst_orderlogic.moc"
