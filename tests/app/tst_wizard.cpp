// The first-run wizard (welcome page, requisites page, finish) against a download host on
// 127.0.0.1, and the options page's font sizes and personal manager.
#include "ansitext.h"
#include "app/parsettings.h"
#include "app/tform1.h"
#include "filebytes.h"
#include "httptestserver.h"
#include "platform/prompts.h"
#include "platform/webview.h"
#include "programfolder.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Counts how many of the four listed menus have a visible menu-bar action, so the result runs from
// 0 to 4; the wizard test expects 0 while the wizard is on show and 4 once it has finished.
int shownMenuGroups(const TForm1& form)
{
    int shown = 0;
    for (const QMenu* group : {form.F1, form.S1, form.O1, form.H1})
        shown += group->menuAction()->isVisible() ? 1 : 0;
    return shown;
}

} // namespace

class TestWizard : public QObject {
    Q_OBJECT
private:
    // A fresh program folder for each test, made in init() and dropped in cleanup(); every TForm1
    // in this file is built on its path.
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<HttpTestServer> server;
    std::unique_ptr<LocalWebOnly> localWeb;

    // A start of the program in the folder, shown, with the supplier's hosts on the test server.
    std::unique_ptr<TForm1> start()
    {
        // The hosts are replaced after construction but before show(), so the welcome page the
        // first test checks is already addressed to the test server.
        auto form = std::make_unique<TForm1>(folder->path());
        form->downloadHost = server->host();
        form->mainHost = server->host();
        form->show();
        return form;
    }
    // Settings line n as the file on disk has it.
    QString settingsFileLine(int n) const
    {
        // Decodes par.ini from the code page and splits it on CRLF; value(n) gives an empty string
        // for a line past the end instead of failing. For example, the bytes "1\r\n0" give "0" for
        // n = 1.
        return fromAnsi(folder->read(u"par.ini"_s)).split(u"\r\n"_s).value(n);
    }

private slots:
    // Qt Test runs init() before each test function, so every test starts from a fresh install, a
    // new server and a new folder.
    void init()
    {
        localWeb = std::make_unique<LocalWebOnly>();
        folder = std::make_unique<ProgramFolder>(); // a fresh install: settings line 9 is "1"
        server = std::make_unique<HttpTestServer>();
        // The price list served is the one from the program files, so a successful finish fills
        // the catalogue with real rows.
        server->serve(u"/price/newprice.txt"_s, readBytes(QStringLiteral(ORDER_PROGRAM_FILES "/pricenew.txt")));
        server->serve(u"/price/update.txt"_s, QByteArray("1.1.100\r\n"));
        // Two managers in "name|address" lines; the manager test relies on this order, where End
        // picks the second one and Up then picks the first.
        server->serve(u"/price/updatemenedger.txt"_s,
                      ansi(u"Анна Соколова|sokolova@korvel.example\r\nБорис Ким|kim@korvel.example\r\n"_s));
    }
    // Runs after each test and drops the objects in the reverse of the order init() made them.
    void cleanup()
    {
        server.reset();
        folder.reset();
        localWeb.reset();
    }

