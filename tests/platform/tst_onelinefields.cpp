#include "app/tform1.h"
#include "orders/tform2.h"
#include "orders/tform6.h"
#include "platform/onelinefields.h"
#include "programfolder.h"
#include "userpress.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

// A one-line field behaves as any line edit around its guard: a key that would bring in what the
// field does not take changes nothing, and a paste or a drop, cut at its first line break and
// without the refused characters, is one step that Ctrl+Z takes back.
class TestOneLineFields : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QWidget> window;
    QLineEdit* named = nullptr; // refuses "/" and "|", as the order name does among others
    QLineEdit* plain = nullptr; // one line, nothing refused
    QComboBox* combo = nullptr; // its field gets the keys from the combo box
    QLineEdit* number = nullptr; // a validator of its own takes up to three digits
    QStringList told;

    QLineEdit* field(const QString& which) const
    {
        if (which == u"number"_s)
            return number;
        return which == u"named"_s ? named : which == u"plain"_s ? plain : combo->lineEdit();
    }
    // The widget the keys go to: a combo box keeps the focus for its field.
    QWidget* keys(const QString& which) const
    {
        if (which == u"combo"_s)
            return combo;
        return field(which);
    }
    static void undo(QWidget* target) { QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier); }

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        named = new QLineEdit;
        plain = new QLineEdit;
        combo = new QComboBox;
        combo->setEditable(true);
        number = new QLineEdit;
        number->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,3}"_s), number));
        for (QWidget* widget : {static_cast<QWidget*>(named), static_cast<QWidget*>(plain),
                                static_cast<QWidget*>(combo), static_cast<QWidget*>(number)})
            layout->addWidget(widget);
        keepToOneLine(plain);
        keepToOneLine(combo->lineEdit());
        told.clear();
        refuseCharacters(named, {[] { return [](char32_t c) { return c == U'/' || c == U'|'; }; },
                                 [this](const QString& leftOut) { told.append(leftOut); }});
        refuseCharacters(number, {{}, [this](const QString& leftOut) { told.append(leftOut); }});
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup() { window.reset(); }

    void aRefusedKeyChangesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("selected");
        QTest::newRow("the whole text selected") << u"Новый заказ"_s << true << u"Новый заказ"_s;
        QTest::newRow("the cursor at the end") << u"Тормоза"_s << false << QString();
    }
    void aRefusedKeyChangesNothing()
    {
        QFETCH(QString, typed);
        QFETCH(bool, selectAll);
        QFETCH(QString, selected);
        named->setFocus();
        typeText(named, typed);
        if (selectAll)
            QTest::keyClick(named, Qt::Key_A, Qt::ControlModifier);
        typeText(named, u"/"_s);
        QCOMPARE(named->text(), typed);
        QCOMPARE(named->selectedText(), selected);
        QCOMPARE(told, QStringList{u"/"_s});
        // The typing before it is still there to undo.
        undo(named);
        QCOMPARE(named->text(), QString());
    }

    // A key the field's own validator refuses changes nothing, and is told as the rule's keys are.
    void aKeyTheValidatorRefusesIsTold()
    {
        number->setFocus();
        typeText(number, u"1234"_s);
        QCOMPARE(number->text(), u"123"_s);
        QCOMPARE(told, QStringList{u"4"_s});
    }

    void aPasteIsOneStepToUndo_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("selectFrom"); // -1: no selection
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("selectedAfter");
        QTest::addColumn<QString>("leftOut");
        QTest::addColumn<QString>("typedAfter"); // typed after the paste: undone on its own
        QTest::addColumn<QString>("undone");     // the text after Ctrl+Z takes the paste back
        QTest::addColumn<QString>("selectedUndone");
        const QString tormoza = u"Тормоза"_s;
        QTest::newRow("Ctrl+V after typing") << u"named"_s << tormoza << -1 << 0 << u"Ctrl+V"_s << u"a/b\nc"_s
                                             << u"Тормозаab"_s << QString() << u"/"_s << u"!"_s << tormoza << QString();
        QTest::newRow("Ctrl+V over a selection")
            << u"named"_s << u"Новый заказ"_s << 6 << 5 << u"Ctrl+V"_s << u"a/b\nc"_s << u"Новый ab"_s << QString()
            << u"/"_s << u"!"_s << u"Новый заказ"_s << u"заказ"_s;
        QTest::newRow("Shift+Insert") << u"named"_s << tormoza << -1 << 0 << u"Shift+Insert"_s << u"x|y"_s
                                      << u"Тормозаxy"_s << QString() << u"|"_s << u"!"_s << tormoza << QString();
        QTest::newRow("the menu's Paste") << u"named"_s << tormoza << -1 << 0 << u"menu"_s << u"a/b\nc"_s
                                          << u"Тормозаab"_s << QString() << u"/"_s << u"!"_s << tormoza << QString();
        QTest::newRow("the middle button") << u"named"_s << tormoza << -1 << 0 << u"middle"_s << u"a/b\nc"_s
                                           << u"Тормозаab"_s << QString() << u"/"_s << u"!"_s << tormoza << QString();
        // A field's own validator has its say on a paste too: the paste keeps the longest start it takes.
        QTest::newRow("a number cut to its validator's limit")
            << u"number"_s << u"1"_s << -1 << 0 << u"Ctrl+V"_s << u"2345"_s << u"123"_s << QString() << u"45"_s
            << QString() << u"1"_s << QString();
        QTest::newRow("a number's menu Paste over a selection")
            << u"number"_s << u"19"_s << 1 << 1 << u"menu"_s << u"8x7"_s << u"18"_s << QString() << u"x7"_s << QString()
            << u"19"_s << u"9"_s;
        // The field's own drop, at the start of the text; what is typed after it joins its step.
        QTest::newRow("dropped") << u"named"_s << tormoza << -1 << 0 << u"drop"_s << u"a/b\nc"_s << u"abТормоза"_s
                                 << QString() << u"/"_s << QString() << tormoza << QString();
        QTest::newRow("nothing left to paste") << u"named"_s << tormoza << 0 << 7 << u"Ctrl+V"_s << u"/|/"_s << tormoza
                                               << tormoza << u"/|/"_s << QString() << QString() << QString();
        QTest::newRow("a field that refuses nothing")
            << u"plain"_s << tormoza << -1 << 0 << u"Ctrl+V"_s << u"a/b\r\nc"_s << u"Тормозаa/b"_s << QString()
            << QString() << u"!"_s << tormoza << QString();
        QTest::newRow("a combo box's field")
            << u"combo"_s << tormoza << -1 << 0 << u"Ctrl+V"_s << u"a/b\nc"_s << u"Тормозаa/b"_s << QString()
            << QString() << u"!"_s << tormoza << QString();
    }
    void aPasteIsOneStepToUndo()
    {
        QFETCH(QString, which);
        QFETCH(QString, typed);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, how);
        QFETCH(QString, clip);
        QFETCH(QString, pasted);
        QFETCH(QString, selectedAfter);
        QFETCH(QString, leftOut);
        QFETCH(QString, typedAfter);
        QFETCH(QString, undone);
        QFETCH(QString, selectedUndone);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (how == u"middle"_s && !clipboard->supportsSelection())
            QSKIP("no mouse selection to paste on this platform");
        QLineEdit* edit = field(which);
        keys(which)->setFocus();
        typeText(keys(which), typed);
        if (selectFrom >= 0)
            edit->setSelection(selectFrom, selectLength);

        if (how == u"drop"_s) {
            QVERIFY(dropText(edit, QPoint(2, edit->height() / 2), clip));
        } else if (how == u"middle"_s) {
            clipboard->setText(clip, QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(edit->width() - 2, edit->height() / 2));
        } else {
            clipboard->setText(clip);
            if (how == u"menu"_s)
                pasteFromContextMenu(edit);
            else if (how == u"Shift+Insert"_s)
                QTest::keyClick(keys(which), Qt::Key_Insert, Qt::ShiftModifier);
            else
                QTest::keyClick(keys(which), Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit->text(), pasted);
        QCOMPARE(edit->selectedText(), selectedAfter);
        QCOMPARE(told.join(QString()), leftOut);

        if (!typedAfter.isEmpty()) {
            typeText(keys(which), typedAfter);
            undo(keys(which));
            QCOMPARE(edit->text(), pasted);
        }
        if (!undone.isNull()) {
            undo(keys(which));
            QCOMPARE(edit->text(), undone);
            QCOMPARE(edit->selectedText(), selectedUndone);
        }
    }

    // What reaches a field by a way the guard does not watch (an edit made from code, an input method)
    // arrives cut at its first line break and without the refused characters; an edit that would bring
    // in nothing else changes nothing, as a refused key does.
    void whatComesUnwatchedIsCutAndCleaned_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("arrived");
        QTest::addColumn<QString>("leftOut");
        const QString tormoza = u"Тормоза"_s;
        QTest::newRow("inserted from code") << u"named"_s << u"insert"_s << u"a/b\nc"_s << u"Тормозаab"_s << u"/"_s;
        QTest::newRow("inserted from code, a field that refuses nothing")
            << u"plain"_s << u"insert"_s << u"5320-2905006\r\nsecond"_s << u"Тормоза5320-2905006"_s << QString();
        QTest::newRow("inserted from code, nothing but refused characters")
            << u"named"_s << u"insert"_s << u"/|\n/"_s << tormoza << u"/|"_s;
        QTest::newRow("an input method") << u"named"_s << u"input method"_s << u"a|b\nc"_s << u"Тормозаab"_s << u"|"_s;
        QTest::newRow("an input method, the search box")
            << u"combo"_s << u"input method"_s << u"5320-2905006\n"_s << u"Тормоза5320-2905006"_s << QString();
        QTest::newRow("an input method, a refused character alone")
            << u"named"_s << u"input method"_s << u"/"_s << tormoza << u"/"_s;
    }
    void whatComesUnwatchedIsCutAndCleaned()
    {
        QFETCH(QString, which);
        QFETCH(QString, how);
        QFETCH(QString, brought);
        QFETCH(QString, arrived);
        QFETCH(QString, leftOut);
        QLineEdit* edit = field(which);
        keys(which)->setFocus();
        typeText(keys(which), u"Тормоза"_s);
        if (how == u"insert"_s) {
            edit->insert(brought);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(brought);
            QApplication::sendEvent(keys(which), &commit);
        }
        QCOMPARE(edit->text(), arrived);
        QCOMPARE(edit->cursorPosition(), int(arrived.size()));
        QCOMPARE(told.join(QString()), leftOut);
    }

    // An insertion made from code or by an input method is cleaned where it began (the selection it
    // replaced or the cursor), and every earlier step of the field's history still undoes, one at a time.
    void anInsertionKeepsTheEarlierStepsToUndo_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("overAll"); // over the whole text selected, else at its end
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("arrived");
        QTest::addColumn<QString>("leftOut");
        QTest::addColumn<QStringList>("undone"); // the text after each Ctrl+Z
        const QString typed = u"Тормоза КамАЗ"_s;
        const QStringList steps{typed, u"КамАЗ"_s, QString()};
        for (const QString& how : {u"insert"_s, u"input method"_s}) {
            const QByteArray name = how.toUtf8();
            QTest::addRow("%s, a refused character and a line break", name.data())
                << u"named"_s << how << false << u"a/b\nc"_s << u"Тормоза КамАЗab"_s << u"/"_s << steps;
            QTest::addRow("%s, over a selection that begins with its first line", name.data())
                << u"plain"_s << how << true << u"Тормоза\nзадние"_s << u"Тормоза"_s << QString() << steps;
            QTest::addRow("%s, the search box", name.data())
                << u"combo"_s << how << false << u"-2905006\r\n"_s << u"Тормоза КамАЗ-2905006"_s << QString() << steps;
        }
    }
    void anInsertionKeepsTheEarlierStepsToUndo()
    {
        QFETCH(QString, which);
        QFETCH(QString, how);
        QFETCH(bool, overAll);
        QFETCH(QString, brought);
        QFETCH(QString, arrived);
        QFETCH(QString, leftOut);
        QFETCH(QStringList, undone);
        QLineEdit* edit = field(which);
        QWidget* target = keys(which);
        target->setFocus();
        // Two steps: a cursor move starts a new one.
        typeText(target, u"КамАЗ"_s);
        QTest::keyClick(target, Qt::Key_Home);
        typeText(target, u"Тормоза "_s);
        QTest::keyClick(target, Qt::Key_End);
        if (overAll)
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        if (how == u"insert"_s) {
            edit->insert(brought);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(brought);
            QApplication::sendEvent(target, &commit);
        }
        QCOMPARE(edit->text(), arrived);
        QCOMPARE(edit->selectedText(), QString());
        QCOMPARE(told.join(QString()), leftOut);
        for (const QString& text : undone) {
            undo(target);
            QCOMPARE(edit->text(), text);
        }
    }

    // The search box's menu, opened by the mouse or by the Menu key, pastes as Ctrl+V does: the text up to
    // the line break replaces the selection, and Ctrl+Z brings the old text back.
    void theSearchBoxMenuPastesAsCtrlV_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("selectFrom"); // -1: no selection
        QTest::addColumn<int>("selectLength");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("pasted");
        const QString cell = u"5320-2905006\n"_s; // a spreadsheet cell as it comes on the clipboard
        const QString twoLines = u"5320-2905006\r\nsecond"_s;
        for (const QString& how : {u"mouse"_s, u"Menu key"_s}) {
            const QByteArray name = how.toUtf8();
            QTest::addRow("%s, a cell into the empty box", name.data())
                << how << QString() << -1 << 0 << cell << u"5320-2905006"_s;
            QTest::addRow("%s, two lines after the text", name.data())
                << how << u"КамАЗ "_s << -1 << 0 << twoLines << u"КамАЗ 5320-2905006"_s;
            QTest::addRow("%s, a cell over a selection", name.data())
                << how << u"КамАЗ 4310"_s << 6 << 4 << cell << u"КамАЗ 5320-2905006"_s;
            QTest::addRow("%s, two lines over the whole text", name.data())
                << how << u"КамАЗ 4310"_s << 0 << 10 << twoLines << u"5320-2905006"_s;
        }
    }
    void theSearchBoxMenuPastesAsCtrlV()
    {
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(QString, clip);
        QFETCH(QString, pasted);
        ProgramFolder folder;
        TForm1 form(folder.path());
        form.show();
        form.activateWindow(); // as a window manager does; the test runs on a bare X server too
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.SpeedButton4Click(); // the catalogue, with the search box
        QComboBox* box = form.ComboBox5;
        QLineEdit* edit = box->lineEdit();
        box->setFocus();
        typeText(box, typed);
        if (selectFrom >= 0)
            edit->setSelection(selectFrom, selectLength);
        const QString selected = edit->selectedText();
        QGuiApplication::clipboard()->setText(clip);

        if (how == u"mouse"_s)
            pasteFromContextMenu(edit);
        else
            pasteFromMenuKey(box);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(edit->text(), pasted);
        QCOMPARE(edit->cursorPosition(), int(pasted.size()));

        QTRY_COMPARE(QApplication::focusWidget(), box);
        undo(box);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(edit->selectedText(), selected);
        // Ctrl+V on the same text and selection gives the same.
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), pasted);
    }

    // The quantity's spin box makes its menu from its field's: its Paste, as Ctrl+V, takes the number up to
    // the line break.
    void theQuantityTakesThePastedFirstLine_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the menu by the mouse") << u"mouse"_s;
        QTest::newRow("the menu by the Menu key") << u"Menu key"_s;
        QTest::newRow("Ctrl+V") << u"Ctrl+V"_s;
    }
    void theQuantityTakesThePastedFirstLine()
    {
        QFETCH(QString, how);
        ProgramFolder folder;
        TForm1 form(folder.path());
        form.show();
        QSpinBox* quantity = form.Form2->SpinEdit1;
        form.Form2->show();
        form.Form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.Form2));
        quantity->setValue(1);
        quantity->setFocus();
        quantity->selectAll();
        QGuiApplication::clipboard()->setText(u"25\n"_s);

        if (how == u"mouse"_s)
            pasteFromContextMenu(quantity->findChild<QLineEdit*>());
        else if (how == u"Menu key"_s)
            pasteFromMenuKey(quantity);
        else
            QTest::keyClick(quantity, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(quantity->text(), u"25"_s);
        QCOMPARE(quantity->value(), 25);
        QTRY_COMPARE(QApplication::focusWidget(), quantity);
        undo(quantity);
        QCOMPARE(quantity->text(), u"1"_s);
    }

    // Every one-line field of the window takes a paste with a line break as one step to undo.
    void everyFieldOfTheWindowUndoesACutPaste_data()
    {
        QTest::addColumn<QString>("which");
        for (const char* which : {"Edit2", "Edit5", "ComboBox5", "Form6.Edit1"})
            QTest::newRow(which) << QString::fromLatin1(which);
    }
    void everyFieldOfTheWindowUndoesACutPaste()
    {
        QFETCH(QString, which);
        ProgramFolder folder;
        TForm1 form(folder.path());
        QLineEdit* edit = which == u"Edit2"_s       ? form.Edit2
                          : which == u"Edit5"_s     ? form.Edit5
                          : which == u"ComboBox5"_s ? form.ComboBox5->lineEdit()
                                                    : form.Form6->Edit1;
        QWidget* keys = edit;
        if (which == u"ComboBox5"_s)
            keys = form.ComboBox5;
        form.show();
        edit->setText(QString());
        typeText(keys, u"12"_s); // the quantity field takes digits only
        QGuiApplication::clipboard()->setText(u"34\r\n56"_s);
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), u"1234"_s);
        undo(keys);
        QCOMPARE(edit->text(), u"12"_s);
    }
};

QTEST_MAIN(TestOneLineFields)
#include "tst_onelinefields.moc"
