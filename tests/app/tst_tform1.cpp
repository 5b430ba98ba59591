/*
 * Tests the main window TForm1 against a temporary program folder. It covers the captions taken
 * from the language file, the settings, requisites and search history read at start and written
 * back at close, and the checks made on what the user types, pastes or drops into one-line fields.
 * Each test function gets a new ProgramFolder holding a default par.ini, writes any other files it
 * needs, and then builds the window with start(). The close writes the files back whether or not
 * the program then ends. ScriptedPrompts answers the close's questions, so tests can check both
 * the files left behind and the prompts shown.
 */
#include "ansitext.h"
#include "app/parsettings.h"
#include "app/startuperror.h"
#include "app/tform1.h"
#include "catalogue/pricelistmodel.h"
#include "platform/prompts.h"
#include "platform/toggleswitch.h"
#include "platform/webview.h"
#include "programfolder.h"
#include "settingsfile.h"
#include "smalldisk.h"
#include "unreadablefiles.h"
#include "userpress.h"
#include "writtenback.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Splits a file into lines for comparison. A final line break adds no empty last line, and the CR
// before each LF is dropped, so "a\r\nb\r\n" gives "a" and "b".
QList<QByteArray> fileLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

} // namespace

class TestTForm1 : public QObject {
    Q_OBJECT
private:
    // Recreated by init for each test function and destroyed by cleanup, so files written by one
    // test never reach the next.
    std::unique_ptr<ProgramFolder> folder;
    // Each call constructs a new window on the same folder. Tests use this to check what a close
    // wrote, by starting again.
    std::unique_ptr<TForm1> start() { return std::make_unique<TForm1>(folder->path()); }
    QString languageLine(int n) const
    {
        // Reads the expected caption from the language file the window itself reads, counting
        // lines from zero and dropping the CR, so the checks do not depend on what the texts say.
        return fromAnsi(folder->read(u"rus.Listlang"_s).split('\n').at(n)).remove(u'\r');
    }

private slots:
    void init()
    {
        folder = std::make_unique<ProgramFolder>();
        // Every test starts with a settings file built by settingsWith with no overrides; a test
        // that needs other values overwrites it before start.
        folder->write(u"par.ini"_s, settingsWith({}));
    }
    void cleanup() { folder.reset(); }

    void setsCaptionsFromTheLanguageFile()
    {
        folder->write(u"par.ini"_s, settingsWith({{ParSettings::ManagerName, ansi(u"Иван Петров"_s)}}));
        auto form = start();
        QCOMPARE(form->windowTitle(), u"Lorvena"_s);
        QCOMPARE(applicationTitle(), u"Lorvena"_s);
        QCOMPARE(form->Button22->text(), languageLine(151));
        QCOMPARE(form->ListView2->headerItem()->text(TotalCell), languageLine(109));
        QCOMPARE(form->ListView1->model()->headerData(PriceListModel::PriceColumn, Qt::Horizontal).toString(),
                 languageLine(1));
        QCOMPARE(form->F1->title(), languageLine(129));
        // The catalogue label repeats the catalogue menu item's own text.
        QCOMPARE(form->Label41->text(), form->SpeedButton4->text());
        QCOMPARE(form->Button20->text(), languageLine(3));
        // The manager name stored in the settings follows the language line directly, with no
        // separator added.
        QCOMPARE(form->Label60->text(), languageLine(137) + u"Иван Петров"_s);
        QCOMPARE(form->Label64->toolTip(), languageLine(136));
        QCOMPARE(form->ComboBox2->count(), 5);
        QCOMPARE(form->ComboBox2->itemText(4), languageLine(83));
        QCOMPARE(form->N9->text(), u"О программе"_s);
        // At construction the load page is current, while Label38 already records main as the last
        // menu page.
        QCOMPARE(form->currentPageName(), u"load"_s);
        QCOMPARE(form->Label38, u"main"_s);
        // All four menu groups start hidden.
        for (QMenu* group : {form->F1, form->S1, form->O1, form->H1})
            QVERIFY(!group->menuAction()->isVisible());
    }

    void appliesSettings()
    {
        folder->write(u"par.ini"_s, settingsWith({{ParSettings::WindowHeight, "620"},
                                                  {ParSettings::WindowWidth, "990"},
                                                  {ParSettings::WindowTop, "40"},
                                                  {ParSettings::WindowLeft, "50"},
                                                  {ParSettings::PriceNameWidth, "321"},
                                                  {ParSettings::BasketNameWidth, "222"},
                                                  {ParSettings::BasketTotalWidth, "77"},
                                                  {ParSettings::OrdersDateWidth, "133"},
                                                  {ParSettings::PhotosOn, "1"},
                                                  {ParSettings::PriceFontSize, "15"},
                                                  {ParSettings::ListFontSize, "13"}}));
        auto form = start();
        QCOMPARE(form->size(), QSize(990, 620));
        QCOMPARE(form->pos(), QPoint(50, 40));
        // Each stored width goes to its own column: the price list's name column, the basket's
        // name and total cells, and the orders list's second column.
        QCOMPARE(form->ListView1->horizontalHeader()->sectionSize(PriceListModel::NameColumn), 321);
        QCOMPARE(form->ListView2->header()->sectionSize(NameCell), 222);
        QCOMPARE(form->ListView2->header()->sectionSize(TotalCell), 77);
        QCOMPARE(form->ListView3->header()->sectionSize(1), 133);
        QVERIFY(form->ToggleSwitch1->isOn());
        QCOMPARE(form->ListView1->font().pointSize(), 15);
        QCOMPARE(form->ComboBox3->currentText(), u"15"_s);
        // A size that is not among the choices is applied, and the list shows no choice.
        QCOMPARE(form->ListView2->font().pointSize(), 13);
        QCOMPARE(form->ListView3->font().pointSize(), 13);
        // Font size 13 is applied to both lists even though ComboBox4 offers no such choice.
        QCOMPARE(form->ComboBox4->currentIndex(), -1);
    }

