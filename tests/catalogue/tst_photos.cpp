/*
 * Tests, with Qt Test, how clicking a row of the price list in the main form fetches that
 * article's photo from a local HTTP test server and shows it along with the name and price. Before
 * every test, init builds a fresh program folder holding the edge-case price list, a test server
 * and a form pointed at that server; after every test, cleanup destroys them and clears the fixed
 * clock. The served photo is a generated JPEG whose size differs from the placeholder's, so the
 * size of the view's image tells which one appeared. Rows are clicked either by calling the
 * handler directly or through real mouse events on the shown window. Each test then checks the
 * requests the server recorded, the labels and the notice panel.
 */
#include "ansitext.h"
#include "app/tform1.h"
#include "catalogue/pricelistmodel.h"
#include "httptestserver.h"
#include "orders/tform2.h"
#include "platform/clock.h"
#include "platform/shellopen.h"
#include "platform/toggleswitch.h"
#include "programfolder.h"
#include "samplepricelist.h"

#include <QBuffer>
#include <QImage>
#include <QItemSelectionModel>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A photo that no placeholder could be mistaken for.
const QSize photoSize(40, 30);
// Paints a solid blue picture of photoSize and encodes it as JPEG in memory; only its size
// matters, since the tests compare sizes, not pixels.
QByteArray photoJpeg()
{
    QImage photo(photoSize, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG");
    return bytes;
}

// Rows of the fixture's catalogue.
constexpr int headingRow = 1;
constexpr int filterRow = 2; // code 740-1012040
constexpr int gasketRow = 3; // code A-1

} // namespace

class TestPhotos : public QObject {
    Q_OBJECT
private:
    // init recreates these three for each test, and cleanup resets the form before the server and
    // the folder it was built on.
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<HttpTestServer> server;
    std::unique_ptr<TForm1> form;
    // Size of 55645.jpg in the program folder, the image expected whenever no photo is shown; init
    // checks that it is not empty and differs from photoSize.
    QSize placeholderSize;

    // Selects the row and calls the click handler directly, with no mouse events and no shown
    // window, so the handler reads the selection the list view now holds.
    void clickRow(int row)
    {
        form->ListView1->selectRow(row);
        form->ListView1Click();
    }
    // Tests tell what is shown by size alone: photoSize means the served photo, placeholderSize
    // the placeholder, and 5 by 5 the image init left.
    QSize shownSize() const { return form->ImageEnView1->image().size(); }
    // The window shown on the page "main", and the cell of the filter row, whose photo is served;
    // an empty cell when the window did not show.
    QRect showFilterRow()
    {
        // Served before the window shows, so a later click on the filter row finds the photo.
        server->serve(u"/image/data/740-1012040.jpg"_s, photoJpeg());
        form->show();
        form->showPage(u"main"_s);
        if (!QTest::qWaitForWindowExposed(form.get()))
            return {};
        return form->ListView1->visualRect(form->ListView1->model()->index(filterRow, PriceListModel::NameColumn));
    }

private slots:
    // Order matters: the price file is written before the form is built on the folder, and the
    // separator, host and version query are set before loadprice and before any click.
    void init()
    {
        folder = std::make_unique<ProgramFolder>();
        folder->write(u"pricenew.txt"_s, edgeCasePriceList());
        server = std::make_unique<HttpTestServer>();
        form = std::make_unique<TForm1>(folder->path());
        form->decsep = u","_s;
        form->mainHost = server->host();
        // An empty version string keeps the notice panel hidden, as the "no version" case of
        // noticeOnWindowsXp shows.
        form->winversionQuery = [] { return QString(); };
        form->loadprice();
        // With the switch on, clicks fetch photos; switchOffAsksForNoPhoto turns it off to test
        // the other path.
        form->ToggleSwitch1->setOn(true);
        placeholderSize = QImage(folder->filePath(u"55645.jpg"_s)).size();
        QVERIFY(!placeholderSize.isEmpty());
        QVERIFY(placeholderSize != photoSize);
        form->ImageEnView1->setImage(QImage(5, 5, QImage::Format_RGB32)); // what the view showed before
    }
    void cleanup()
    {
        // Clears the clock fixed by the stall test, so later tests see real time again.
        setFixedDateTimeForTesting({});
        form.reset();
        server.reset();
        folder.reset();
    }

