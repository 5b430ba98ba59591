/*
 * Tests how the form fills its manager list, category list and news box from files served by a
 * local test server. Each test gets a fresh fixture holding the form, the server and a program
 * folder. It serves a file body or a status and body pair at a path, calls one update method on
 * the form, then checks the combo box, the address list beside it and the visible widgets.
 * Data-driven tests feed their rows through QFETCH.
 */
#include "ansitext.h"
#include "updatesfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString managersPath = u"/price/updatemenedger.txt"_s;

} // namespace

class TestManagersAndNews : public QObject {
    Q_OBJECT
private:
    // Recreated for every test function and every data row by init and cleanup, so no served file
    // or widget state carries over.
    std::unique_ptr<UpdatesFixture> f;

    TForm1& form() { return *f->form; }

private slots:
    void init() { f = std::make_unique<UpdatesFixture>(); }
    void cleanup() { f.reset(); }

    void managersListFillsNamesAndAddressesInStep_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("addresses");

        // Names and addresses are split at the first '|'. Windows-1251 bytes, CRLF or LF line ends
        // and a UTF-8 mark all decode to the same text.
        QTest::newRow("two managers, Windows-1251")
            << ansi(u"Анна Соколова|sokolova@example.com\r\nБорис Ким|kim@example.com\r\n"_s)
            << QStringList{u"Анна Соколова"_s, u"Борис Ким"_s}
            << QStringList{u"sokolova@example.com"_s, u"kim@example.com"_s};
        QTest::newRow("UTF-8 mark and LF") << QByteArray("\xEF\xBB\xBF"
                                                         "Anna|a@x\nBoris|b@x")
                                           << QStringList{u"Anna"_s, u"Boris"_s} << QStringList{u"a@x"_s, u"b@x"_s};
        QTest::newRow("line ending after its separator")
            << QByteArray("Anna|\r\n") << QStringList{u"Anna"_s} << QStringList{QString()};
        // A line with no separator keeps the last address read: Boris gets "a@x" from Anna's line,
        // so the two lists stay the same length.
        QTest::newRow("line without separator takes the address before")
            << QByteArray("Anna|a@x\r\nBoris\r\n") << QStringList{u"Anna"_s, u"Boris"_s}
            << QStringList{u"a@x"_s, u"a@x"_s};
        QTest::newRow("first line without separator")
            << QByteArray("Boris\r\nAnna|a@x\r\n") << QStringList{u"Boris"_s, u"Anna"_s}
            << QStringList{QString(), u"a@x"_s};
        // The blank line still adds a row, with an empty name and the previous address, so the
        // names and ListBox8 stay index-aligned.
        QTest::newRow("empty line") << QByteArray("Anna|a@x\r\n\r\nCarl|c@x\r\n")
                                    << QStringList{u"Anna"_s, QString(), u"Carl"_s}
                                    << QStringList{u"a@x"_s, u"a@x"_s, u"c@x"_s};
        // Only the second field is taken, with its blanks kept; fields from the third on are
        // ignored.
        QTest::newRow("further fields change nothing")
            << QByteArray("Anna| a@x |room 2|ext 5|fifth\r\n") << QStringList{u"Anna"_s} << QStringList{u" a@x "_s};
        QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
    }
    void managersListFillsNamesAndAddressesInStep()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        QFETCH(QStringList, addresses);
        // An existing manager, selection and address are set first, so the test proves the update
        // replaces them rather than appending to them.
        form().ComboBox6->addItem(u"Earlier manager"_s);
        form().ComboBox6->setCurrentIndex(0);
        form().ListBox8.lines() = QStringList{u"earlier@example.com"_s};
        // Read before the update to show that refilling the box leaves the stored recipient
        // setting alone.
        const QString recipient = form().par(ParSettings::ManagerAddress);
        f->server.serve(managersPath, file);

        form().updatemenedger();

        QCOMPARE(f->managerNames(), names);
        QCOMPARE(form().ListBox8.lines(), addresses);
        QCOMPARE(form().ComboBox6->currentIndex(), -1);
        QCOMPARE(form().par(ParSettings::ManagerAddress), recipient); // filling the box picks no manager
    }

    void failedManagersDownloadKeepsTheBox()
    {
        f->server.serve(managersPath, QByteArray("Anna|a@x\r\nBoris|b@x\r\n"));
        form().updatemenedger();
        form().ComboBox6->setCurrentIndex(1);
        // The 503 reply comes after a successful load with the second manager picked. The box, the
        // addresses and that selection must all survive it.
        f->server.serve(managersPath, {503, QByteArray()});

        form().updatemenedger();

        QVERIFY(form().ListBox7.lines().isEmpty());
        QCOMPARE(f->managerNames(), (QStringList{u"Anna"_s, u"Boris"_s}));
        QCOMPARE(form().ListBox8.lines(), (QStringList{u"a@x"_s, u"b@x"_s}));
        QCOMPARE(form().ComboBox6->currentIndex(), 1);
    }

    void categoriesThenManagers()
    {
        f->server.serve(u"/price/cat.txt"_s, ansi(u"Фильтры\r\nРемни\r\n"_s));
        f->server.serve(managersPath, QByteArray("Anna|a@x\r\n"));
        // A single updatecat call also fetches the managers, and the request log shows the
        // category file is fetched first.
        form().updatecat();
        QCOMPARE(form().ListBox6.lines(), (QStringList{u"Фильтры"_s, u"Ремни"_s}));
        QCOMPARE(f->managerNames(), QStringList{u"Anna"_s});
        QCOMPARE(f->server.requests(), (QStringList{u"/price/cat.txt"_s, managersPath}));

        // A 404 empties the category list even though its body would parse as a valid category.
        f->server.serve(u"/price/cat.txt"_s, {404, QByteArray("Фильтры")});
        form().updatecat();
        QVERIFY(form().ListBox6.lines().isEmpty());
    }

    void newsBoxFollowsTheFirstLine_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");

        // The box is shown only when the first line is non-empty. A line of blanks counts as text,
        // and the CRLF line ends become "\n" in the memo.
        QTest::newRow("news") << 200 << ansi(u"Скидки на фильтры\r\nдо пятницы\r\n"_s)
                              << u"Скидки на фильтры\nдо пятницы"_s << true;
        QTest::newRow("empty first line, text below") << 200 << ansi(u"\r\nСкидки\r\n"_s) << u"\nСкидки"_s << false;
        QTest::newRow("first line of blanks") << 200 << QByteArray("   \r\nSale\r\n") << u"   \nSale"_s << true;
        QTest::newRow("empty file") << 200 << QByteArray() << QString() << false;
        QTest::newRow("error status") << 500 << QByteArray("Sale") << QString() << false;
    }
    void newsBoxFollowsTheFirstLine()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        form().Memo6->setPlainText(u"Earlier news"_s);
        // Each row starts from the opposite visibility, so the comparison only passes if
        // updatenews actually sets it.
        form().Memo6->setVisible(!shown);
        form().Label59->setVisible(!shown);
        f->server.serve(u"/price/news.txt"_s, {status, file});

        form().updatenews();

        QCOMPARE(form().Memo6->toPlainText(), text);
        QCOMPARE(form().Memo6->isHidden(), !shown);
        QCOMPARE(form().Label59->isHidden(), !shown);
    }
};

QTEST_MAIN(TestManagersAndNews)
#include "tst_managersnews.moc"
