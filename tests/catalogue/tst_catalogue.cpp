#include "ansitext.h"
#include "app/tform1.h"
#include "catalogue/pricelistmodel.h"
#include "platform/fileerror.h"
#include "platform/prompts.h"
#include "programfolder.h"
#include "samplepricelist.h"
#include "smalldisk.h"
#include "unreadablefiles.h"
#include "userpress.h"

#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<SmallDisk> disk; // for a test whose program folder lies on a small disk
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<TForm1> form;

    QString cell(int row, PriceListModel::Column column) const
    {
        return form->ListView1->model()->index(row, column).data().toString();
    }
    QColor rowColour(int row) const
    {
        return form->ListView1->model()->index(row, 0).data(Qt::BackgroundRole).value<QColor>();
    }
    void search(const QString& query)
    {
        form->ComboBox5->setEditText(query);
        form->Button2Click();
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < form->ListView1->model()->rowCount(); ++row)
            names.append(cell(row, PriceListModel::NameColumn));
        return names;
    }
    // The window as start-up leaves it: its menus on the bar, the whole list on show.
    void showWholeList()
    {
        form->setMenuGroupsVisible(true);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->SpeedButton2->trigger();
    }
    // A search as the user makes it: the query typed over the search box's text, then Enter or the
    // search button; or a basket row of that name found in the catalogue from the basket page.
    void searchAs(const QString& how, const QString& query)
    {
        if (how == u"find") {
            form->appendBasketRow({query, u"1"_s, form->lang(6), u"1"_s, u"1"_s});
            form->showPage(u"order"_s);
            QTreeWidgetItem* row = form->ListView2->topLevelItem(form->ListView2->topLevelItemCount() - 1);
            QTest::mouseClick(form->ListView2->viewport(), Qt::LeftButton, {},
                              form->ListView2->visualItemRect(row).center());
            QTest::mouseClick(form->Button13, Qt::LeftButton);
            return;
        }
        form->ComboBox5->setFocus();
        QTest::keyClick(form->ComboBox5, Qt::Key_A, Qt::ControlModifier);
        typeText(form->ComboBox5, query);
        if (how == u"Enter")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::mouseClick(form->Button2, Qt::LeftButton);
    }
    // The whole list brought back as the user brings it back: the show-all button or the Show menu.
    void bringBackTheWholeList(const QString& how)
    {
        if (how == u"button") {
            QVERIFY(form->Button20->isVisible());
            QTest::mouseClick(form->Button20, Qt::LeftButton);
        } else {
            chooseMenuItem(form.get(), form->SpeedButton2);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(form->ListView1->model()->rowCount(), 10);
        QVERIFY(form->Button20->isHidden());
        QVERIFY(!form->SpeedButton2->isEnabled());
    }

private slots:
    void init()
    {
        folder = std::make_unique<ProgramFolder>();
        folder->write(u"pricenew.txt"_s, edgeCasePriceList());
        form = std::make_unique<TForm1>(folder->path());
        form->decsep = u","_s;
    }
    void cleanup()
    {
        form.reset();
        folder.reset();
        disk.reset();
    }

    void wholeListCommandLoadsTheCatalogue()
    {
        form->showPage(u"allpar"_s);
        form->Button20->show();
        form->SpeedButton2->trigger();
        QCOMPARE(form->ListView1->model()->rowCount(), 10);
        QCOMPARE(form->Label36->text(), u"Прайс-лист от 01.12.2026"_s);
        QCOMPARE(cell(2, PriceListModel::PriceColumn), u"1234,50"_s);
        QCOMPARE(form->currentPageName(), u"main"_s);
        QCOMPARE(form->Label38, u"main"_s);
        QVERIFY(form->Button20->isHidden());
        QVERIFY(!form->SpeedButton2->isEnabled());
        QCOMPARE(rowColour(0), QColor(255, 255, 0));
        QCOMPARE(rowColour(3), QColor(255, 205, 155));
        // A spent whole-list command ignores the show-all button.
        form->Button20->click();
        QVERIFY(form->Button20->isHidden());
    }

    void failedLoadLeavesTheViewEmpty_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("missing file") << false;
        QTest::newRow("file without lines") << true;
    }
    void failedLoadLeavesTheViewEmpty()
    {
        QFETCH(bool, fileExists);
        form->SpeedButton2->trigger();
        const QString title = form->Label36->text();
        if (fileExists)
            folder->write(u"pricenew.txt"_s, QByteArray());
        else
            folder->remove(u"pricenew.txt"_s);
        form->SpeedButton2->setEnabled(true);
        form->showPage(u"order"_s);
        try {
            form->SpeedButton2Click();
            QFAIL("the load did not fail");
        } catch (const std::exception&) {
        }
        QCOMPARE(form->ListView1->model()->rowCount(), 0);
        QVERIFY(form->namelist.isEmpty());
        QCOMPARE(form->Label36->text(), title);
        QVERIFY(form->SpeedButton2->isEnabled());
        QCOMPARE(form->currentPageName(), u"order"_s);
    }

    void searchShowsMatchesAndRemembersTheQuery()
    {
        form->SpeedButton2->trigger();
        search(u"колеса"_s);
        QCOMPARE(form->ListView1->model()->rowCount(), 2);
        QCOMPARE(cell(0, PriceListModel::NameColumn), u"Болт колеса"_s);
        QCOMPARE(cell(1, PriceListModel::PriceColumn), u"10,01"_s);
        QVERIFY(!form->Button20->isHidden());
        QVERIFY(form->SpeedButton2->isEnabled());
        QCOMPARE(form->Label36->text(), u"Прайс-лист от 01.12.2026"_s);
        QCOMPARE(form->ListBox9.lines(), QStringList{u"колеса"_s});
        QCOMPARE(form->ComboBox5->count(), 1);
        // The first result is never yellow; the whole list comes back through the show-all button.
        QCOMPARE(rowColour(0).isValid(), false);
        form->Button20->click();
        QCOMPARE(form->ListView1->model()->rowCount(), 10);
        QVERIFY(form->Button20->isHidden());
    }

    void historyIgnoresCaseAndEmptyQueries()
    {
        search(u"Колеса"_s);
        search(u"КОЛЕСА"_s);
        search(QString());
        QCOMPARE(form->ListView1->model()->rowCount(), 10);
        search(u"колеса "_s);
        QCOMPARE(form->ListBox9.lines(), (QStringList{u"Колеса"_s, u"колеса "_s}));
    }

    // A query that is no mask is refused with one notice saying why, by Enter, by the search button
    // and from find-in-catalogue alike. The rows on show, the show-all button, the whole-list item and
    // the history stay as they were, and the query stays in the box; from search results the show-all
    // button or the Show menu brings the whole list back.
    void queryThatIsNoMaskIsToldAndChangesNothing_data()
    {
        QTest::addColumn<QString>("before"); // the query of a search made before; empty: the whole list on show
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("how");  // "Enter", "button" or "find" (a basket row of that name)
        QTest::addColumn<QString>("back"); // "button" or "menu": how the whole list is brought back after
        QTest::addColumn<QString>("notice");
        const QString notSearched = u"Поиск не выполнен: в запросе "_s;
        const QString unclosed = notSearched + u"у скобки «[» нет закрывающей скобки «]»."_s;
        QTest::newRow("lone [, whole list, Enter") << QString() << u"["_s << u"Enter"_s << QString() << unclosed;
        QTest::newRow("lone [, whole list, search button")
            << QString() << u"["_s << u"button"_s << QString() << unclosed;
        QTest::newRow("word and [, whole list, Enter")
            << QString() << u"ремень ["_s << u"Enter"_s << QString() << unclosed;
        QTest::newRow("word and [, whole list, search button")
            << QString() << u"ремень ["_s << u"button"_s << QString() << unclosed;
        QTest::newRow("lone [, results, Enter, show-all button")
            << u"колеса"_s << u"["_s << u"Enter"_s << u"button"_s << unclosed;
        QTest::newRow("word and [, results, search button, Show menu")
            << u"колеса"_s << u"ремень ["_s << u"button"_s << u"menu"_s << unclosed;
        QTest::newRow("basket row with [, results, find in catalogue, show-all button")
            << u"колеса"_s << u"Ремень [A"_s << u"find"_s << u"button"_s << unclosed;
        QTest::newRow("empty set, whole list") << QString() << u"[]"_s << u"button"_s << QString()
                                               << notSearched + u"между скобками «[» и «]» нет ни одного символа."_s;
        QTest::newRow("set that begins with -, results, show-all button")
            << u"колеса"_s << u"[-a]"_s << u"Enter"_s << u"button"_s
            << notSearched + u"символы в скобках «[ ]» начинаются со знака «-»."_s;
        QTest::newRow("too many stars, whole list") << QString() << u"a*"_s.repeated(30) << u"button"_s << QString()
                                                    << notSearched + u"слишком много звёздочек «*»."_s;
    }
    void queryThatIsNoMaskIsToldAndChangesNothing()
    {
        QFETCH(QString, before);
        QFETCH(QString, query);
        QFETCH(QString, how);
        QFETCH(QString, back);
        QFETCH(QString, notice);
        showWholeList();
        if (!before.isEmpty())
            searchAs(u"button"_s, before);
        const QStringList rows = shownNames();
        const bool offered = form->Button20->isVisible();
        QCOMPARE(offered, !before.isEmpty());
        const QStringList history = form->ListBox9.lines();

        ScriptedPrompts prompts;
        searchAs(how, query);
        QCOMPARE(prompts.notices(), QStringList{notice});
        QCOMPARE(form->currentPageName(), u"main"_s);
        QCOMPARE(shownNames(), rows);
        QCOMPARE(form->Button20->isVisible(), offered);
        QCOMPARE(form->SpeedButton2->isEnabled(), offered);
        QCOMPARE(form->ListBox9.lines(), history);
        QCOMPARE(form->ComboBox5->count(), history.size());
        QCOMPARE(form->ComboBox5->currentText(), query);
        if (!back.isEmpty())
            bringBackTheWholeList(back);
    }

    // A search whose read of the price list fails leaves the view empty with the show-all button on
    // show, even from the whole list: the button and the Show menu bring the list back once the file
    // can be read again.
    void searchWithoutThePriceListCanGoBackToTheWholeList_data()
    {
        QTest::addColumn<QString>("back");
        QTest::newRow("show-all button") << u"button"_s;
        QTest::newRow("Show menu") << u"menu"_s;
    }
    void searchWithoutThePriceListCanGoBackToTheWholeList()
    {
        QFETCH(QString, back);
        showWholeList();
        folder->remove(u"pricenew.txt"_s);
        searchAs(u"button"_s, u"колеса"_s);
        QCOMPARE(form->ListView1->model()->rowCount(), 0);
        QVERIFY(form->Button20->isVisible());
        QVERIFY(form->SpeedButton2->isEnabled());
        folder->write(u"pricenew.txt"_s, edgeCasePriceList());
        bringBackTheWholeList(back);
    }

    void updateAfterASearchShowsTheWholeListUncoloured()
    {
        search(u"колеса"_s);
        form->loadprice();
        QCOMPARE(form->ListView1->model()->rowCount(), 10);
        QVERIFY(form->SpeedButton2->isEnabled());
        QVERIFY(!rowColour(0).isValid());
    }

    void enterInTheSearchBoxSearches()
    {
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->showPage(u"main"_s);
        form->ComboBox5->setFocus();
        form->ComboBox5->setEditText(u"гайка"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form->ListView1->model()->rowCount(), 1);
        QCOMPARE(form->ListBox9.lines(), QStringList{u"гайка"_s});
    }

    void clearingTheHistoryEmptiesFileAndBox()
    {
        search(u"гайка"_s);
        form->Button19->click();
        QVERIFY(form->ListBox9.lines().isEmpty());
        QCOMPARE(form->ComboBox5->count(), 0);
        QVERIFY(form->ComboBox5->currentText().isEmpty());
        QCOMPARE(folder->read(u"search.ini"_s), QByteArray());
    }

    // The history is cleared in the file first: when "search.ini" cannot be written, the history and
    // the search box stay as they were and the user is told why.
    void clearingTheHistoryIsToldWhenTheFileFails_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("utf8");      // the history read from a file in UTF-8 with its mark
        QTest::addColumn<QString>("notice"); // %1: "search.ini"
        const QString notCleared = u"История поиска не очищена. Не удалось записать файл «%1»: "_s;
        QTest::newRow("nothing fails") << QString() << false << QString();
        QTest::newRow("nothing fails, UTF-8") << QString() << true << QString();
        QTest::newRow("read-only program folder")
            << u"read-only folder"_s << false << notCleared + u"нет прав на запись в эту папку или в этот файл."_s;
        // An empty file in the code page takes no room; one with the UTF-8 mark does.
        QTest::newRow("full disk, UTF-8") << u"full disk"_s << true << notCleared + u"на диске нет места."_s;
    }
    void clearingTheHistoryIsToldWhenTheFileFails()
    {
        QFETCH(QString, failure);
        QFETCH(bool, utf8);
        QFETCH(QString, notice);
        if (failure == u"full disk") {
            disk = std::make_unique<SmallDisk>();
            if (!disk->mounted())
                QSKIP("mounting a small file system needs root");
            folder = std::make_unique<ProgramFolder>(disk->path());
        }
        const QString history = u"гайка\r\nФильтр\r\n"_s;
        const QByteArray mark = utf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        folder->write(u"search.ini"_s, utf8 ? mark + history.toUtf8() : ansi(history));
        form = std::make_unique<TForm1>(folder->path());
        form->show();
        form->SpeedButton15->trigger(); // the options page
        QVERIFY(form->Button19->isVisible());
        form->ComboBox5->setEditText(u"болт"_s);
        const QByteArray historyFile = folder->read(u"search.ini"_s);

        std::optional<UnwritableFolders> readOnly;
        if (failure == u"read-only folder") {
            readOnly.emplace(folder->path(), QStringList{folder->path()});
            QVERIFY(readOnly->unwritable());
        } else if (failure == u"full disk") {
            disk->fill();
        }
        ScriptedPrompts prompts;
        QTest::mouseClick(form->Button19, Qt::LeftButton);
        readOnly.reset();

        QStringList items;
        for (int i = 0; i < form->ComboBox5->count(); ++i)
            items.append(form->ComboBox5->itemText(i));
        if (notice.isEmpty()) {
            QVERIFY(prompts.shown.isEmpty());
            QCOMPARE(form->ListBox9.lines(), QStringList());
            QCOMPARE(items, QStringList());
            QCOMPARE(form->ComboBox5->currentText(), QString());
            QCOMPARE(folder->read(u"search.ini"_s), mark);
        } else {
            QCOMPARE(prompts.shown.size(), 1);
            QCOMPARE(prompts.shown.at(0).kind, PromptRecord::Notice);
            QCOMPARE(prompts.shown.at(0).text, notice.arg(folder->filePath(u"search.ini"_s)));
            QCOMPARE(form->ListBox9.lines(), (QStringList{u"гайка"_s, u"Фильтр"_s}));
            QCOMPARE(items, (QStringList{u"гайка"_s, u"Фильтр"_s}));
            QCOMPARE(form->ComboBox5->currentText(), u"болт"_s);
            QCOMPARE(folder->read(u"search.ini"_s), historyFile);
        }
    }
};

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