    // Each row gives the row clicked, the path the form must ask for, the server's answer, whether
    // the photo must appear, and the expected name and price texts.
    void clickedRowShowsItsPhotoNameAndPrice_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("served"); // empty: not found
        QTest::addColumn<bool>("photoShown");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("price");

        QTest::newRow("part with its photo") << filterRow << u"/image/data/740-1012040.jpg"_s << photoJpeg() << true
                                             << u"Фильтр масляный КАМАЗ"_s << u"1234,50 "_s;
        QTest::newRow("part without a photo") << filterRow << u"/image/data/740-1012040.jpg"_s << QByteArray() << false
                                              << u"Фильтр масляный КАМАЗ"_s << u"1234,50 "_s;
        // The server answers with HTML that cannot load as an image, so the placeholder stays
        // although a reply came.
        QTest::newRow("photo that is no picture")
            << gasketRow << u"/image/data/A-1.jpg"_s << QByteArray("<html>no photo</html>") << false
            << u"Прокладка ГБЦ"_s << u"0,01 "_s;
        // A heading has no code, so the form still asks for a path with nothing before ".jpg".
        QTest::newRow("heading") << headingRow << u"/image/data/.jpg"_s << QByteArray() << false << u"ДВИГАТЕЛЬ"_s
                                 << QString();
    }
    void clickedRowShowsItsPhotoNameAndPrice()
    {
        QFETCH(int, row);
        QFETCH(QString, path);
        QFETCH(QByteArray, served);
        QFETCH(bool, photoShown);
        QFETCH(QString, name);
        QFETCH(QString, price);
        if (!served.isEmpty())
            server->serve(path, served);
        // A row with a price carries the currency word; a heading carries neither.
        const QString priceText = price.isEmpty() ? u" "_s : price + form->lang(6);

        clickRow(row);

        // Each click makes exactly one request for that path, even when the server has nothing to
        // serve.
        QCOMPARE(server->requests(), QStringList{path});
        QCOMPARE(shownSize(), photoShown ? photoSize : placeholderSize);
        // Label37 holds the full address of the last photo asked for, whether or not it loaded.
        QCOMPARE(form->Label37, server->address(path));
        QCOMPARE(form->Label62->text(), name);
        QCOMPARE(form->Label63->text(), priceText);
        QVERIFY(form->Panel31->isHidden());
    }

    // With photos off, no request is made, the placeholder shows and Label37 keeps its earlier
    // address, yet the name label still follows the click.
    void switchOffAsksForNoPhoto()
    {
        form->ToggleSwitch1->setOn(false);
        form->Label37 = u"http://earlier/image/data/X.jpg"_s;

        clickRow(filterRow);

        QVERIFY(server->requests().isEmpty());
        QCOMPARE(shownSize(), placeholderSize);
        QCOMPARE(form->Label37, u"http://earlier/image/data/X.jpg"_s);
        QCOMPARE(form->Label62->text(), u"Фильтр масляный КАМАЗ"_s);
    }

    // The second handler call finds no selected row: it asks for nothing, so the count stays at
    // the first click's single request, shows the placeholder and leaves the last name in place.
    void clickWithoutASelectedRowShowsOnlyThePlaceholder()
    {
        clickRow(filterRow);
        form->ListView1->selectionModel()->clearSelection();

        form->ListView1Click();

        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(shownSize(), placeholderSize);
        QCOMPARE(form->Label62->text(), u"Фильтр масляный КАМАЗ"_s);
    }

    void noticeOnWindowsXp_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("noticeShown");
        QTest::newRow("Windows XP") << u"5.1"_s << true;
        QTest::newRow("Windows 7") << u"6.1"_s << false;
        QTest::newRow("no version") << QString() << false;
    }
    void noticeOnWindowsXp()
    {
        QFETCH(QString, version);
        QFETCH(bool, noticeShown);
        // The lambda captures the version by copy, so it stays valid after this function's locals
        // go away.
        form->winversionQuery = [version] { return version; };

        clickRow(filterRow);
        QCOMPARE(form->Panel31->isHidden(), !noticeShown);

        // Once up, the notice stays, also with photos switched off.
        form->ToggleSwitch1->setOn(false);
        // The heading click, with photos off, must not hide a notice already shown.
        clickRow(headingRow);
        QCOMPARE(form->Panel31->isHidden(), !noticeShown);
    }

    // Button16 passes the last photo address, here the gasket's, to the shell-open call with no
    // parameters and no working folder.
    void noticeButtonOpensTheLastPhotoAddress()
    {
        form->winversionQuery = [] { return u"5.1"_s; };
        clickRow(gasketRow);
        RecordedShellOpens shell;

        form->Button16->click();

        QCOMPARE(shell.calls.size(), 1);
        QCOMPARE(shell.calls[0].file, server->address(u"/image/data/A-1.jpg"_s));
        QVERIFY(shell.calls[0].parameters.isEmpty());
        QVERIFY(shell.calls[0].workingFolder.isEmpty());
    }

    // A version query that throws ends only the photo step: the notice stays hidden while the name
    // and price labels are still set.
    void failingVersionQueryEndsOnlyThePhotoStep()
    {
        form->winversionQuery = []() -> QString { throw std::runtime_error("registry unreadable"); };

        clickRow(filterRow);

        QVERIFY(form->Panel31->isHidden());
        QCOMPARE(form->Label62->text(), u"Фильтр масляный КАМАЗ"_s);
        QCOMPARE(form->Label63->text(), u"1234,50 "_s + form->lang(6));
    }

    // Unlike clickRow, these clicks go through real mouse events on the viewport, so the view's
    // own signals must reach the handler; QTRY waits for the asynchronous result.
    void mouseClicksInTheListRunTheHandler()
    {
        const QRect cell = showFilterRow();
        QVERIFY(cell.isValid());
        QWidget* area = form->ListView1->viewport();

        QTest::mouseClick(area, Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(shownSize(), photoSize);
        QCOMPARE(server->requests(), QStringList{u"/image/data/740-1012040.jpg"_s});
        QCOMPARE(form->Label62->text(), u"Фильтр масляный КАМАЗ"_s);

        // Below the last row the click selects nothing: only the placeholder comes.
        const QPoint belowTheRows(cell.center().x(), area->height() - 5);
        QVERIFY(!form->ListView1->indexAt(belowTheRows).isValid());
        QTest::mouseClick(area, Qt::LeftButton, {}, belowTheRows);
        QTRY_COMPARE(shownSize(), placeholderSize);
        // Still one request: the click below the rows asked for nothing new.
        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(form->Label62->text(), u"Фильтр масляный КАМАЗ"_s);
    }

    // A photo that stalled is not waited for again at once: clicks on rows within the next minute
    // show the placeholder without asking the host; the first click after that asks again.
    void stalledPhotoIsNotWaitedForAgainAtOnce()
    {
        const QDateTime stalledAt(QDate(2026, 12, 19), QTime(10, 0));
        // A fixed clock lets the test step across the one-minute window without waiting.
        setFixedDateTimeForTesting(stalledAt);
        const QRect filterCell = showFilterRow();
        QVERIFY(filterCell.isValid());
        // The filter photo's reply hangs and the stall limit is one second, so the first fetch
        // stalls and is given up.
        server->serve(u"/image/data/740-1012040.jpg"_s, HttpTestServer::Reply{.body = photoJpeg(), .hang = true});
        server->serve(u"/image/data/A-1.jpg"_s, photoJpeg());
        form->downloadLimits.stall = std::chrono::seconds(1);
        QWidget* area = form->ListView1->viewport();
        const QPoint gasket =
            form->ListView1->visualRect(form->ListView1->model()->index(gasketRow, PriceListModel::NameColumn))
                .center();

        QTest::mouseClick(area, Qt::LeftButton, {}, filterCell.center());
        QTRY_COMPARE(form->Label62->text(), u"Фильтр масляный КАМАЗ"_s);
        // One connection and the placeholder show that the hanging fetch was abandoned without a
        // photo.
        QCOMPARE(server->connections(), 1);
        QCOMPARE(shownSize(), placeholderSize);

        // 59 seconds later, still inside the minute: the gasket click opens no connection, yet
        // Label37 records its address.
        setFixedDateTimeForTesting(stalledAt.addSecs(59));
        QTest::mouseClick(area, Qt::LeftButton, {}, gasket);
        QTRY_COMPARE(form->Label62->text(), u"Прокладка ГБЦ"_s);
        QCOMPARE(server->connections(), 1);
        QCOMPARE(shownSize(), placeholderSize);
        QCOMPARE(form->Label37, server->address(u"/image/data/A-1.jpg"_s));

        // At 61 seconds the minute has passed, so the gasket photo is fetched and shown, and the
        // request list holds both paths in order.
        setFixedDateTimeForTesting(stalledAt.addSecs(61));
        QTest::mouseClick(area, Qt::LeftButton, {}, gasket);
        QTRY_COMPARE(shownSize(), photoSize);
        QCOMPARE(server->requests(), (QStringList{u"/image/data/740-1012040.jpg"_s, u"/image/data/A-1.jpg"_s}));
    }

    // A double click is one click: its photo is fetched once (and the add-to-basket dialog opens).
    void doubleClickFetchesThePhotoOnce()
    {
        const QRect cell = showFilterRow();
        QVERIFY(cell.isValid());
        QWidget* area = form->ListView1->viewport();

        // Through the window, as the system delivers it: press, release, press, double click, release.
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, area->mapTo(form.get(), cell.center()));
        QTRY_COMPARE(shownSize(), photoSize);
        QCoreApplication::sendPostedEvents(); // a second fetch, had one been asked for

        QCOMPARE(server->requests(), QStringList{u"/image/data/740-1012040.jpg"_s});
        // Form2 opens for the double click; QTRY waits because it may appear after the photo.
        QTRY_VERIFY(form->Form2 && form->Form2->isVisible());
    }

    // Every article code names its own file: whatever it holds, it is the file name, percent-encoded.
    void photoAddressEncodesTheCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("path");
        QTest::newRow("unreserved characters as they are") << u"Az-09._~"_s << u"/image/data/Az-09._~.jpg"_s;
        QTest::newRow("a fragment mark") << u"AB#1"_s << u"/image/data/AB%231.jpg"_s;
        QTest::newRow("a query") << u"A?B=1"_s << u"/image/data/A%3FB%3D1.jpg"_s;
        // The code itself contains "%25", and its percent sign is encoded again as "%2525", so the
        // code is never taken as already encoded.
        QTest::newRow("a percent sign") << u"50%25x"_s << u"/image/data/50%2525x.jpg"_s;
        QTest::newRow("blank and slash") << u"A B/2"_s << u"/image/data/A%20B%2F2.jpg"_s;
        // The Cyrillic letter becomes two escapes, one for each of its UTF-8 bytes.
        QTest::newRow("Cyrillic, as UTF-8") << u"Ф-1"_s << u"/image/data/%D0%A4-1.jpg"_s;
    }
    void photoAddressEncodesTheCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, path);
        // Replaces the price list with a title line and one item carrying the code under test,
        // converted with ansi before writing, then reloads it; row 1 is that item.
        folder->write(u"pricenew.txt"_s, ansi(u"Прайс|\r\nДеталь|1,00|"_s + code + u"\r\n"_s));
        form->loadprice();
        server->serve(path, photoJpeg());

        clickRow(1);

        QCOMPARE(server->requests(), QStringList{path});
        QCOMPARE(shownSize(), photoSize);
        QCOMPARE(form->Label37, server->address(path));
    }
};

// QTEST_MAIN runs every private slot as a test, with init before and cleanup after each.
QTEST_MAIN(TestPhotos)
#include "tst_photos.moc"