    void wizardLeadsFromWelcomePageToCatalogue()
    {
        // A precondition of the test: a fresh folder has "1" in the first-run line, so start()
        // opens the wizard.
        QCOMPARE(settingsFileLine(ParSettings::FirstRun), u"1"_s);
        auto form = start();
        QCOMPARE(form->currentPageName(), u"1"_s);
        QCOMPARE(form->WebBrowser2->url(), QUrl(server->address(u"/help/hi/default.htm"_s)));
        QVERIFY(!form->Timer5->isActive());
        QCOMPARE(shownMenuGroups(*form), 0);
        QVERIFY(form->Panel2->isHidden());

        // Button9 moves from the welcome page to the requisites page; the checks below show that
        // this step downloads nothing and keeps the menus hidden.
        QTest::mouseClick(form->Button9, Qt::LeftButton);
        QCOMPARE(form->currentPageName(), u"par"_s);
        QCOMPARE(form->Label5->text(), form->lang(87));
        QVERIFY(form->Panel26->isVisible());
        QVERIFY(form->Button10->isVisible());
        QCOMPARE(shownMenuGroups(*form), 0);
        QVERIFY(server->requests().isEmpty()); // nothing is downloaded before the finish

        // The requisite fields are left empty: nothing checks them.
        QTest::mouseClick(form->Button10, Qt::LeftButton);
        // The finish fetches the price list before anything else, then the managers list, which
        // fills ComboBox6 with its two entries.
        QCOMPARE(server->requests().value(0), u"/price/newprice.txt"_s);
        QVERIFY(server->requests().contains(u"/price/updatemenedger.txt"_s));
        QCOMPARE(form->currentPageName(), u"main"_s);
        QVERIFY(form->ListView1->model()->rowCount() > 0); // the downloaded price list
        QCOMPARE(form->ComboBox6->count(), 2);
        QCOMPARE(shownMenuGroups(*form), 4);
        QVERIFY(form->Panel2->isVisible());
        QVERIFY(!form->Panel18->isHidden());
        QVERIFY(!form->SV->isHidden());
        QVERIFY(form->ComboBox5->isVisible());
        QVERIFY(form->Button2->isVisible());
        QVERIFY(form->Panel26->isHidden());
        QVERIFY(form->Button10->isHidden());
        QVERIFY(form->SpeedButton2->isEnabled());
        QCOMPARE(form->Label38, u"main"_s);
        QCOMPARE(form->par(ParSettings::FirstRun), u"0"_s);
        // The cleared first-run flag is held in memory only; par.ini still says "1" until the
        // window closes.
        QCOMPARE(settingsFileLine(ParSettings::FirstRun), u"1"_s); // in memory until the close
        QVERIFY(!form->Timer5->isActive());

        // The requisites page from the menu keeps the wizard's title, without the finish bar.
        form->SpeedButton12->trigger();
        QCOMPARE(form->currentPageName(), u"par"_s);
        QCOMPARE(form->Label5->text(), form->lang(87));
        QVERIFY(form->Panel26->isHidden());

        QVERIFY(form->close());
        form.reset();
        // Closing writes the settings, so the flag is now "0" on disk.
        QCOMPARE(settingsFileLine(ParSettings::FirstRun), u"0"_s);

        auto next = start();
        // A start after the finish skips the wizard: it opens the "load" page with Timer5 running
        // and never navigates the browser.
        QCOMPARE(next->currentPageName(), u"load"_s);
        QVERIFY(next->Timer5->isActive());
        QVERIFY(next->WebBrowser2->url().isEmpty());
    }

