/*
 * Drives the real main window, TForm1, over a fresh program folder to check how orders are saved
 * as drafts, recorded when sent, listed, deleted, reopened and repriced, and how each of these
 * reports a file that cannot be read, written or removed. init builds the folder and window for
 * every test and holds the clock at savedAt, so each order file's stamp is known in advance;
 * cleanup releases the clock and destroys the window before its folder. A ScriptedPrompts object
 * made in a test records each question or notice the window shows and answers questions as
 * answerNext sets. Failing files are made by helpers kept in std::optional, emplaced just before
 * the action and reset just after it, before the folder is compared with snapshots taken by
 * filesIn.
 */
#include "ansitext.h"
#include "app/tform1.h"
#include "catalogue/pricelistmodel.h"
#include "orders/orderfiles.h"
#include "platform/clock.h"
#include "platform/fileerror.h"
#include "platform/prompts.h"
#include "platform/textencoding.h"
#include "programfolder.h"
#include "smalldisk.h"
#include "unreadablefiles.h"
#include "userpress.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMap>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// The time of every save unless a test sets another; its milliseconds, 457, end each stamp, so
// Тормоза saves as Тормоза, then the date, then 457.txt.
const QDateTime savedAt(QDate(2017, 10, 3), QTime(14, 5, 9, 457));

// An index file's text, whichever encoding it is in.
QString fromIndex(const QByteArray& bytes)
{
    return decodeText(bytes).text;
}
} // namespace

// TForm1 needs widgets, and several tests show it and send real mouse and key events.
class TestSavedOrders : public QObject {
    Q_OBJECT
private:
    // Replaced for every test by init, or by startOnASmallDisk when a test needs its folder on a
    // small disk.
    std::unique_ptr<ProgramFolder> folder;
    // Built on folder's path, so it has to go before folder does.
    std::unique_ptr<TForm1> form;
    std::unique_ptr<SmallDisk> disk; // for a test whose program folder lies on a small disk

