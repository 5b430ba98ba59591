// The road an order takes, as its user takes it: the real main window on a temporary program folder,
// the supplier's hosts on 127.0.0.1, driven through its controls.
#include "ansitext.h"
#include "app/tform1.h"
#include "catalogue/pricelistmodel.h"
#include "decimaltext.h"
#include "httptestserver.h"
#include "orders/tform2.h"
#include "orders/tform6.h"
#include "platform/prompts.h"
#include "platform/webview.h"
#include "programfolder.h"
#include "samplepricelist.h"
#include "settingsfile.h"
#include "smtptestserver.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString priceList = samplePriceList();

void clickMenu(QAction* item)
{
    QVERIFY(item->isEnabled());
    item->trigger();
}

} // namespace

class TestWholeRoad : public QObject {
    Q_OBJECT
private:
    void selectCatalogueRow(TForm1& form, int row)
    {
        const QModelIndex index = form.ListView1->model()->index(row, PriceListModel::NameColumn);
        QTest::mouseClick(form.ListView1->viewport(), Qt::LeftButton, {},
                          form.ListView1->visualRect(index).center());
    }

    // A number as this system writes it: the window takes its separator from the system.
    static QString written(const QString& commaText)
    {
        return withSeparator(commaText, QLocale::system().decimalPoint());
    }

private slots:
    // Each run of this test names the separator its locale must give, so that two runs cannot quietly
    // test the same one.
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("ORDER_EXPECTED_DECIMAL_POINT"),
                 "ORDER_EXPECTED_DECIMAL_POINT names the decimal separator the locale must give");
        QCOMPARE(QLocale::system().decimalPoint(), qEnvironmentVariable("ORDER_EXPECTED_DECIMAL_POINT"));
    }

    void ordersAPartFromStartToSent()
    {
        HttpTestServer supplier;
        supplier.serve(u"/price/newprice.txt"_s, ansi(priceList));
        supplier.serve(u"/price/update.txt"_s, QByteArray("1.1.100\r\n"));
        supplier.serve(u"/price/news.txt"_s, ansi(u"Новые поступления фильтров\r\n"_s));
        supplier.serve(u"/price/cat.txt"_s, ansi(u"Фильтры\r\nТормоза\r\n"_s));
        supplier.serve(u"/price/updatemenedger.txt"_s, ansi(u"Иванов Сергей|manager@korvel.example\r\n"_s));
        SmtpTestServer::Options mailOptions;
        mailOptions.user = u"orders1@korvel.example"_s;
        mailOptions.password = u"secret1"_s;
        SmtpTestServer mailServer(mailOptions);
        QVERIFY2(mailServer.problem().isEmpty(), qPrintable(mailServer.problem()));

        ProgramFolder folder;
        folder.write(u"par.ini"_s, settingsWith({}));
        folder.remove(u"pricenew.txt"_s);
        folder.remove(u"user.ini"_s);

        ScriptedPrompts prompts;
        TForm1 form(folder.path());
        form.downloadHost = supplier.host();
        form.mainHost = supplier.host();
        MailSettings& mail = form.mailSettings;
        mail.host = u"127.0.0.1"_s;
        mail.port = mailServer.port();
        mail.mailbox1 = u"orders1@korvel.example"_s;
        mail.password1 = u"secret1"_s;
        mail.caFile = SmtpTestServer::caFile();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // Four seconds after the start the start-up sequence shows the downloaded catalogue.
        QTRY_COMPARE_WITH_TIMEOUT(form.currentPageName(), u"main"_s, 15000);
        QCOMPARE(form.ListView1->model()->rowCount(), 7);
        QCOMPARE(form.Label36->text(), u"Прайс-лист Korvel от 12.12.2026"_s);
        QVERIFY(folder.read(u"pricenew.txt"_s) == ansi(priceList));
        QVERIFY(form.F1->menuAction()->isVisible());
        QVERIFY(!form.Timer5->isActive());

        // The requisites, and the manager chosen from the downloaded list.
        clickMenu(form.SpeedButton12);
        form.Edit5->setText(u"ООО Ромашка"_s);
        form.Edit6->setText(u"Петров Иван"_s);
        clickMenu(form.SpeedButton15);
        QCOMPARE(form.ComboBox6->count(), 1);
        form.ComboBox6->setCurrentIndex(0);
        form.ComboBox6Change();
        QCOMPARE(form.Label60->text(), form.lang(137) + u"Иванов Сергей"_s);

        // A wildcard search from the search box.
        clickMenu(form.SpeedButton4);
        form.ComboBox5->setFocus();
        form.ComboBox5->setEditText(u"фильтр*камаз"_s);
        QTest::keyClick(form.ComboBox5, Qt::Key_Return);
        QCOMPARE(form.ListView1->model()->rowCount(), 2);

        // Two parts into the basket: through the add button and by a double click.
        selectCatalogueRow(form, 0);
        QTRY_VERIFY(form.SpeedButton10->isEnabled()); // follows the selection within a second
        form.SpeedButton10->click();
        QTRY_VERIFY(form.Form2->isVisible());
        form.Form2->SpinEdit1->setValue(2);
        form.Form2->Button1->click();
        selectCatalogueRow(form, 1);
        const QModelIndex second = form.ListView1->model()->index(1, PriceListModel::NameColumn);
        QTest::mouseDClick(form.ListView1->viewport(), Qt::LeftButton, {},
                           form.ListView1->visualRect(second).center());
        QVERIFY(form.Form2->isVisible());
        QTest::keyClick(form.Form2->SpinEdit1, Qt::Key_Return);
        QCOMPARE(form.ListView2->topLevelItemCount(), 2);

        // The header's basket opens the basket once the totals have caught up.
        QTRY_VERIFY(form.SpeedButton5->isEnabled());
        form.Image10Click();
        QCOMPARE(form.currentPageName(), u"order"_s);

        // A new quantity for the first row.
        form.ListView2->setCurrentItem(form.ListView2->topLevelItem(0));
        QTest::keyClick(form.ListView2, Qt::Key_Return);
        QVERIFY(form.Form6->isVisible());
        form.Form6->Edit1->setText(u"3"_s);
        QTest::keyClick(form.Form6->Edit1, Qt::Key_Return);
        QCOMPARE(form.ListView2->topLevelItem(0)->text(TotalCell), written(u"1209,45"_s));

        // Saved as a draft.
        form.Edit1->setText(u"Фильтры КАМАЗ"_s);
        form.Button5->click();
        QCOMPARE(prompts.shown.last().text, form.lang(111));
        QCOMPARE(QDir(folder.filePath(u"draft"_s)).entryList({u"Фильтры КАМАЗ*.txt"_s}).size(), 1);

        // Composed once the totals show the whole basket, and sent.
        QTRY_COMPARE(form.Label13->text(), form.lang(41) + u"4"_s);
        const QString sumLine = form.lang(40) + written(u"2943,85 "_s) + form.lang(6);
        QTRY_COMPARE(form.Label12->text(), sumLine);
        form.SpeedButton11->click();
        QCOMPARE(form.currentPageName(), u"ok"_s);
        form.Button1->click();
        QCOMPARE(prompts.shown.last().text, form.lang(107));
        QCOMPARE(mailServer.messages().size(), 1);
        const QString body = bodyText(mailServer.messages().at(0));
        QVERIFY(body.contains(u"Фильтр масляный КАМАЗ Евро-2"_s));
        QVERIFY(body.contains(u"ООО Ромашка"_s));
        QVERIFY(body.contains(sumLine));
        QCOMPARE(form.currentPageName(), u"order"_s);

        // The sent order is among the sent orders.
        clickMenu(form.SpeedButton7);
        form.SpeedButton9->click();
        QCOMPARE(form.ListView3->topLevelItemCount(), 1);
        QCOMPARE(form.ListView3->topLevelItem(0)->text(0), u"Фильтры КАМАЗ"_s);

        // Closing asks nothing (the order went out) and writes settings, requisites and history.
        const int promptsBefore = int(prompts.shown.size());
        QVERIFY(form.close());
        QCOMPARE(prompts.shown.size(), promptsBefore);
        QVERIFY(fromAnsi(folder.read(u"par.ini"_s)).contains(u"manager@korvel.example"_s));
        QVERIFY(fromAnsi(folder.read(u"user.ini"_s)).startsWith(u"ООО Ромашка\r\n"_s));
        QCOMPARE(fromAnsi(folder.read(u"search.ini"_s)), u"фильтр*камаз\r\n"_s);
    }

    // A fresh install: the welcome page, the requisites, then the catalogue; the next start skips it.
    void firstRunThroughTheWizard()
    {
        LocalWebOnly localWeb;
        HttpTestServer supplier;
        supplier.serve(u"/help/hi/default.htm"_s, QByteArray("<html><body>Welcome</body></html>"));
        supplier.serve(u"/price/newprice.txt"_s, ansi(priceList));
        supplier.serve(u"/price/update.txt"_s, QByteArray("1.1.100"));
        ProgramFolder folder;
        folder.remove(u"pricenew.txt"_s);
        {
            TForm1 form(folder.path());
            form.downloadHost = supplier.host();
            form.mainHost = supplier.host();
            form.show();
            QCOMPARE(form.currentPageName(), u"1"_s);
            QCOMPARE(form.WebBrowser2->url(), QUrl(supplier.address(u"/help/hi/default.htm"_s)));
            QTest::mouseClick(form.Button9, Qt::LeftButton);
            QCOMPARE(form.currentPageName(), u"par"_s);
            QCOMPARE(form.Label5->text(), form.lang(87));
            form.Edit5->setText(u"ИП Сидоров"_s);
            QTest::mouseClick(form.Button10, Qt::LeftButton);
            QCOMPARE(form.currentPageName(), u"main"_s);
            QCOMPARE(form.ListView1->model()->rowCount(), 7);
            QVERIFY(form.H1->menuAction()->isVisible());
            QVERIFY(!form.Panel2->isHidden());
            QVERIFY(!form.Timer5->isActive());
            QVERIFY(form.close());
        }
        QVERIFY(fromAnsi(folder.read(u"user.ini"_s)).startsWith(u"ИП Сидоров"_s));
        TForm1 again(folder.path());
        again.downloadHost = supplier.host();
        again.show();
        QCOMPARE(again.currentPageName(), u"load"_s);
        QVERIFY(again.Timer5->isActive());
    }
};

QTEST_MAIN(TestWholeRoad)
#include "tst_wholeroad.moc"