    // The finish runs the update as the user's own: a price list that could not be fetched is told,
    // once the catalogue shows the one shipped with the program.
    void finishTellsAPriceListNotUpdated_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("notice");
        // The notice names the 404 status; a 200 response gives no notice at all.
        QTest::newRow("price list not found")
            << 404 << u"Прайс-лист не обновлён: на сервере нет прайс-листа (ответ 404)."_s;
        QTest::newRow("price list downloaded") << 200 << QString();
    }
    void finishTellsAPriceListNotUpdated()
    {
        QFETCH(int, status);
        QFETCH(QString, notice);
        const QByteArray shipped = folder->read(u"pricenew.txt"_s);
        const QByteArray published = shipped + ansi(u"Ремень генератора|512,00|8PK1140\r\n"_s);
        // On 404 the body still carries the longer list, and the test checks that this body is not
        // written into the folder.
        server->serve(u"/price/newprice.txt"_s, {status, published});
        auto form = start();
        QTest::mouseClick(form->Button9, Qt::LeftButton);
        ScriptedPrompts prompts;

        QTest::mouseClick(form->Button10, Qt::LeftButton);

        // A 200 keeps the published file, which is the shipped one plus one line; any other status
        // leaves the shipped file as it was.
        const QByteArray kept = status == 200 ? published : shipped;
        QCOMPARE(folder->read(u"pricenew.txt"_s), kept);
        // Each CRLF-ended line is one catalogue row, so the published list shows exactly one row
        // more than the shipped one.
        QCOMPARE(form->ListView1->model()->rowCount(), fromAnsi(kept).count(u"\r\n"_s));
        QCOMPARE(form->currentPageName(), u"main"_s); // the wizard finished
        QCOMPARE(prompts.notices(), notice.isEmpty() ? QStringList() : QStringList{notice});
    }

    void closingBeforeTheFinishStartsTheWizardAgain_data()
    {
        QTest::addColumn<bool>("onRequisitesPage");
        QTest::newRow("closed on the welcome page") << false;
        QTest::newRow("closed on the requisites page") << true;
    }
    // Closing on either wizard page must leave the first-run flag at "1", so the next start shows
    // the welcome page again.
    void closingBeforeTheFinishStartsTheWizardAgain()
    {
        QFETCH(bool, onRequisitesPage);
        auto form = start();
        if (onRequisitesPage)
            QTest::mouseClick(form->Button9, Qt::LeftButton);
        QVERIFY(form->close());
        form.reset();
        QCOMPARE(settingsFileLine(ParSettings::FirstRun), u"1"_s);

        auto next = start();
        QCOMPARE(next->currentPageName(), u"1"_s);
        QVERIFY(!next->Timer5->isActive());
        // The requisites-page title lang(87) is not kept across the restart; the welcome page
        // shows lang(27).
        QCOMPARE(next->Label5->text(), next->lang(27));
        QVERIFY(next->Panel26->isHidden());
    }

    // Picked with the keyboard, the way a user picks from a drop-down list. The stored sizes are 10.
    void fontSizePickResizesItsViews_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("priceSize");
        QTest::addColumn<int>("listSize");
        // All stored sizes start at 10. End takes the largest size, 20, and Down takes the next
        // size, 12. ComboBox3 changes only ListView1, and ComboBox4 changes ListView2 and
        // ListView3 together.
        QTest::newRow("price list, largest") << u"ComboBox3"_s << int(Qt::Key_End) << 20 << 10;
        QTest::newRow("price list, next") << u"ComboBox3"_s << int(Qt::Key_Down) << 12 << 10;
        // Home on ComboBox4 takes the smallest size, 8, while the price list view keeps its 10.
        QTest::newRow("basket and orders, smallest") << u"ComboBox4"_s << int(Qt::Key_Home) << 10 << 8;
        QTest::newRow("basket and orders, largest") << u"ComboBox4"_s << int(Qt::Key_End) << 10 << 20;
    }
    void fontSizePickResizesItsViews()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, priceSize);
        QFETCH(int, listSize);
        auto form = start();
        form->SpeedButton15->trigger();

        // A key press goes through the combo box as a user pick, which is the path that resizes
        // the views; compare choiceSetFromCodeResizesNothing.
        QTest::keyClick(form->findChild<QComboBox*>(box), Qt::Key(key));
        QCOMPARE(form->ListView1->font().pointSize(), priceSize);
        QCOMPARE(form->ListView2->font().pointSize(), listSize);
        QCOMPARE(form->ListView3->font().pointSize(), listSize);
        // The column headers follow their view's size.
        QCOMPARE(form->ListView1->horizontalHeader()->font().pointSize(), priceSize);
        QCOMPARE(form->ListView2->header()->font().pointSize(), listSize);
        QCOMPARE(form->ListView3->header()->font().pointSize(), listSize);

        QVERIFY(form->close());
        // The sizes picked reach par.ini only when the window closes.
        QCOMPARE(settingsFileLine(ParSettings::PriceFontSize), QString::number(priceSize));
        QCOMPARE(settingsFileLine(ParSettings::ListFontSize), QString::number(listSize));
    }

    // Changing the selection with setCurrentIndex from code must not resize any view, so all three
    // views stay at the stored size of 10.
    void choiceSetFromCodeResizesNothing()
    {
        auto form = start();
        form->ComboBox3->setCurrentIndex(4);
        form->ComboBox4->setCurrentIndex(0);
        QCOMPARE(form->ListView1->font().pointSize(), 10);
        QCOMPARE(form->ListView2->font().pointSize(), 10);
        QCOMPARE(form->ListView3->font().pointSize(), 10);
    }

    void managerPickBecomesRecipientAndHeader()
    {
        auto form = start();
        const QString storedAddress = form->par(ParSettings::ManagerAddress);
        form->SpeedButton15->trigger();

        // Before the managers list has come the box offers nothing and the stored manager stays.
        QTest::keyClick(form->ComboBox6, Qt::Key_End);
        QCOMPARE(form->par(ParSettings::ManagerAddress), storedAddress);

        // Fetches the managers list from the test server and fills ComboBox6 with the two entries
        // served in init().
        form->updatemenedger();
        QTest::keyClick(form->ComboBox6, Qt::Key_End);
        QCOMPARE(form->par(ParSettings::ManagerAddress), u"kim@korvel.example"_s);
        QCOMPARE(form->par(ParSettings::ManagerName), u"Борис Ким"_s);
        // The header label is lang(137) followed by the name of the manager picked.
        QCOMPARE(form->Label60->text(), form->lang(137) + u"Борис Ким"_s);
        QTest::keyClick(form->ComboBox6, Qt::Key_Up);
        QCOMPARE(form->par(ParSettings::ManagerAddress), u"sokolova@korvel.example"_s);
        QCOMPARE(form->Label60->text(), form->lang(137) + u"Анна Соколова"_s);

        QVERIFY(form->close());
        // The last pick is the one written to par.ini when the window closes.
        QCOMPARE(settingsFileLine(ParSettings::ManagerAddress), u"sokolova@korvel.example"_s);
        QCOMPARE(settingsFileLine(ParSettings::ManagerName), u"Анна Соколова"_s);
    }
};

// Builds main(), which creates the application object and runs each private slot as a test, with
// init() and cleanup() around each one.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