    // Stored numbers that no screen can show give a window within the screen's available area.
    void restoredWindowStaysOnTheScreen_data()
    {
        QTest::addColumn<QByteArray>("height");
        QTest::addColumn<QByteArray>("width");
        QTest::addColumn<QByteArray>("top");
        QTest::addColumn<QByteArray>("left");
        QTest::newRow("larger than any screen")
            << QByteArray("100000") << QByteArray("100000") << QByteArray("80") << QByteArray("80");
        // The top and left are set to the ends of the 32-bit int range.
        QTest::newRow("edges at the ends of the range")
            << QByteArray("600") << QByteArray("700") << QByteArray("-2147483648") << QByteArray("2147483647");
    }
    // The window must fit the available area both straight after construction and again after
    // show.
    void restoredWindowStaysOnTheScreen()
    {
        QFETCH(QByteArray, height);
        QFETCH(QByteArray, width);
        QFETCH(QByteArray, top);
        QFETCH(QByteArray, left);
        folder->write(u"par.ini"_s, settingsWith({{ParSettings::WindowHeight, height},
                                                  {ParSettings::WindowWidth, width},
                                                  {ParSettings::WindowTop, top},
                                                  {ParSettings::WindowLeft, left}}));
        auto form = start();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(available.contains(QRect(form->pos(), form->size())));
        form->show();
        QVERIFY(available.contains(QRect(form->pos(), form->size())));
    }

    void photoSwitchNeedsExactlyOne_data()
    {
        QTest::addColumn<QByteArray>("line8");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << QByteArray("1") << true;
        QTest::newRow("0") << QByteArray("0") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("blank 1") << QByteArray(" 1") << false;
    }
    // Matches comparesWithOne: an empty line, or " 1" with its leading blank, leaves the photo
    // switch off.
    void photoSwitchNeedsExactlyOne()
    {
        QFETCH(QByteArray, line8);
        QFETCH(bool, on);
        folder->write(u"par.ini"_s, settingsWith({{ParSettings::PhotosOn, line8}}));
        QCOMPARE(start()->ToggleSwitch1->isOn(), on);
    }