    // The window's own text at that entry, used as the currency of every row the tests build, so
    // expected files match what the window writes.
    QString rub() const { return form->lang(6); }
    void fillBasket(const QList<BasketRow>& rows)
    {
        // Emptied first, so a test's basket is exactly the rows it gives.
        form->ListView2->clear();
        for (const BasketRow& row : rows)
            form->appendBasketRow(row);
    }
    QList<BasketRow> threeRows() const
    {
        // Fields that must be written as they stand: a price with a blank and ',', a quantity with
        // leading zeros, and a negative quantity and total.
        return {{u"Фильтр"_s, u"1 234,5"_s, rub(), u"2"_s, u"2469"_s},
                {u"Шайба"_s, u"0,1"_s, rub(), u"007"_s, u"0,7"_s},
                {u"Болт"_s, u"5"_s, rub(), u"-1"_s, u"-5"_s}};
    }
    QStringList listedNames() const
    {
        QStringList names;
        // Column 0 of the saved-orders list, top to bottom.
        for (int i = 0; i < form->ListView3->topLevelItemCount(); ++i)
            names.append(form->ListView3->topLevelItem(i)->text(0));
        return names;
    }
    // Sets the current item directly, with no mouse events.
    void selectListed(int row) { form->ListView3->setCurrentItem(form->ListView3->topLevelItem(row)); }
    void clickListed(int row)
    {
        // Clicks the centre of the row on the viewport, so the selection goes through the list's
        // own mouse handling.
        const QPoint at = form->ListView3->visualItemRect(form->ListView3->topLevelItem(row)).center();
        QTest::mouseClick(form->ListView3->viewport(), Qt::LeftButton, {}, at);
    }
    // A fresh program folder and window on a small disk of their own; false when none can be mounted.
    bool startOnASmallDisk()
    {
        disk = std::make_unique<SmallDisk>();
        // When no small disk can be mounted, the caller skips, and the folder and window from init
        // stay in place.
        if (!disk->mounted())
            return false;
        // Replaces the folder and window init made, so the program folder lies on the small disk.
        folder = std::make_unique<ProgramFolder>(disk->path());
        form = std::make_unique<TForm1>(folder->path());
        return true;
    }
    // The window as start-up leaves it, its menus on the bar.
    void showWindowWithMenus()
    {
        form->setMenuGroupsVisible(true);
        form->show();
        // Waits for the window to be shown before any event is sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // The files of a folder of the program folder, by name, with their bytes.
    QMap<QString, QByteArray> filesIn(const QString& subfolder) const
    {
        QMap<QString, QByteArray> files;
        // Reads files only, not subfolders, keyed by name, so comparing two such maps shows any
        // file added, removed or changed.
        for (const QString& name : QDir(folder->filePath(subfolder)).entryList(QDir::Files))
            files.insert(name, folder->read(subfolder + u'/' + name));
        return files;
    }

private slots:
    void init()
    {
        folder = std::make_unique<ProgramFolder>();
        form = std::make_unique<TForm1>(folder->path());
        // Holds the clock at savedAt, so every stamp is known before the save.
        setFixedDateTimeForTesting(savedAt);
    }
    void cleanup()
    {
        // A null QDateTime releases the clock for the next test.
        setFixedDateTimeForTesting(QDateTime());
        // The window goes before the folder it works in, and the disk last, since the folder may
        // lie on it.
        form.reset();
        folder.reset();
        disk.reset();
    }

    void savesADraft()
    {
        ScriptedPrompts prompts;
        fillBasket(threeRows());
        // Marked unsaved so that the save can be seen to clear the mark.
        form->basketchanged = 1;
        form->Edit1->setText(u"Тормоза"_s);
        // click() goes through the button's signal, not through Button5Click directly.
        form->Button5->click();
        const QString file = u"draft/Тормоза03.10.2017457.txt"_s;
        // One line per row, each ending in CRLF, fields joined by '|' and written as they stand: 1
        // 234,5, 007 and -1 are not reformatted.
        QCOMPARE(folder->read(file), ansi(u"Фильтр|1 234,5|"_s + rub() + u"|2|2469\r\nШайба|0,1|"_s + rub() +
                                          u"|007|0,7\r\nБолт|5|"_s + rub() + u"|-1|-5\r\n"_s));
        QCOMPARE(folder->read(u"draft/draft.list"_s), ansi(u"Тормоза|03.10.2017|Тормоза03.10.2017457.txt\r\n"_s));
        QCOMPARE(form->basketchanged, 0);
        // Exactly one prompt, the window's success text.
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).text, form->lang(111));
        QCOMPARE(form->ListView2->topLevelItemCount(), 3); // the basket is copied, not moved
    }

    void savesAnEmptyBasketAndAnEmptyName()
    {
        ScriptedPrompts prompts;
        form->Edit1->clear();
        // With an empty name and an empty basket, the handler is called directly.
        form->Button5Click();
        // The file name is just the stamp, the file has zero bytes, and the index line starts with
        // '|' for the empty name.
        QVERIFY(folder->exists(u"draft/03.10.2017457.txt"_s));
        QCOMPARE(folder->read(u"draft/03.10.2017457.txt"_s), QByteArray());
        QCOMPARE(folder->read(u"draft/draft.list"_s), QByteArray("|03.10.2017|03.10.2017457.txt\r\n"));
    }

    // Below the field and the checks before a save, saving still refuses a name that would leave the
    // folder, that the index line cannot hold, or that a file name on the supplier's customers'
    // systems cannot hold: nothing is written.
    void refusesANameTheFolderOrIndexCannotHold_data()
    {
        QTest::addColumn<QString>("name");
        // A name that climbs out of the folder through slashes.
        QTest::newRow("slash") << u"../../etc/x"_s;
        QTest::newRow("backslash") << u"a\\b"_s;
        QTest::newRow("dot") << u"."_s;
        QTest::newRow("dot dot") << u".."_s;
        QTest::newRow("bar") << u"Заказ | срочно"_s;
        QTest::newRow("bar naming the index") << u"x|y|draft.list"_s;
        // The _s literal takes its length from the whole literal, so the NUL stays inside the name
        // instead of ending it.
        QTest::newRow("NUL") << QString(u"Заказ\0хвост"_s);
        // Tab, the unit separator and DEL are each refused.
        QTest::newRow("tab") << u"Заказ\t1"_s;
        QTest::newRow("unit separator") << u"Заказ\u001F1"_s;
        QTest::newRow("DEL") << u"Заказ\u007F"_s;
        // Each of < > : " ? * gets its own row, named by the character.
        for (const QString& character : {u"<"_s, u">"_s, u":"_s, u"\""_s, u"?"_s, u"*"_s})
            QTest::newRow(qPrintable(character)) << u"Заказ"_s + character;
        // draft.list is empty here, and the name is checked as for an ANSI index, where Š is
        // refused.
        QTest::newRow("not in the ANSI index's code page") << u"Škoda"_s;
        // 120 Cyrillic letters need 240 bytes, over the 238 a name may take.
        QTest::newRow("too long for a file name") << QString(120, u'Ж');
    }
    void refusesANameTheFolderOrIndexCannotHold()
    {
        QFETCH(QString, name);
        TextLines index;
        // saveOrder is called directly, below the field and the window's checks, with the draft
        // folder, its index file, the name, the rows and the currency; index is the line list it
        // would update.
        QVERIFY_THROWS_EXCEPTION(FileError, saveOrder({folder->filePath(u"draft/"_s), folder->filePath(u"draft/draft.list"_s),
                                                       name, threeRows(), rub()},
                                                      index));
        // The folder still holds only the empty index: no order file was made and no line was
        // added.
        QCOMPARE(QDir(folder->filePath(u"draft"_s)).entryList(QDir::Files), QStringList{u"draft.list"_s});
        QCOMPARE(folder->read(u"draft/draft.list"_s), QByteArray());
    }

    // The order-name field takes no character a saved order's name cannot hold, typed or pasted,
    // and says which; the name it keeps saves as it stands.
    void orderNameFieldTakesOnlyWhatASavedNameHolds_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("unicodeIndexes");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("namedInTheHint");
        // Typed refused characters are dropped as they come, and the hint names the first.
        QTest::newRow("typed colon") << false << u"Заказ: март"_s << false << u"Заказ март"_s << u":"_s;
        QTest::newRow("typed asterisk") << false << u"Новый заказ*"_s << false << u"Новый заказ"_s << u"*"_s;
        QTest::newRow("pasted questions") << true << u"Что? Где?"_s << false << u"Что Где"_s << u"?"_s;
        // Every reserved character and the tab are dropped from the paste, and the hint names '|'.
        QTest::newRow("pasted reserved and a tab")
            << true << u"a/b\\c|d<e>f\"g\th"_s << false << u"abcdefgh"_s << u"|"_s;
        // A character outside the code page is named in «» quotes.
        QTest::newRow("typed, not in the code page") << false << u"Škoda"_s << false << u"koda"_s << u"«Š»"_s;
        QTest::newRow("pasted, not in the code page") << true << u"Рейс 🚚 7"_s << false << u"Рейс  7"_s << u"«🚚»"_s;
        // With both indexes Unicode, the field keeps Š and the pair and shows no hint.
        QTest::newRow("Unicode indexes take it") << false << u"Škoda"_s << true << u"Škoda"_s << QString();
        QTest::newRow("Unicode indexes take it pasted") << true << u"Рейс 🚚 7"_s << true << u"Рейс 🚚 7"_s << QString();
    }
    void orderNameFieldTakesOnlyWhatASavedNameHolds()
    {
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(bool, unicodeIndexes);
        QFETCH(QString, kept);
        QFETCH(QString, namedInTheHint);
        if (unicodeIndexes) {
            // Each index is given only a Unicode byte-order mark, UTF-8 for drafts and UTF-16
            // little-endian for sent orders, so both read as Unicode.
            folder->write(u"draft/draft.list"_s, "\xEF\xBB\xBF");
            folder->write(u"send/send.list"_s, "\xFF\xFE");
        }
        QToolTip::hideText(); // a hint of an earlier test
        // Waits until the old hint is gone, or the hint checks below could see it.
        QTRY_VERIFY(!QToolTip::isVisible());
        fillBasket(threeRows());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->SpeedButton5->trigger();
        form->Edit1->clear();
        // Emptied and focused so that the input starts the text and key events reach the field.
        form->Edit1->setFocus();
        if (pasted) {
            // A paste goes through the clipboard and Ctrl+V, the same route a user's paste takes.
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
        } else {
            typeText(form->Edit1, input);
        }
        QCOMPARE(form->Edit1->text(), kept);
        // The cursor ends after the kept text, even when characters were dropped in the middle.
        QCOMPARE(form->Edit1->cursorPosition(), kept.size());
        if (namedInTheHint.isEmpty()) {
            QVERIFY(!QToolTip::isVisible());
        } else {
            // QTRY retries until the hint shows; the hint names the refused character and lists
            // the reserved ones.
            QTRY_VERIFY(QToolTip::isVisible());
            QVERIFY(QToolTip::text().contains(namedInTheHint));
            QVERIFY(QToolTip::text().contains(u"\\ / : * ? \" < > |"_s));
        }

        ScriptedPrompts prompts;
        // The kept name must save unchanged: one success notice, a file named after it and a
        // matching index line.
        QTest::mouseClick(form->Button5, Qt::LeftButton);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).text, form->lang(111));
        const QString file = kept + u"03.10.2017457.txt"_s;
        QVERIFY(folder->read(u"draft/"_s + file).startsWith(ansi(u"Фильтр|"_s)));
        // fromIndex decodes whichever encoding the index has, and the new line must come last.
        QVERIFY(fromIndex(folder->read(u"draft/draft.list"_s)).endsWith(kept + u"|03.10.2017|"_s + file + u"\r\n"_s));
    }

    // Around its guard the name field edits as any field does: a refused key changes nothing, not
    // even the selection, and Ctrl+Z takes back the last typing or paste.
    void orderNameFieldUndoesLikeAnyField_data()
    {
        QTest::addColumn<QString>("typed"); // null: the field's first text, all of it selected
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("undone");
        QTest::addColumn<QString>("selectedUndone");
        const QString first = u"Новый заказ"_s;
        const QString tormoza = u"Тормоза"_s;
        // With the first text all selected, a refused '/' neither replaces the selection nor
        // deselects it, and Ctrl+Z has nothing to take back.
        QTest::newRow("all selected, / typed") << QString() << u"type"_s << u"/"_s << first << first << first << first;
        // The refused '/' leaves Тормоза, then Ctrl+Z takes back the typing and empties the field.
        QTest::newRow("typed, / refused, Ctrl+Z")
            << tormoza << u"type"_s << u"/"_s << tormoza << QString() << QString() << QString();
        // The paste keeps only what comes before the line break, less the '/', so a/b, a break and
        // c give ab in place of the selection; Ctrl+Z brings back the first text, all selected.
        QTest::newRow("all selected, Ctrl+V")
            << QString() << u"Ctrl+V"_s << u"a/b\nc"_s << u"ab"_s << QString() << first << first;
        // A paste after typed text appends ab, and undo takes back only the paste.
        QTest::newRow("typed, Ctrl+V") << tormoza << u"Ctrl+V"_s << u"a/b\nc"_s << u"Тормозаab"_s << QString()
                                       << tormoza << QString();
        // The context menu's Paste behaves like Ctrl+V.
        QTest::newRow("typed, the menu's Paste")
            << tormoza << u"menu"_s << u"a/b\nc"_s << u"Тормозаab"_s << QString() << tormoza << QString();
    }
    void orderNameFieldUndoesLikeAnyField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QFETCH(QString, selected);
        QFETCH(QString, undone);
        QFETCH(QString, selectedUndone);
        QToolTip::hideText(); // a hint of an earlier test
        QTRY_VERIFY(!QToolTip::isVisible());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->SpeedButton5->trigger();
        QLineEdit* field = form->Edit1;
        field->setFocus();
        // A null typed value keeps the field's first text and selects all of it with Ctrl+A.
        if (typed.isNull()) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        } else {
            // Otherwise the field is emptied and the text typed key by key.
            field->setText(QString());
            typeText(field, typed);
        }
        if (how == u"type"_s) {
            typeText(field, input);
        } else {
            QGuiApplication::clipboard()->setText(input);
            // pasteFromContextMenu takes the menu route, and any other paste uses Ctrl+V.
            if (how == u"menu"_s)
                pasteFromContextMenu(field);
            else
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(field->text(), shown);
        QCOMPARE(field->selectedText(), selected);
        // Every row refuses something, so the hint must show.
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(QToolTip::text().contains(u"\\ / : * ? \" < > |"_s));

        // Ctrl+Z must reverse the last typing or paste as one step.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), undone);
        QCOMPARE(field->selectedText(), selectedUndone);
    }

    // A name the field cannot keep out is stopped before anything is written, with a notice saying
    // why; the basket stays as it was and still counts as unsaved.
    void draftNameTheFieldLetsThroughIsExplained_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notice");
        // A name made only of dots gets through the field, so only the save can stop it.
        QTest::newRow("dot") << u"."_s << u"только из точек"_s;
        QTest::newRow("dots") << u"..."_s << u"только из точек"_s;
        // A name over the byte limit gets through the field as well.
        QTest::newRow("too long") << QString(120, u'Ж') << u"слишком длинное"_s;
        // Š passes the field while the indexes are Unicode, but the draft index is ANSI again by
        // the time of saving.
        QTest::newRow("index no longer Unicode") << u"Škoda"_s << u"«Š»"_s;
    }
    void draftNameTheFieldLetsThroughIsExplained()
    {
        QFETCH(QString, name);
        QFETCH(QString, notice);
        // An ANSI index line that the refused save must leave byte for byte.
        const QByteArray index = ansi(u"Старый|01.10.2017|Старый01.10.2017001.txt\r\n"_s);
        // Both indexes start as Unicode, so the field lets Š through.
        folder->write(u"draft/draft.list"_s, "\xEF\xBB\xBF");
        folder->write(u"send/send.list"_s, "\xEF\xBB\xBF");
        fillBasket(threeRows());
        form->basketchanged = 1;
        form->show();
        form->SpeedButton5->trigger();
        form->Edit1->clear();
        typeText(form->Edit1, name);
        // The field kept the name whole, so what stops it can only be the check at saving.
        QCOMPARE(form->Edit1->text(), name);
        folder->write(u"draft/draft.list"_s, index); // another copy of the program wrote it meanwhile

        ScriptedPrompts prompts;
        QTest::mouseClick(form->Button5, Qt::LeftButton);
        QCOMPARE(prompts.shown.size(), 1);
        // One notice, whose text must contain the reason; it is printed when the check fails.
        QVERIFY2(prompts.shown.at(0).text.contains(notice), qPrintable(prompts.shown.at(0).text));
        // Nothing is written: the folder holds only the index with its bytes unchanged, and the
        // basket, its unsaved mark and the name stay as before.
        QCOMPARE(QDir(folder->filePath(u"draft"_s)).entryList(QDir::Files), QStringList{u"draft.list"_s});
        QCOMPARE(folder->read(u"draft/draft.list"_s), index);
        QCOMPARE(form->basketchanged, 1);
        QCOMPARE(form->ListView2->topLevelItemCount(), 3);
        QCOMPARE(form->Edit1->text(), name);
    }

    // A draft that cannot be saved is told, with the file and the cause; the basket, its name, the
    // page and the unsaved mark stay as they were, so closing still asks. The folder holds just what
    // the index lists, and the drafts saved before stay listed.
    void draftThatCannotBeSavedIsTold_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("emptyBasket");
        QTest::addColumn<QString>("failedFile");
        QTest::addColumn<QString>("cause");
        // A read-only draft folder fails at the order file, the first file written.
        QTest::newRow("read-only folder")
            << false << false << u"Тормоза03.10.2017457.txt"_s << u"нет прав на запись в эту папку или в этот файл"_s;
        // On a full disk, a basket with rows fails at its order file too.
        QTest::newRow("full disk, at the order file")
            << true << false << u"Тормоза03.10.2017457.txt"_s << u"на диске нет места"_s;
        // An empty basket's order file takes no space: it is written, the index is not.
        QTest::newRow("full disk, at the index") << true << true << u"draft.list"_s << u"на диске нет места"_s;
    }
    void draftThatCannotBeSavedIsTold()
    {
        QFETCH(bool, fullDisk);
        QFETCH(bool, emptyBasket);
        QFETCH(QString, failedFile);
        QFETCH(QString, cause);
        // A full disk needs a small file system mounted for the test; without one, the row is
        // skipped.
        if (fullDisk && !startOnASmallDisk())
            QSKIP("mounting a small file system needs root");
        // An earlier draft and its index line, which the failed save must keep.
        const QString oldDraft = u"Старый01.10.2017001.txt"_s;
        const QString oldLine = u"Старый|01.10.2017|"_s + oldDraft;
        folder->write(u"draft/"_s + oldDraft, ansi(u"Болт|5|руб.|1|5\r\n"_s));
        folder->write(u"draft/draft.list"_s, ansi(oldLine + u"\r\n"_s));
        const QList<BasketRow> basket = emptyBasket ? QList<BasketRow>() : threeRows();
        fillBasket(basket);
        form->basketchanged = 1;
        form->Edit1->setText(u"Тормоза"_s);
        form->show();
        form->showPage(u"order"_s);
        std::optional<UnwritableFolders> readOnly;
        if (fullDisk) {
            // Fills the small disk, so that the next write runs out of space.
            disk->fill();
        } else {
            readOnly.emplace(folder->path(), QStringList{folder->filePath(u"draft"_s)});
            // The row depends on the folder refusing writes, so that is verified first.
            QVERIFY(readOnly->unwritable());
        }

        ScriptedPrompts prompts;
        QTest::mouseClick(form->Button5, Qt::LeftButton);
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).kind, PromptRecord::Notice);
        // The notice names the failed file's full path and the cause.
        QCOMPARE(prompts.shown.at(0).text, u"Черновик не сохранён. Не удалось записать файл «%1»: %2."_s.arg(
                                               folder->filePath(u"draft/"_s + failedFile), cause));
        QCOMPARE(form->basketchanged, 1);
        QCOMPARE(form->basketRows(), basket);
        QCOMPARE(form->Edit1->text(), u"Тормоза"_s);
        QCOMPARE(form->currentPageName(), u"order"_s);
        // The index keeps its old bytes, and the sorted folder holds only the index and the old
        // draft, so in the empty-basket row the order file that was written is gone again.
        QCOMPARE(folder->read(u"draft/draft.list"_s), ansi(oldLine + u"\r\n"_s));
        QStringList files = QDir(folder->filePath(u"draft"_s)).entryList(QDir::Files);
        files.sort();
        QCOMPARE(files, (QStringList{u"draft.list"_s, oldDraft}));
        // ListBoxdraft holds the old line alone: the index was read at saving, and the new line
        // was not added.
        QCOMPARE(form->ListBoxdraft.lines(), QStringList{oldLine});
    }

    // Indexes in a Unicode encoding hold any name: the order is saved and comes back.
    void unicodeIndexTakesAnyName()
    {
        // Both indexes hold only a UTF-8 byte-order mark.
        folder->write(u"draft/draft.list"_s, "\xEF\xBB\xBF");
        folder->write(u"send/send.list"_s, "\xEF\xBB\xBF");
        fillBasket(threeRows());
        form->Edit1->setText(u"Škoda"_s);
        ScriptedPrompts prompts;
        form->Button5->click();
        // The new line follows the kept mark in UTF-8, with Š as it is.
        QCOMPARE(folder->read(u"draft/draft.list"_s),
                 "\xEF\xBB\xBF" + u"Škoda|03.10.2017|Škoda03.10.2017457.txt\r\n"_s.toUtf8());
        // The basket is emptied, the drafts listed and the first one opened by double-click, and
        // all three rows come back from the file.
        form->ListView2->clear();
        form->SpeedButton7->trigger();
        selectListed(0);
        form->ListView3DblClick();
        QCOMPARE(form->ListView2->topLevelItemCount(), 3);
    }

    // A new order never replaces another: the stamp's milliseconds step on to a free file name, after
    // 999 round to 000, also past a name that only the index still holds.
    void stepsTheStampToAFreeName_data()
    {
        QTest::addColumn<int>("millisecond");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("indexed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("free") << 457 << QStringList() << QString() << u"Тормоза03.10.2017457.txt"_s;
        // 457 is taken, so the stamp steps to 458.
        QTest::newRow("taken") << 457 << QStringList{u"Тормоза03.10.2017457.txt"_s} << QString()
                               << u"Тормоза03.10.2017458.txt"_s;
        // 998 and 999 are taken, so after 999 the milliseconds go round to 000 while the date
        // stays.
        QTest::newRow("taken up to 999") << 998
                                         << QStringList{u"Тормоза03.10.2017998.txt"_s, u"Тормоза03.10.2017999.txt"_s}
                                         << QString() << u"Тормоза03.10.2017000.txt"_s;
        // The index names 457 though no file exists, and the name still counts as taken.
        QTest::newRow("only in the index")
            << 457 << QStringList() << u"Тормоза03.10.2017457.txt"_s << u"Тормоза03.10.2017458.txt"_s;
    }
    void stepsTheStampToAFreeName()
    {
        QFETCH(int, millisecond);
        QFETCH(QStringList, files);
        QFETCH(QString, indexed);
        QFETCH(QString, saved);
        // Existing files get content of their own, so any overwrite would show.
        for (const QString& file : files)
            folder->write(u"draft/"_s + file, ansi(u"Старое|1|руб.|1|1\r\n"_s));
        // Empty when the row indexes nothing, so the index starts empty.
        const QString oldLine = indexed.isEmpty() ? QString() : u"Тормоза|03.10.2017|"_s + indexed + u"\r\n"_s;
        folder->write(u"draft/draft.list"_s, ansi(oldLine));
        // The clock moves to the row's millisecond.
        setFixedDateTimeForTesting(QDateTime(savedAt.date(), QTime(14, 5, 9, millisecond)));
        fillBasket(threeRows());
        form->Edit1->setText(u"Тормоза"_s);
        ScriptedPrompts prompts;
        form->Button5->click();
        // Every old file is unchanged, so none was replaced.
        for (const QString& file : files)
            QCOMPARE(folder->read(u"draft/"_s + file), ansi(u"Старое|1|руб.|1|1\r\n"_s));
        QVERIFY(folder->read(u"draft/"_s + saved).startsWith(ansi(u"Фильтр|"_s)));
        // The new line goes after any old one.
        QCOMPARE(folder->read(u"draft/draft.list"_s), ansi(oldLine + u"Тормоза|03.10.2017|"_s + saved + u"\r\n"_s));
    }

    void recordsASentOrder()
    {
        fillBasket(threeRows());
        form->Edit1->setText(u"Заказ"_s);
        form->basketchanged = 1;
        // The sent index already holds one line behind a UTF-8 mark.
        folder->write(u"send/send.list"_s, "\xEF\xBB\xBF" + u"Старый|01.10.2017|Старый01.10.2017001.txt\r\n"_s.toUtf8());
        form->sendapp();
        QVERIFY(folder->exists(u"send/Заказ03.10.2017457.txt"_s));
        // The index keeps the encoding it was read in.
        QCOMPARE(folder->read(u"send/send.list"_s),
                 "\xEF\xBB\xBF" + u"Старый|01.10.2017|Старый01.10.2017001.txt\r\nЗаказ|03.10.2017|Заказ03.10.2017457.txt\r\n"_s.toUtf8());
        // The window's in-memory sent list now holds both lines.
        QCOMPARE(form->ListBoxloadZ1.count(), 2);
        // Recording a sent order leaves the unsaved mark as it was.
        QCOMPARE(form->basketchanged, 1);
    }

    // An order that has gone out is recorded whatever its name: a name the sent list cannot hold is
    // recorded under the nearest one it can.
    void recordsASentOrderWhateverItsName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("recorded");
        // Two dots become two '_'.
        QTest::newRow("dots") << u".."_s << u"__"_s;
        // Š becomes '_'.
        QTest::newRow("not in the code page") << u"Škoda"_s << u"_koda"_s;
        // Cut to 119 letters, 238 bytes.
        QTest::newRow("too long") << QString(120, u'Ж') << QString(119, u'Ж');
    }
    void recordsASentOrderWhateverItsName()
    {
        QFETCH(QString, name);
        QFETCH(QString, recorded);
        // Unicode indexes let the field keep the name whole.
        folder->write(u"draft/draft.list"_s, "\xEF\xBB\xBF");
        folder->write(u"send/send.list"_s, "\xEF\xBB\xBF");
        fillBasket(threeRows());
        form->Edit1->setText(name);
        QCOMPARE(form->Edit1->text(), name);
        folder->write(u"send/send.list"_s, QByteArray()); // written meanwhile in the code page
        form->sendapp();
        const QString file = recorded + u"03.10.2017457.txt"_s;
        // The sent index, now ANSI, records the acceptable name, and the order file is named after
        // it too.
        QCOMPARE(folder->read(u"send/send.list"_s), ansi(recorded + u"|03.10.2017|"_s + file + u"\r\n"_s));
        QVERIFY(folder->read(u"send/"_s + file).startsWith(ansi(u"Фильтр|"_s)));
    }

    void listsDraftsAndSentOrders()
    {
        // The second line has a fourth field, yet it is still listed by its name, with its third
        // field as the file.
        folder->write(u"draft/draft.list"_s, ansi(u"Первый|01.12.2026|Первый01.12.2026001.txt\r\n"
                                                  u"Второй|02.12.2026|Второй02.12.2026002.txt|лишнее\r\n"_s));
        folder->write(u"send/send.list"_s, ansi(u"Ушедший|03.12.2026|Ушедший03.12.2026003.txt\r\n"_s));
        form->SpeedButton7->trigger();
        // SpeedButton7 opens the saved-orders page with the drafts, listmode 1.
        QCOMPARE(form->currentPageName(), u"allapp"_s);
        QCOMPARE(form->listmode, 1);
        QCOMPARE(listedNames(), (QStringList{u"Первый"_s, u"Второй"_s}));
        QCOMPARE(form->ListView3->topLevelItem(1)->text(2), u"Второй02.12.2026002.txt"_s);
        // Button11 is shown while drafts are listed.
        QVERIFY(!form->Button11->isHidden());
        // SpeedButton9 switches to the sent orders, listmode 2.
        form->SpeedButton9->click();
        QCOMPARE(form->listmode, 2);
        QCOMPARE(listedNames(), QStringList{u"Ушедший"_s});
        // The menu command reads the list of the toggle that is down.
        form->SpeedButton7->trigger();
        QCOMPARE(listedNames(), QStringList{u"Ушедший"_s});
    }

    // An index that cannot be read is told, whichever way the list is shown: the page is not left
    // looking as if the saved orders were gone. No order file and no index is touched.
    void listThatCannotBeReadIsTold_data()
    {
        QTest::addColumn<QString>("list");    // "draft" or "send"
        QTest::addColumn<bool>("byMenu");     // shown by the menu command, else by the list's toggle
        QTest::addColumn<QString>("failure"); // "unreadable", "removed", or none
        QTest::addColumn<QString>("notice");  // %1: the index file
        const QString drafts = u"Список черновиков не прочитан. "_s;
        const QString sent = u"Список отправленных заказов не прочитан. "_s;
        const QString unreadable = u"Не удалось прочитать файл «%1»: нет прав на чтение этого файла."_s;
        // A control row: the sent list shown by its toggle reads fine and gives no notice.
        QTest::newRow("nothing fails") << u"send"_s << false << QString() << QString();
        // Drafts shown by the menu, their index unreadable.
        QTest::newRow("drafts by the menu, unreadable") << u"draft"_s << true << u"unreadable"_s << drafts + unreadable;
        // Drafts shown by their toggle after their index was removed.
        QTest::newRow("drafts by the toggle, removed")
            << u"draft"_s << false << u"removed"_s << drafts + u"Не удалось прочитать файл «%1»: файл не найден."_s;
        // Sent orders shown by their toggle, their index unreadable.
        QTest::newRow("sent orders by the toggle, unreadable")
            << u"send"_s << false << u"unreadable"_s << sent + unreadable;
        // Sent orders shown by the menu, their index unreadable.
        QTest::newRow("sent orders by the menu, unreadable")
            << u"send"_s << true << u"unreadable"_s << sent + unreadable;
    }
    void listThatCannotBeReadIsTold()
    {
        QFETCH(QString, list);
        QFETCH(bool, byMenu);
        QFETCH(QString, failure);
        QFETCH(QString, notice);
        // Each row picks the list, its index file and the name it lists.
        const bool drafts = list == u"draft"_s;
        const QString indexFile = list + u'/' + list + u".list"_s;
        const QString listed = drafts ? u"Черновик"_s : u"Ушедший"_s;
        // Each folder gets one order and an index listing it, so a failed read shows as an empty
        // list and not as a list that holds no orders.
        folder->write(u"draft/Черновик01.12.2026001.txt"_s, ansi(u"Болт|5|руб.|1|5\r\n"_s));
        folder->write(u"draft/draft.list"_s, ansi(u"Черновик|01.12.2026|Черновик01.12.2026001.txt\r\n"_s));
        folder->write(u"send/Ушедший02.12.2026002.txt"_s, ansi(u"Гайка|1|руб.|2|2\r\n"_s));
        folder->write(u"send/send.list"_s, ansi(u"Ушедший|02.12.2026|Ушедший02.12.2026002.txt\r\n"_s));
        // Snapshots taken before anything is shown, to show that nothing gets written later.
        const QMap<QString, QByteArray> draftFiles = filesIn(u"draft"_s);
        const QMap<QString, QByteArray> sentFiles = filesIn(u"send"_s);
        QToolButton* toggle = drafts ? form->SpeedButton8 : form->SpeedButton9;
        QToolButton* otherToggle = drafts ? form->SpeedButton9 : form->SpeedButton8;
        ScriptedPrompts prompts;
        showWindowWithMenus();
        // The list is first shown through the menu; then the chosen list's toggle goes down when
        // byMenu, so the later menu command reads that list, and otherwise the other toggle goes
        // down, so the later click on the chosen toggle really switches lists.
        chooseMenuItem(form.get(), form->SpeedButton7);
        // The menu command reads the list whose toggle is down; a toggle, the list it stands for.
        QTest::mouseClick(byMenu ? toggle : otherToggle, Qt::LeftButton);
        // The first showing lists orders and raises no notice.
        QVERIFY(!listedNames().isEmpty());
        QVERIFY(prompts.shown.isEmpty());

        std::optional<UnreadableFiles> unreadable;
        if (failure == u"unreadable") {
            // Only the chosen list's index is made unreadable.
            unreadable.emplace(folder->path(), QStringList{folder->filePath(indexFile)});
            QVERIFY(unreadable->unreadable());
        } else if (failure == u"removed") {
            // The chosen list's index is deleted.
            folder->remove(indexFile);
        }
        // The same list is shown again, by menu or by toggle, now with the failure in place.
        if (byMenu)
            chooseMenuItem(form.get(), form->SpeedButton7);
        else
            QTest::mouseClick(toggle, Qt::LeftButton);
        // The file is made readable again before anything is compared.
        unreadable.reset();

        // Even on failure the list mode is that of the chosen list.
        QCOMPARE(form->listmode, drafts ? 1 : 2);
        // The window's in-memory copy of the chosen index's lines.
        const TextLines& hiddenList = drafts ? form->ListBoxloadZ : form->ListBoxloadZ1;
        if (notice.isEmpty()) {
            QVERIFY(prompts.shown.isEmpty());
            QCOMPARE(listedNames(), QStringList{listed});
            QCOMPARE(hiddenList.count(), 1);
        } else {
            // On failure, one notice with the index's path, and both the visible list and its
            // in-memory copy are emptied.
            QCOMPARE(prompts.shown.size(), 1);
            QCOMPARE(prompts.shown.at(0).kind, PromptRecord::Notice);
            QCOMPARE(prompts.shown.at(0).text, notice.arg(folder->filePath(indexFile)));
            QCOMPARE(listedNames(), QStringList());
            QCOMPARE(hiddenList.count(), 0);
        }
        // Every file is as before, except the index the test itself removed.
        QMap<QString, QByteArray> draftsBefore = draftFiles;
        QMap<QString, QByteArray> sentBefore = sentFiles;
        if (failure == u"removed")
            (drafts ? draftsBefore : sentBefore).remove(list + u".list"_s);
        QCOMPARE(filesIn(u"draft"_s), draftsBefore);
        QCOMPARE(filesIn(u"send"_s), sentBefore);
    }

    // Deleting writes the index without the order's line first; only then are the order's file and
    // row removed. An index that cannot be read or written deletes nothing, and a file that stays
    // after its line went is named: either way the user is told why.
    void deletingIsToldWhenAFileFails_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("notice");     // null: the deleted notice; %1: the file that failed
        QTest::addColumn<QString>("failedFile"); // within the draft folder
        QTest::addColumn<bool>("listed");        // the order still listed: its row, hidden and index line
        QTest::addColumn<bool>("fileLeft");
        const QString index = u"draft.list"_s;
        const QString order = u"Второй02.12.2026002.txt"_s;
        const QString notWritten = u"Заказ не удалён. Не удалось записать файл «%1»: "_s;
        // Nothing fails: the line, the row and the file all go, and the deleted notice is shown.
        QTest::newRow("nothing fails") << QString() << QString() << QString() << false << false;
        // An order file already gone is no failure, and the deletion ends with the usual notice.
        QTest::newRow("order file already gone") << u"file gone"_s << QString() << QString() << false << false;
        // A read-only folder stops the index write, so nothing is deleted.
        QTest::newRow("read-only draft folder")
            << u"read-only folder"_s << notWritten + u"нет прав на запись в эту папку или в этот файл."_s << index
            << true << true;
        // A full disk stops the index write likewise.
        QTest::newRow("full disk") << u"full disk"_s << notWritten + u"на диске нет места."_s << index << true << true;
        // An index that cannot be read stops the deletion before anything is written.
        QTest::newRow("unreadable index")
            << u"unreadable index"_s
            << u"Заказ не удалён. Не удалось прочитать файл «%1»: нет прав на чтение этого файла."_s << index << true
            << true;
        // The index is written without the line and the row goes, but the file stays and is named
        // in the notice.
        QTest::newRow("order file of another user")
            << u"undeletable file"_s
            << u"Заказ убран из списка, но его файл не удалён. Не удалось удалить файл «%1»: нет прав на удаление "
               u"этого файла."_s
            << order << false << true;
    }
    void deletingIsToldWhenAFileFails()
    {
        QFETCH(QString, failure);
        QFETCH(QString, notice);
        QFETCH(QString, failedFile);
        QFETCH(bool, listed);
        QFETCH(bool, fileLeft);
        if (failure == u"full disk" && !startOnASmallDisk())
            QSKIP("mounting a small file system needs root");
        const QString first = u"Первый|01.12.2026|Первый01.12.2026001.txt"_s;
        const QString second = u"Второй|02.12.2026|Второй02.12.2026002.txt"_s;
        const QString savedMeanwhile = u"Третий|03.12.2026|Третий03.12.2026003.txt"_s;
        const QString secondFile = u"Второй02.12.2026002.txt"_s;
        folder->write(u"draft/Первый01.12.2026001.txt"_s, ansi(u"Болт|5|руб.|1|5\r\n"_s));
        folder->write(u"draft/Третий03.12.2026003.txt"_s, ansi(u"Шайба|1|руб.|9|9\r\n"_s));
        // An empty order takes no room, so removing it would free none for the index on a full disk.
        folder->write(u"draft/"_s + secondFile,
                      failure == u"full disk" ? QByteArray() : ansi(u"Гайка|1|руб.|2|2\r\n"_s));
        // The index the list is read from holds the first two lines.
        folder->write(u"draft/draft.list"_s, ansi(first + u"\r\n"_s + second + u"\r\n"_s));
        ScriptedPrompts prompts;
        showWindowWithMenus();
        // The list is shown through the menu and holds both drafts.
        chooseMenuItem(form.get(), form->SpeedButton7);
        QCOMPARE(listedNames(), (QStringList{u"Первый"_s, u"Второй"_s}));
        // A draft saved after the list was read: the deletion must leave its line.
        const QByteArray index = ansi(first + u"\r\n"_s + second + u"\r\n"_s + savedMeanwhile + u"\r\n"_s);
        // Rewritten after the list was read, so the deletion keeps the third line only by reading
        // the index again.
        folder->write(u"draft/draft.list"_s, index);
        if (failure == u"file gone")
            folder->remove(u"draft/"_s + secondFile);
        // Snapshot taken with the row's files in place, before the deletion.
        const QMap<QString, QByteArray> before = filesIn(u"draft"_s);

        std::optional<UnwritableFolders> readOnly;
        std::optional<UnreadableFiles> unreadable;
        std::optional<UndeletableFiles> undeletable;
        if (failure == u"read-only folder") {
            readOnly.emplace(folder->path(), QStringList{folder->filePath(u"draft"_s)});
            QVERIFY(readOnly->unwritable());
        } else if (failure == u"full disk") {
            disk->fill();
        } else if (failure == u"unreadable index") {
            unreadable.emplace(folder->path(), QStringList{folder->filePath(u"draft/draft.list"_s)});
            QVERIFY(unreadable->unreadable());
        } else if (failure == u"undeletable file") {
            // The second draft's file is made undeletable, which needs root, so without it the row
            // is skipped.
            undeletable.emplace(folder->path(), folder->filePath(u"draft"_s),
                                QStringList{folder->filePath(u"draft/"_s + secondFile)});
            if (!undeletable->undeletable())
                QSKIP("a file of another user needs root");
        }
        // A real click selects the second draft, the question is answered Yes, and the delete
        // button is clicked.
        clickListed(1);
        prompts.answerNext(true);
        QTest::mouseClick(form->Button12, Qt::LeftButton);
        // Files are restored before anything is compared.
        readOnly.reset();
        unreadable.reset();
        undeletable.reset();

        // First the question, then one notice: the deleted notice when notice is null, else the
        // failure text with the failed file's full path.
        QCOMPARE(prompts.shown.size(), 2);
        QCOMPARE(prompts.shown.at(0).text, form->lang(113));
        QCOMPARE(prompts.shown.at(1).kind, PromptRecord::Notice);
        QCOMPARE(prompts.shown.at(1).text,
                 notice.isNull() ? form->lang(120) : notice.arg(folder->filePath(u"draft/"_s + failedFile)));
        QMap<QString, QByteArray> orderFiles = before;
        orderFiles.remove(u"draft.list"_s);
        // When nothing was deleted, the list, the in-memory lines and the index bytes are all as
        // before; the in-memory lines lack the third line because they hold what the list was read
        // from.
        if (listed) {
            QCOMPARE(listedNames(), (QStringList{u"Первый"_s, u"Второй"_s}));
            QCOMPARE(form->ListBoxloadZ.lines(), (QStringList{first, second}));
            QCOMPARE(folder->read(u"draft/draft.list"_s), index);
        } else {
            // Otherwise the second draft is gone from the list and the in-memory lines, no row
            // stays selected, and the index keeps the first line and the one saved meanwhile.
            QCOMPARE(listedNames(), QStringList{u"Первый"_s});
            QCOMPARE(form->ListBoxloadZ.lines(), QStringList{first});
            QVERIFY(form->ListView3->selectedItems().isEmpty());
            QCOMPARE(folder->read(u"draft/draft.list"_s), ansi(first + u"\r\n"_s + savedMeanwhile + u"\r\n"_s));
        }
        // The order files must match the snapshot, less the second draft's file when it was
        // removed.
        if (!fileLeft)
            orderFiles.remove(secondFile);
        QMap<QString, QByteArray> filesAfter = filesIn(u"draft"_s);
        filesAfter.remove(u"draft.list"_s);
        QCOMPARE(filesAfter, orderFiles);
    }

    void deletesTheSelectedOrder()
    {
        fillBasket(threeRows());
        // After each send the clock moves to savedAt plus one millisecond, so Первый gets 457 and
        // every later order 458.
        for (const QString& name : {u"Первый"_s, u"Второй"_s}) {
            form->Edit1->setText(name);
            form->sendapp();
            setFixedDateTimeForTesting(savedAt.addMSecs(1));
        }
        // Lists the sent orders, now Первый and Второй.
        form->SpeedButton9->click();
        // An order sent after the list was read keeps its index line.
        form->Edit1->setText(u"Третий"_s);
        // Третий is sent after the list was read, so deleting must keep its index line.
        form->sendapp();
        folder->remove(u"send/Второй03.10.2017458.txt"_s); // its file already gone

        ScriptedPrompts prompts;
        form->Button12Click(); // nothing selected: no question
        QVERIFY(prompts.shown.isEmpty());
        // Answering No leaves the list as it was.
        selectListed(1);
        prompts.answerNext(false);
        form->Button12->click();
        QCOMPARE(listedNames(), (QStringList{u"Первый"_s, u"Второй"_s}));
        // Yes deletes Второй even though its file is already gone.
        prompts.answerNext(true);
        form->Button12->click();
        QCOMPARE(listedNames(), QStringList{u"Первый"_s});
        // The question comes first, with its own caption, and the deleted notice is the last
        // prompt.
        QCOMPARE(prompts.shown.last().text, form->lang(120));
        QCOMPARE(prompts.shown.at(0).text, form->lang(113));
        QCOMPARE(prompts.shown.at(0).caption, form->lang(114));
        // Only Второй's line left the index, and Третий, which the window never listed, stays.
        const QByteArray index = folder->read(u"send/send.list"_s);
        QVERIFY(index.contains(ansi(u"Первый|"_s)));
        QVERIFY(!index.contains(ansi(u"Второй|"_s)));
        QVERIFY(index.contains(ansi(u"Третий|"_s)));

        // Deleting Первый removes its file and its line, leaving only Третий.
        selectListed(0);
        prompts.answerNext(true);
        form->Button12->click();
        QVERIFY(!folder->exists(u"send/Первый03.10.2017457.txt"_s));
        QCOMPARE(folder->read(u"send/send.list"_s), ansi(u"Третий|03.10.2017|Третий03.10.2017458.txt\r\n"_s));
    }

    void deletingAShortIndexLineLeavesOtherOrdersFiles()
    {
        folder->write(u"draft/Первый.txt"_s, ansi(u"Болт|5|руб.|1|5\r\n"_s));
        // The second index line holds only a name and a date.
        folder->write(u"draft/draft.list"_s, ansi(u"Первый|01.12.2026|Первый.txt\r\nПравленый|02.12.2026\r\n"_s));
        form->SpeedButton7->trigger();
        // The list shows the line before's file for the missing field; that file is not this order's.
        QCOMPARE(form->ListView3->topLevelItem(1)->text(2), u"Первый.txt"_s);
        selectListed(1);
        ScriptedPrompts prompts;
        prompts.answerNext(true);
        form->Button12->click();
        // Первый.txt survives, and only the short line leaves the index.
        QVERIFY(folder->exists(u"draft/Первый.txt"_s));
        QCOMPARE(folder->read(u"draft/draft.list"_s), ansi(u"Первый|01.12.2026|Первый.txt\r\n"_s));
    }

    // Lines written before names were checked may hold "|" in the name: deleting one removes that
    // order's own file and no other, and never the index.
    void deletingAnOldLineTouchesOnlyItsOwnFile_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("ownFile");
        // The name holds '|' and ends in another draft's file name, and only the file made of the
        // name, a stamp and .txt goes.
        QTest::newRow("name ending in another draft's file")
            << u"a|y|Другой01.12.2026001.txt|03.10.2017|a|y|Другой01.12.2026001.txt03.10.2017457.txt"_s
            << u"a|y|Другой01.12.2026001.txt03.10.2017457.txt"_s;
        // The name ends in the index's name, yet the index is only rewritten without the line, not
        // deleted.
        QTest::newRow("name ending in the index")
            << u"x|y|draft.list|03.10.2017|x|y|draft.list03.10.2017457.txt"_s << u"x|y|draft.list03.10.2017457.txt"_s;
        // Edited lines whose last field is not name, stamp and .txt have no file of their own:
        // only the line goes.
        QTest::newRow("edited to name a file outside the folder") << u"x|03.10.2017|x/../../par.ini"_s << QString();
        QTest::newRow("edited to name the other index") << u"x|03.10.2017|../send/send.list"_s << QString();
        QTest::newRow("edited to name another order") << u"x|03.10.2017|Другой01.12.2026001.txt"_s << QString();
    }
    void deletingAnOldLineTouchesOnlyItsOwnFile()
    {
        QFETCH(QString, line);
        QFETCH(QString, ownFile);
        const QString otherLine = u"Другой|01.12.2026|Другой01.12.2026001.txt"_s;
        folder->write(u"draft/Другой01.12.2026001.txt"_s, ansi(u"Болт|5|руб.|1|5\r\n"_s));
        // The order's own file is written only when the line has one.
        if (!ownFile.isEmpty())
            folder->write(u"draft/"_s + ownFile, ansi(u"Гайка|1|руб.|1|1\r\n"_s));
        folder->write(u"draft/draft.list"_s, ansi(otherLine + u"\r\n"_s + line + u"\r\n"_s));
        folder->write(u"send/send.list"_s, ansi(u"Ушедший|01.12.2026|Ушедший.txt\r\n"_s));
        // The settings file and the sent index are read first, so the test can show they stay byte
        // for byte.
        const QByteArray settings = folder->read(u"par.ini"_s);
        const QByteArray sentIndex = folder->read(u"send/send.list"_s);
        form->SpeedButton7->trigger();
        selectListed(1);
        ScriptedPrompts prompts;
        prompts.answerNext(true);
        form->Button12->click();
        // The index keeps only the other line, and the other draft, the settings and the sent
        // index are untouched.
        QCOMPARE(folder->read(u"draft/draft.list"_s), ansi(otherLine + u"\r\n"_s));
        QVERIFY(folder->exists(u"draft/Другой01.12.2026001.txt"_s));
        QCOMPARE(folder->read(u"par.ini"_s), settings);
        QCOMPARE(folder->read(u"send/send.list"_s), sentIndex);
        if (!ownFile.isEmpty())
            QVERIFY(!folder->exists(u"draft/"_s + ownFile));
    }

    void reopensAnOrder_data()
    {
        QTest::addColumn<bool>("basketHasRows");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("replaced");
        // An empty basket is replaced without a question.
        QTest::newRow("empty basket, no question") << false << false << true;
        QTest::newRow("question answered Yes") << true << true << true;
        QTest::newRow("question answered No") << true << false << false;
    }
    void reopensAnOrder()
    {
        QFETCH(bool, basketHasRows);
        QFETCH(bool, yes);
        QFETCH(bool, replaced);
        // The second line has only name and price, and the currency field is у.е. rather than the
        // window's.
        folder->write(u"draft/Старый.txt"_s, ansi(u"Фильтр|12,5|у.е.|3|37,5\r\nГайка|1\r\n"_s));
        folder->write(u"draft/draft.list"_s, ansi(u"Старый|01.12.2026|Старый.txt\r\n"_s));
        const QList<BasketRow> before{{u"Болт"_s, u"5"_s, rub(), u"1"_s, u"5"_s}};
        fillBasket(basketHasRows ? before : QList<BasketRow>{});
        // Marked saved so that replacing the basket can be seen to mark it unsaved.
        form->basketchanged = 0;
        form->SpeedButton7->trigger();
        selectListed(0);
        ScriptedPrompts prompts;
        // A question is asked only when the basket has rows, and its answer decides the replace.
        prompts.answerNext(yes);
        form->ListView3DblClick();
        QCOMPARE(prompts.shown.size(), basketHasRows ? 1 : 0);
        // Answering No keeps the basket, its saved mark and the list page.
        if (!replaced) {
            QCOMPARE(form->basketRows(), before);
            QCOMPARE(form->basketchanged, 0);
            QCOMPARE(form->currentPageName(), u"allapp"_s);
            return;
        }
        // A short line takes the missing fields from the line before it.
        const QList<BasketRow> reopened{{u"Фильтр"_s, u"12,5"_s, rub(), u"3"_s, u"37,5"_s},
                                        {u"Гайка"_s, u"1"_s, rub(), u"3"_s, u"37,5"_s}};
        // The currency becomes the window's, and Гайка takes the quantity 3 and the total 37,5
        // from Фильтр's line.
        QCOMPARE(form->basketRows(), reopened);
        // Reopening marks the basket unsaved and moves to the order page.
        QCOMPARE(form->basketchanged, 1);
        QCOMPARE(form->currentPageName(), u"order"_s);
        QCOMPARE(form->Label38, u"allapp"_s);
        // Reopening again gives the same basket, not twice the rows.
        form->SpeedButton7->trigger();
        selectListed(0);
        prompts.answerNext(true);
        form->ListView3DblClick();
        // The basket is replaced, not added to: still the same two rows.
        QCOMPARE(form->basketRows(), reopened);
    }

    // A saved order that cannot be opened is told, and the basket it would have replaced stays as it
    // was, still counted as saved: the file is read before the basket is emptied.
    void orderThatCannotBeOpenedLeavesTheBasket_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("notice");
        QTest::newRow("unreadable file")
            << u"unreadable"_s << 0
            << u"Заказ не открыт. Не удалось прочитать файл «%1»: нет прав на чтение этого файла."_s;
        QTest::newRow("deleted file") << u"deleted"_s << 0
                                      << u"Заказ не открыт. Не удалось прочитать файл «%1»: файл не найден."_s;
        // Row 1's line has no file field: though the list shows the first line's file for it,
        // opening refuses and says the line names no file.
        QTest::newRow("index line naming no file")
            << QString() << 1 << u"Заказ не открыт. В списке заказов не указан файл этого заказа."_s;
    }
    void orderThatCannotBeOpenedLeavesTheBasket()
    {
        QFETCH(QString, failure);
        QFETCH(int, row);
        QFETCH(QString, notice);
        const QString orderFile = u"Старый01.12.2026001.txt"_s;
        folder->write(u"draft/"_s + orderFile, ansi(u"Фильтр|12,5|у.е.|3|37,5\r\n"_s));
        // The second line was edited down to two fields: the list shows the first line's file for it.
        folder->write(u"draft/draft.list"_s,
                      ansi(u"Старый|01.12.2026|"_s + orderFile + u"\r\nПравленый|02.12.2026\r\n"_s));
        const QList<BasketRow> before{{u"Болт"_s, u"5"_s, rub(), u"1"_s, u"5"_s}};
        fillBasket(before);
        // A basket marked saved, which a failed opening must leave as it is.
        form->basketchanged = 0;
        std::optional<UnreadableFiles> unreadable;
        if (failure == u"unreadable") {
            unreadable.emplace(folder->path(), QStringList{folder->filePath(u"draft/"_s + orderFile)});
            QVERIFY(unreadable->unreadable());
        } else if (failure == u"deleted") {
            folder->remove(u"draft/"_s + orderFile);
        }
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->SpeedButton7->trigger();
        QCOMPARE(listedNames(), (QStringList{u"Старый"_s, u"Правленый"_s}));

        ScriptedPrompts prompts;
        prompts.answerNext(true); // replace the basket
        // A click selects the row, then a double-click opens it.
        const QPoint at = form->ListView3->visualItemRect(form->ListView3->topLevelItem(row)).center();
        QTest::mouseClick(form->ListView3->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(form->ListView3->viewport(), Qt::LeftButton, {}, at);
        // The replace question comes first, then the failure notice.
        QCOMPARE(prompts.shown.size(), 2);
        QCOMPARE(prompts.shown.at(0).text, form->lang(121));
        QCOMPARE(prompts.shown.at(1).kind, PromptRecord::Notice);
        // Failure notices name the order file's full path, while the line with no file has nothing
        // to name.
        QCOMPARE(prompts.shown.at(1).text,
                 failure.isEmpty() ? notice : notice.arg(folder->filePath(u"draft/"_s + orderFile)));
        // Basket, saved mark and page are all as before.
        QCOMPARE(form->basketRows(), before);
        QCOMPARE(form->basketchanged, 0);
        QCOMPARE(form->currentPageName(), u"allapp"_s);
    }

    void repricesFromThePriceListLastRead()
    {
        // The price list the window last read is set directly in its lines.
        form->ListBox1.lines() = {u"Прайс|"_s, u"Болт|2,5|B-1"_s, u"Гайка|1|G-1"_s};
        form->decsep = u","_s;
        fillBasket({{u"Гайка"_s, u"9"_s, rub(), u"2"_s, u"18"_s}, {u"Шайба"_s, u"1"_s, rub(), u"1"_s, u"1"_s},
                    {u"Болт"_s, u"1"_s, rub(), u"4"_s, u"4"_s}});
        form->basketchanged = 0;
        ScriptedPrompts prompts;
        // Rows come out in price-list order, Болт at 2,5 × 4 = 10 and Гайка at 1 × 2 = 2, and
        // Шайба, which the list lacks, is dropped.
        form->Button11Click();
        QCOMPARE(form->basketRows(), (QList<BasketRow>{{u"Болт"_s, u"2,5"_s, rub(), u"4"_s, u"10"_s},
                                                       {u"Гайка"_s, u"1"_s, rub(), u"2"_s, u"2"_s}}));
        // Repricing leaves the saved mark at 0.
        QCOMPARE(form->basketchanged, 0);
        // One notice, naming the dropped part in «» quotes.
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(prompts.shown.at(0).text.contains(u"«Шайба»"_s));
    }

    void findsABasketRowInTheCatalogue()
    {
        // The price-list file holds Болт М10, the basket row's exact name.
        folder->write(u"pricenew.txt"_s, ansi(u"Прайс|\r\nБолт М10|5|B-10\r\nГайка|1|G-1\r\n"_s));
        fillBasket({{u"Болт М10"_s, u"5"_s, rub(), u"1"_s, u"5"_s}});
        form->showPage(u"order"_s);
        form->Button13Click(); // nothing selected: nothing happens
        QCOMPARE(form->currentPageName(), u"order"_s);
        // With the row selected, the button moves to the main page.
        form->ListView2->setCurrentItem(form->ListView2->topLevelItem(0));
        form->Button13->click();
        QCOMPARE(form->currentPageName(), u"main"_s);
        QCOMPARE(form->Label38, u"main"_s);
        // namelist and ListBox9 both end up holding just the row's name.
        QCOMPARE(form->namelist, QStringList{u"Болт М10"_s});
        QCOMPARE(form->ListBox9.lines(), QStringList{u"Болт М10"_s});
    }
};

// QTEST_MAIN makes a QApplication, which these tests need to show widgets and use the clipboard
// and hints.
QTEST_MAIN(TestSavedOrders)
#include "tst_savedorders.moc"