    void writesSettingsBackAtClose_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::addColumn<QByteArray>("storedMaximized");
        QTest::addColumn<bool>("geometryWritten");
        QTest::addColumn<QByteArray>("writtenMaximized");
        // Normal writes the new geometry and "0". Maximized leaves the four geometry lines as
        // stored and writes "1". Minimized writes the geometry but leaves the maximized line as
        // stored, which the value "keep" makes visible.
        QTest::newRow("normal") << Qt::WindowNoState << QByteArray("1") << true << QByteArray("0");
        QTest::newRow("maximized") << Qt::WindowMaximized << QByteArray("0") << false << QByteArray("1");
        QTest::newRow("minimized") << Qt::WindowMinimized << QByteArray("keep") << true << QByteArray("keep");
    }
    void writesSettingsBackAtClose()
    {
        QFETCH(Qt::WindowState, state);
        QFETCH(QByteArray, storedMaximized);
        QFETCH(bool, geometryWritten);
        QFETCH(QByteArray, writtenMaximized);
        folder->write(u"par.ini"_s, settingsWith({{ParSettings::WindowHeight, "500"},
                                                  {ParSettings::WindowWidth, "900"},
                                                  {ParSettings::WindowTop, "10"},
                                                  {ParSettings::WindowLeft, "20"},
                                                  {ParSettings::WindowMaximized, storedMaximized},
                                                  {ParSettings::ManagerAddress, "manager@example.com"}}) +
                                        "extra line 20\r\n");
        auto form = start();
        form->show();
        // Put into the normal state before the resize and move, so they set the normal geometry;
        // the state under test is applied only afterwards.
        form->setWindowState(Qt::WindowNoState);
        form->resize(1000, 640);
        form->move(30, 60);
        form->ListView2->header()->resizeSection(QuantityCell, 88);
        form->ComboBox3->setCurrentIndex(form->ComboBox3->findText(u"20"_s));
        form->ToggleSwitch1->setOn(true);
        form->setWindowState(state);
        QVERIFY(form->close());

        const QList<QByteArray> lines = fileLines(folder->read(u"par.ini"_s));
        // The extra line from the file is kept at index LineCount, after the settings lines, which
        // gives 21 lines.
        QCOMPARE(lines.size(), 21);
        const QList<QByteArray> geometry =
            geometryWritten ? QList<QByteArray>{"640", "1000", "60", "30"} : QList<QByteArray>{"500", "900", "10", "20"};
        // The first four lines are height, width, top and left, so the written values are 640,
        // 1000, 60 and 30, from resize(1000, 640) and move(30, 60).
        QCOMPARE(lines.mid(0, 4), geometry);
        QCOMPARE(lines.at(ParSettings::WindowMaximized), writtenMaximized);
        QCOMPARE(lines.at(ParSettings::PhotosOn), QByteArray("1"));
        // The basket quantity width, the price font choice and the photo switch changed during the
        // run all reach the file. The manager address comes back exactly as it was read.
        QCOMPARE(lines.at(ParSettings::BasketQuantityWidth), QByteArray("88"));
        QCOMPARE(lines.at(ParSettings::PriceFontSize), QByteArray("20"));
        QCOMPARE(lines.at(ParSettings::ManagerAddress), QByteArray("manager@example.com"));
        QCOMPARE(lines.at(ParSettings::LineCount), QByteArray("extra line 20"));
        // The last line also ends with CRLF.
        QVERIFY(folder->read(u"par.ini"_s).endsWith("\r\n"));
    }

    // A settings file that starts with the marker bytes and holds UTF-8 text is written back with
    // the same marker and the same UTF-8 bytes.
    void keepsUtf8SettingsInUtf8()
    {
        folder->write(u"par.ini"_s, "\xEF\xBB\xBF" + settingsWith({{ParSettings::ManagerName, u"Мария"_s.toUtf8()}}));
        auto form = start();
        QVERIFY(form->close());
        const QByteArray written = folder->read(u"par.ini"_s);
        QVERIFY(written.startsWith("\xEF\xBB\xBF"));
        QVERIFY(written.contains(u"Мария"_s.toUtf8()));
    }

    void createsMissingRequisitesAndWritesSixLines()
    {
        // Without user.ini, the window creates it empty at start and shows empty fields with no
        // choice selected.
        folder->remove(u"user.ini"_s);
        {
            auto form = start();
            QVERIFY(folder->exists(u"user.ini"_s));
            QCOMPARE(folder->read(u"user.ini"_s), QByteArray());
            QVERIFY(form->Edit5->text().isEmpty());
            QCOMPARE(form->ComboBox1->currentIndex(), -1);
            form->Edit5->setText(u"ООО Ромашка"_s);
            form->ComboBox1->setCurrentIndex(1);
            form->Edit6->setText(u"Иванов"_s);
            form->Edit7->setText(u"+7 900 000-00-00"_s);
            form->Edit8->setText(u"ivanov@example.com"_s);
            form->Edit9->setText(u"Казань"_s);
            QVERIFY(form->close());
        }
        const QString expected = u"ООО Ромашка\r\n"_s + languageLine(31) +
                                 u"\r\nИванов\r\n+7 900 000-00-00\r\nivanov@example.com\r\nКазань"_s;
        QCOMPARE(folder->read(u"user.ini"_s), ansi(expected));

        auto again = start();
        QCOMPARE(again->Edit9->text(), u"Казань"_s);
        QCOMPARE(again->ComboBox1->currentIndex(), 1);
        // On the next start, the message fields Edit2 and Edit3 are filled from the first and
        // fourth requisite lines.
        QCOMPARE(again->Edit2->text(), u"ООО Ромашка"_s);
        QCOMPARE(again->Edit3->text(), u"+7 900 000-00-00"_s);
    }

    void matchesRequisiteChoiceWithoutCase_data()
    {
        QTest::addColumn<bool>("sameLetters");
        QTest::addColumn<int>("selected");
        QTest::newRow("other case") << true << 0;
        QTest::newRow("no match") << false << -1;
    }
    void matchesRequisiteChoiceWithoutCase()
    {
        QFETCH(bool, sameLetters);
        QFETCH(int, selected);
        const QString choice = sameLetters ? languageLine(30).toUpper() : u"нечто иное"_s;
        folder->write(u"user.ini"_s, ansi(u"Фирма\r\n"_s + choice + u"\r\nИмя\r\nТелефон"_s));
        auto form = start();
        QCOMPARE(form->ComboBox1->currentIndex(), selected);
        QVERIFY(form->close());
        // After the close, the second line holds the choice's own text from the language file, or
        // is empty when nothing matched, so an unmatched value is dropped.
        QCOMPARE(fromAnsi(folder->read(u"user.ini"_s)).split(u"\r\n"_s).at(1),
                 selected < 0 ? QString() : languageLine(30));
    }

    void keepsHistoryAndEndsItWithALineBreak()
    {
        folder->write(u"search.ini"_s, ansi(u"фильтр\r\nколодки*"_s));
        {
            auto form = start();
            QCOMPARE(form->ListBox9.lines(), (QStringList{u"фильтр"_s, u"колодки*"_s}));
            QCOMPARE(form->ComboBox5->count(), 2);
            QVERIFY(form->close());
        }
        // The history is written back in the order it was read and gains the final CRLF it did not
        // have.
        QCOMPARE(folder->read(u"search.ini"_s), ansi(u"фильтр\r\nколодки*\r\n"_s));
    }

    // A file the close cannot write back is named, with the reason, in one notice shown before the
    // program ends; the files that can be written are written, and one left alone because it could
    // not be read at the start is not named. The close then ends the program, or not, as it would.
    void closeNamesEachFileItCouldNotWrite_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("settingsUnreadable"); // "par.ini" could not be read at the start
        QTest::addColumn<int>("basketchanged");
        QTest::addColumn<bool>("yes");
        // The columns added here are the files not written, the reason shown, and whether the
        // program ends.
        addWriteBackOutcomeColumns();

        // Every file the close writes back; the read-only and full-disk rows expect all of them to
        // be named.
        const QStringList all = writtenBackFiles();
        const QString noRights = u"нет прав на запись в эту папку или в этот файл"_s;
        const QString noRoom = u"на диске нет места"_s;
        QTest::newRow("nothing fails") << u"none"_s << false << 0 << false << QStringList() << QString() << true;
        QTest::newRow("nothing fails, changed basket, No")
            << u"none"_s << false << 1 << false << QStringList() << QString() << false;
        QTest::newRow("read-only program folder")
            << u"read-only folder"_s << false << 0 << false << all << noRights << true;
        QTest::newRow("read-only program folder, changed basket, Yes")
            << u"read-only folder"_s << false << 1 << true << all << noRights << true;
        QTest::newRow("read-only program folder, changed basket, No")
            << u"read-only folder"_s << false << 1 << false << all << noRights << false;
        QTest::newRow("read-only program folder, settings unreadable at the start")
            << u"read-only folder"_s << true << 0 << false << QStringList{u"search.ini"_s, u"user.ini"_s} << noRights
            << true;
        QTest::newRow("full disk") << u"full disk"_s << false << 0 << false << all << noRoom << true;
        // Room for one block: the small files fit, the long history does not.
        QTest::newRow("nearly full disk")
            << u"nearly full disk"_s << false << 0 << false << QStringList{u"search.ini"_s} << noRoom << true;
    }
    void closeNamesEachFileItCouldNotWrite()
    {
        QFETCH(QString, failure);
        QFETCH(bool, settingsUnreadable);
        QFETCH(int, basketchanged);
        QFETCH(bool, yes);
        QFETCH(QStringList, unwritten);
        QFETCH(QString, reason);
        QFETCH(bool, ends);
        std::unique_ptr<ProgramFolderOnSmallDisk> onDisk;
        const ProgramFolder* program = folder.get();
        // Both rows ending in "full disk" move the whole run onto a folder on a small file system,
        // so the disk can be filled after start.
        if (failure.endsWith(u"full disk"_s)) {
            onDisk = std::make_unique<ProgramFolderOnSmallDisk>();
            if (!onDisk->disk.mounted())
                QSKIP("mounting a small file system needs root");
            program = &onDisk->folder;
        }
        // The long history is the file that does not fit on the nearly full disk.
        program->write(u"search.ini"_s, longSearchHistory());
        program->write(u"user.ini"_s, ansi(u"ООО Ромашка"_s));
        program->write(u"par.ini"_s, settingsWith({{ParSettings::PhotosOn, "0"}}));
        // A snapshot of the written-back files before the run, handed to compareWrittenBack at the
        // end.
        const QMap<QString, QByteArray> before = readWrittenBackFiles(*program);
        std::unique_ptr<TForm1> form;
        {
            // Scoped to the window's construction only: the settings file is unreadable while the
            // window reads it at start, and readable again by the close.
            std::unique_ptr<UnreadableFiles> unreadable;
            if (settingsUnreadable) {
                unreadable =
                    std::make_unique<UnreadableFiles>(program->path(), QStringList{program->filePath(u"par.ini"_s)});
                if (!unreadable->unreadable())
                    QSKIP("cannot make a file unreadable here");
            }
            form = std::make_unique<TForm1>(program->path());
        }
        form->show();
        // What the user changed during the run: a search, a requisite and the photo switch.
        form->ComboBox5->setEditText(u"колодки"_s);
        form->Button2->click(); // a search adds to the history
        form->Edit5->setText(u"ООО Лютик"_s);
        form->ToggleSwitch1->setOn(true);
        // 1 makes the close ask the basket question, whose answer the prompts supply.
        form->basketchanged = basketchanged;
        // Each failure is set up only after start, so reading succeeds and only the writes at
        // close fail.
        std::unique_ptr<UnwritableFolders> readOnly;
        if (failure == u"read-only folder") {
            readOnly = std::make_unique<UnwritableFolders>(program->path(), QStringList{program->path()});
            if (!readOnly->unwritable())
                QSKIP("cannot make a folder read-only here");
        } else if (failure == u"full disk") {
            onDisk->disk.fill();
        } else if (failure == u"nearly full disk") {
            // fill(1) leaves room for one block: the small files fit, and only the long search
            // history fails.
            onDisk->disk.fill(1);
        }
        ScriptedPrompts prompts;
        prompts.answerNext(yes);

        form->close();

        // The folder is made writable again before the checks read and compare the files.
        readOnly.reset();
        QCOMPARE(form->applicationTerminated(), ends);
        // When asked, the basket question comes first, then the single notice naming the unwritten
        // files with the reason. An empty text stands for a prompt that must not appear.
        compareEndPrompts(prompts.shown, basketchanged == 1 ? languageLine(119) : QString(),
                          unwritten.isEmpty() ? QString() : writeBackNotice(program->path(), unwritten, reason));
        // Skipped after a failed prompt check, so the file comparison does not add a second
        // failure on top of it.
        if (QTest::currentTestFailed())
            return;
        // par.ini, unreadable at the start, must be unchanged even though the notice does not name
        // it.
        compareWrittenBack(*program, before, settingsUnreadable ? unwritten + QStringList{u"par.ini"_s} : unwritten,
                           true);
    }

    // A settings file or history that exists but cannot be read is left alone at the close: the
    // program ran on fresh values, which must not replace the user's own.
    void closeLeavesAnUnreadableFileAlone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("settings") << u"par.ini"_s;
        QTest::newRow("search history") << u"search.ini"_s;
    }
    // The file stays unreadable for the whole run, close included, so the close must leave its
    // bytes as they were.
    void closeLeavesAnUnreadableFileAlone()
    {
        QFETCH(QString, file);
        folder->write(u"search.ini"_s, ansi(u"фильтр\r\n"_s));
        folder->write(u"par.ini"_s, settingsWith({{ParSettings::WindowHeight, "500"},
                                                  {ParSettings::ManagerName, ansi(u"Иван Петров"_s)}}));
        // The bytes before the run, compared byte for byte after the close.
        const QByteArray before = folder->read(file);
        {
            UnreadableFiles unreadable(folder->path(), {folder->filePath(file)});
            if (!unreadable.unreadable())
                QSKIP("cannot make a file unreadable here");
            auto form = start();
            form->ComboBox5->setEditText(u"колодки"_s);
            form->Button2->click(); // a search adds to the history
            form->Edit5->setText(u"ООО Лютик"_s);
            QVERIFY(form->close());
        }
        QCOMPARE(folder->read(file), before);
        QVERIFY(folder->read(u"user.ini"_s).startsWith(ansi(u"ООО Лютик"_s))); // the other files are written
    }

    // A history left unread at the start stays the user's only until the program writes the file
    // itself: once clearing the history has written it, the close saves the searches made after.
    void closeSavesTheHistoryClearedAfterAnUnreadableStart()
    {
        folder->write(u"search.ini"_s, ansi(u"фильтр\r\n"_s));
        {
            UnreadableFiles unreadable(folder->path(), {folder->filePath(u"search.ini"_s)});
            if (!unreadable.unreadable())
                QSKIP("cannot make a file unreadable here");
            auto form = start();
            // The menu groups are made visible so chooseMenuItem can reach the items. The window
            // is shown and waited on until active, so the mouse and key events below reach it.
            form->setMenuGroupsVisible(true);
            form->show();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            chooseMenuItem(form.get(), form->SpeedButton15); // the options page
            QTest::mouseClick(form->Button19, Qt::LeftButton);
            // Clearing on the options page writes the empty history at once, not at close.
            QCOMPARE(folder->read(u"search.ini"_s), QByteArray());
            chooseMenuItem(form.get(), form->SpeedButton4); // the catalogue
            form->ComboBox5->setFocus();
            typeText(form->ComboBox5, u"колодки"_s);
            QTest::mouseClick(form->Button2, Qt::LeftButton);
            QVERIFY(form->close());
        }
        // Only the search made after clearing is saved; the history that could not be read is not
        // brought back.
        QCOMPARE(folder->read(u"search.ini"_s), ansi(u"колодки\r\n"_s));
    }

    // A text pasted into a one-line field is cut at its first line break, wherever the cursor stands:
    // the field's text goes into a file line by line.
    void pasteIntoAOneLineFieldStopsAtTheLineBreak_data()
    {
        // Every one-line field the window writes to a file, the search box included through its
        // line edit.
        QTest::addColumn<QString>("field");
        for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "ComboBox5"})
            QTest::newRow(field) << QString::fromLatin1(field);
    }
    void pasteIntoAOneLineFieldStopsAtTheLineBreak()
    {
        QFETCH(QString, field);
        auto form = start();
        const QMap<QString, QLineEdit*> fields{
            {u"Edit1"_s, form->Edit1}, {u"Edit2"_s, form->Edit2}, {u"Edit3"_s, form->Edit3},
            {u"Edit5"_s, form->Edit5}, {u"Edit6"_s, form->Edit6}, {u"Edit7"_s, form->Edit7},
            {u"Edit8"_s, form->Edit8}, {u"Edit9"_s, form->Edit9}, {u"ComboBox5"_s, form->ComboBox5->lineEdit()}};
        QLineEdit* edit = fields.value(field);
        form->show();
        edit->setText(u"[]"_s);
        // The cursor sits between the brackets, so the paste must land inside them and keep the
        // closing bracket after it.
        edit->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(u"ООО Ромашка\r\nвторая строка\nтретья"_s);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), u"[ООО Ромашка]"_s);
        // One position for the opening bracket, plus the 11 characters of the first pasted line,
        // puts the cursor at 12, just before the closing bracket.
        QCOMPARE(edit->cursorPosition(), 12);
        // A paste that starts with a line break adds nothing.
        QGuiApplication::clipboard()->setText(u"\nвторая"_s);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), u"[ООО Ромашка]"_s);
    }

    // The requisites file keeps one requisite a line after a paste with line breaks.
    void pastedRequisiteKeepsTheFileInLines()
    {
        folder->write(u"user.ini"_s, ansi(u"Фирма\r\n\r\nИванов\r\n+7\r\nmail\r\nКазань"_s));
        auto form = start();
        form->show();
        // Everything is selected, so the paste replaces the field's whole text.
        form->Edit6->selectAll();
        QGuiApplication::clipboard()->setText(u"Петров\r\nИван"_s);
        QTest::keyClick(form->Edit6, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(form->close());
        // Only the clipboard's first line replaces the third line; the second pasted line never
        // becomes a line of the file.
        QCOMPARE(folder->read(u"user.ini"_s), ansi(u"Фирма\r\n\r\nПетров\r\n+7\r\nmail\r\nКазань"_s));
    }

    // The requisites and the search history are kept in Windows-1251, where a character it lacks
    // would come back as "?". Such a field does not take one, typed, pasted or dropped; its hint
    // names it; what the field took is written and read back whole. What a Unicode file held stays.
    void aFieldKeepsOutWhatItsFileCannotHold_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("file"); // user.ini as it was, empty for none
        QTest::addColumn<QString>("kept");
        // The marker bytes followed by UTF-8 text holding a character outside Windows-1251; such a
        // file must keep it.
        const QByteArray unicode = "\xEF\xBB\xBF" + u"Ø-20 "_s.toUtf8();
        // From the typed "M22×1,5 ø20", the × and ø are refused and every other character is kept
        // in order, giving "M221,5 20".
        for (const char* how : {"typed", "Ctrl+V", "menu", "dropped"})
            QTest::addRow("the organisation, %s", how)
                << u"Edit5"_s << QString::fromLatin1(how) << QByteArray() << u"M221,5 20"_s;
        for (const char* field : {"Edit6", "Edit7", "Edit8", "Edit9"})
            QTest::addRow("%s, Ctrl+V", field)
                << QString::fromLatin1(field) << u"Ctrl+V"_s << QByteArray() << u"M221,5 20"_s;
        QTest::newRow("the search box, typed") << u"ComboBox5"_s << u"typed"_s << QByteArray() << u"M221,5 20"_s;
        QTest::newRow("the search box, Ctrl+V") << u"ComboBox5"_s << u"Ctrl+V"_s << QByteArray() << u"M221,5 20"_s;
        // The Unicode file's own "Ø-20 " stays in the field, while the typed × and ø are still
        // refused.
        QTest::newRow("a Unicode requisites file") << u"Edit5"_s << u"typed"_s << unicode << u"Ø-20 M221,5 20"_s;
    }
    void aFieldKeepsOutWhatItsFileCannotHold()
    {
        QFETCH(QString, field);
        QFETCH(QString, how);
        QFETCH(QByteArray, file);
        QFETCH(QString, kept);
        // An empty file column leaves the folder's user.ini as it is.
        if (!file.isEmpty())
            folder->write(u"user.ini"_s, file);
        const QString typed = u"M22×1,5 ø20"_s;
        const auto fieldOf = [&field](TForm1& form) {
            const QMap<QString, QLineEdit*> fields{
                {u"Edit5"_s, form.Edit5}, {u"Edit6"_s, form.Edit6}, {u"Edit7"_s, form.Edit7},
                {u"Edit8"_s, form.Edit8}, {u"Edit9"_s, form.Edit9}, {u"ComboBox5"_s, form.ComboBox5->lineEdit()}};
            return fields.value(field);
        };
        // The search box takes keys through the combo box and is written to search.ini; the other
        // fields go to user.ini.
        const bool search = field == u"ComboBox5"_s;
        {
            auto form = start();
            form->show();
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            // Each field is first brought onto its page: the catalogue for the search box, and the
            // requisites page for the rest.
            search ? form->SpeedButton4Click() : form->SpeedButton12Click();
            QLineEdit* edit = fieldOf(*form);
            QWidget* keys = search ? static_cast<QWidget*>(form->ComboBox5) : edit;
            keys->setFocus();
            // The cursor goes to the end without selecting, so the input is appended to whatever
            // the field already held.
            edit->end(false);
            QStringList hints;
            if (how == u"typed"_s) {
                // Typed one character at a time, noting the hint after each key, so a hint shown
                // for any single key is collected.
                for (const QChar c : typed) {
                    QTest::keyClicks(keys, QString(c));
                    noteShownHint(hints);
                }
            } else if (how == u"dropped"_s) {
                QVERIFY(dropText(edit, QPoint(edit->width() - 2, edit->height() / 2), typed));
                noteShownHint(hints);
            } else {
                QGuiApplication::clipboard()->setText(typed);
                if (how == u"menu"_s)
                    pasteFromContextMenu(edit);
                else
                    QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
                // Stops here if pasting through the context menu already failed inside the helper.
                QVERIFY(!QTest::currentTestFailed());
                noteShownHint(hints);
            }
            QCOMPARE(edit->text(), kept);
            const QString told = hints.join(u'\n');
            // Taken together, the collected hints must name both refused characters and the
            // encoding.
            QVERIFY2(told.contains(u"«×»"_s) && told.contains(u"«ø»"_s) && told.contains(u"Windows-1251"_s),
                     qPrintable(told));
            if (search)
                form->Button2->click(); // the query goes into the history
            QVERIFY(form->close());
        }
        const QByteArray written = folder->read(search ? u"search.ini"_s : u"user.ini"_s);
        // A character the encoding lacked would have been written as "?", so the file must hold
        // none.
        QVERIFY2(!written.contains('?'), written.constData());
        // A second start reads the file back. For the search box, the kept query must be among the
        // combo box's items.
        auto again = start();
        if (search)
            QVERIFY(again->ComboBox5->findText(kept) >= 0);
        else
            QCOMPARE(fieldOf(*again)->text(), kept);
    }

    void asksBeforeQuittingWithAChangedBasket_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No keeps the window open") << false;
        QTest::newRow("Yes ends the program") << true;
    }
    void asksBeforeQuittingWithAChangedBasket()
    {
        QFETCH(bool, yes);
        ScriptedPrompts prompts;
        prompts.answerNext(yes);
        auto form = start();
        form->show();
        form->basketchanged = 1;
        form->Edit5->setText(u"Typed"_s);
        // The settings and the history are removed, so their reappearance proves the close wrote
        // them even when the answer is No.
        folder->remove(u"par.ini"_s);
        folder->remove(u"search.ini"_s);
        // File > Exit goes the same way as the window's close button.
        form->E1->trigger();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).text, languageLine(119));
        QCOMPARE(prompts.shown.at(0).caption, languageLine(118));
        // The window stays visible in both rows; only applicationTerminated tells whether the
        // answer Yes ended the program.
        QVERIFY(form->isVisible());
        QCOMPARE(form->applicationTerminated(), yes);
        QVERIFY(folder->exists(u"par.ini"_s));
        QVERIFY(folder->exists(u"search.ini"_s));
        // The requisites are written whatever the answer.
        QVERIFY(folder->read(u"user.ini"_s).startsWith("Typed"));
    }

    // In the running program: one question, the answer Yes ends the loop after the writes.
    void yesEndsTheRunningProgramAfterOneQuestion()
    {
        ScriptedPrompts prompts;
        prompts.answerNext(true);
        auto form = start();
        form->show();
        form->basketchanged = 1;
        folder->remove(u"search.ini"_s);
        // Closed from inside the event loop once exec is running, so the answer Yes has to end the
        // real loop.
        QTimer::singleShot(0, form.get(), [&form] { form->close(); });
        QTimer::singleShot(10000, form.get(), [] { QCoreApplication::exit(2); }); // a loop that never ends
        // exec returns 0 when the answer Yes ends the loop, and 2 only when the guard timer fired.
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(prompts.shown.size(), 1);
        // The history was written before the loop ended.
        QVERIFY(folder->exists(u"search.ini"_s));
    }

    // Requisites that cannot be read stop the start rather than being replaced by empty ones.
    void refusesToStartWithUnreadableRequisites()
    {
        folder->remove(u"user.ini"_s);
        // A directory in the place of user.ini cannot be read as a file.
        QVERIFY(QDir(folder->path()).mkdir(u"user.ini"_s));
        QVERIFY_THROWS_EXCEPTION(StartupError, start());
        // The failed start leaves the directory in place rather than replacing it with an empty
        // file.
        QVERIFY(QFileInfo(folder->filePath(u"user.ini"_s)).isDir());
    }

    void closesWithoutQuestionWhenTheBasketIsUnchanged()
    {
        ScriptedPrompts prompts;
        auto form = start();
        form->show();
        QVERIFY(form->close());
        QVERIFY(prompts.shown.isEmpty());
        // With the basket unchanged, the close ends the program without any prompt.
        QVERIFY(form->applicationTerminated());
    }

    void firstShowingChoosesWizardOrStartUpTimer_data()
    {
        QTest::addColumn<QByteArray>("firstRun");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("timerOn");
        // Only the exact "1" starts on page "1" with Timer5 stopped; "0" and any other text show
        // the load page with the timer running.
        QTest::newRow("first run") << QByteArray("1") << u"1"_s << false;
        QTest::newRow("normal start") << QByteArray("0") << u"load"_s << true;
        QTest::newRow("anything else") << QByteArray("yes") << u"load"_s << true;
    }
    void firstShowingChoosesWizardOrStartUpTimer()
    {
        QFETCH(QByteArray, firstRun);
        QFETCH(QString, page);
        QFETCH(bool, timerOn);
        folder->write(u"par.ini"_s,
                      settingsWith({{ParSettings::FirstRun, firstRun}, {ParSettings::WindowMaximized, "1"}}));
        auto form = start();
        form->show();
        QCOMPARE(form->currentPageName(), page);
        QCOMPARE(form->Timer5->isActive(), timerOn);
        // The stored maximized flag is applied in every row.
        QVERIFY(form->isMaximized());
        // The help page is loaded only when the start-up timer is off.
        if (!timerOn)
            QCOMPARE(form->WebBrowser2->url().path(), u"/help/hi/default.htm"_s);
        // A first run closed before the wizard's end starts with the wizard again.
        QVERIFY(form->close());
        // FirstRun is written back as it was stored, so closing does not mark a first run as done.
        QCOMPARE(fileLines(folder->read(u"par.ini"_s)).at(ParSettings::FirstRun), firstRun);
    }

    // No start-up file, however broken, crashes the program.
    void startsWithBrokenSettings_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QSize>("size");
        // With no file, the window takes the default size of 1060×600.
        QTest::newRow("missing") << QByteArray() << QSize(1060, 600);
        // Four lines are enough to supply the 1000-wide, 610-high geometry; the rest comes from
        // the fresh values.
        QTest::newRow("short") << crlfLines({"610", "1000", "0", "0"}) << QSize(1000, 610);
        // "tall" falls back to the default height of 600, while the valid width of 990 is kept.
        QTest::newRow("not a number") << settingsWith({{ParSettings::WindowHeight, "tall"},
                                                       {ParSettings::WindowWidth, "990"},
                                                       {ParSettings::PriceFontSize, "big"}})
                                      << QSize(990, 600);
        // The length 12 is given so that QByteArray keeps the bytes after the leading null byte.
        QTest::newRow("binary garbage") << QByteArray("\x00\xFF\x10garbage\r\n", 12) << QSize(1060, 600);
    }
    void startsWithBrokenSettings()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QSize, size);
        if (settings.isEmpty())
            folder->remove(u"par.ini"_s);
        else
            folder->write(u"par.ini"_s, settings);
        auto form = start();
        QCOMPARE(form->size(), size);
        // After any of these rows, the settings list holds exactly LineCount lines and the price
        // font falls back to 10.
        QCOMPARE(form->ListBoxpar.count(), ParSettings::LineCount);
        QCOMPARE(form->ListView1->font().pointSize(), 10);
    }

    void startsWithoutHistoryAndOrderFolders()
    {
        folder->remove(u"search.ini"_s);
        folder->remove(u"draft"_s);
        folder->remove(u"send"_s);
        auto form = start();
        QVERIFY(form->ListBox9.lines().isEmpty());
        // The drafts index is created empty, and the sent index is created as well.
        QCOMPARE(folder->read(u"draft/draft.list"_s), QByteArray());
        QVERIFY(folder->exists(u"send/send.list"_s));
    }

    void keepsExistingIndexFiles()
    {
        folder->write(u"draft/draft.list"_s, ansi(u"Заказ|01.12.2026|Заказ01122026123.txt\r\n"_s));
        auto form = start();
        // An existing index file is read, not replaced by an empty one.
        QCOMPARE(form->ListBoxdraft.lines(), QStringList{u"Заказ|01.12.2026|Заказ01122026123.txt"_s});
    }

    void refusesToStartWithoutItsTexts_data()
    {
        QTest::addColumn<int>("lines");
        // -1 stands for a missing file; 151 lines is one short of the 152 that
        // readsALanguageFileOfExactly152Lines shows are enough.
        QTest::newRow("missing") << -1;
        QTest::newRow("151 lines") << 151;
    }
    void refusesToStartWithoutItsTexts()
    {
        QFETCH(int, lines);
        if (lines < 0)
            folder->remove(u"rus.Listlang"_s);
        else
            folder->write(u"rus.Listlang"_s, QByteArray("text\r\n").repeated(lines));
        try {
            start();
            QFAIL("the program started without its language file");
        } catch (const StartupError& error) {
            // In both rows, the error message names the language file.
            QVERIFY(error.message().contains(u"rus.Listlang"_s));
        }
    }

    void readsALanguageFileOfExactly152Lines()
    {
        QByteArray texts = QByteArray("text\r\n").repeated(151) + ansi(u"К каталогу"_s);
        // The same texts, written as UTF-8 after the marker bytes, are read correctly.
        folder->write(u"rus.Listlang"_s, "\xEF\xBB\xBF" + fromAnsi(texts).toUtf8());
        auto form = start();
        QCOMPARE(form->Button22->text(), u"К каталогу"_s);
    }
};

QTEST_MAIN(TestTForm1)
#include "tst_tform1.moc"
