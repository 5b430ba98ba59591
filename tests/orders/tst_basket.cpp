#include "ansitext.h"
#include "app/tform1.h"
#include "catalogue/pricelistmodel.h"
#include "decimaltext.h"
#include "orders/tform2.h"
#include "orders/tform6.h"
#include "platform/clock.h"
#include "platform/displaytext.h"
#include "platform/prompts.h"
#include "platform/savedialog.h"
#include "platform/textlines.h"
#include "programfolder.h"
#include "samplepricelist.h"
#include "unreadablefiles.h"
#include "userpress.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>

#include <limits>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
struct Part {
    QString name;
    QString price;
};

// What the user does in the catalogue while the add-to-basket dialog is open.
enum class MeanwhileInTheCatalogue {
    Nothing,
    OtherPartClicked,
    HeadingClicked,
    SearchFindsNothing,
    SearchedPartClicked,
    DialogOpenedOnOtherPart
};
// How the basket row leaves while the change-quantity dialog is open on it.
enum class GoneMeanwhile { No, Removed, Cleared };
// How rows come into a basket in name order.
enum class Arrival { AddedThenSorted, AddedInNameOrder, Reopened, Repriced };
} // namespace

class TestBasket : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<TForm1> form;

    QString lang(int n) const { return form->lang(n); }
    // Puts the parts into the catalogue as the view shows them.
    void showCatalogue(const QList<Part>& parts)
    {
        PriceColumns& columns = form->priceListModel->columns;
        columns.clear();
        for (const Part& part : parts) {
            columns.namelist.append(part.name);
            columns.pricelist.append(part.price);
            columns.unitlist.append(part.price.isEmpty() ? QString() : lang(6));
            columns.codelist.append(QString());
        }
        form->priceListModel->setItemCount(int(parts.size()));
    }
    void selectCatalogueRow(int row) { form->ListView1->selectRow(row); }
    void addToBasket(int row, const QString& quantity)
    {
        selectCatalogueRow(row);
        form->ListView1DblClick();
        QVERIFY(form->Form2->isVisible());
        form->Form2->SpinEdit1->selectAll();
        QTest::keyClicks(form->Form2->SpinEdit1, quantity);
        form->Form2->Button1->click();
    }
    QStringList basketRow(int row) const
    {
        QStringList cells;
        for (int column = 0; column < 5; ++column)
            cells.append(form->ListView2->topLevelItem(row)->text(column));
        return cells;
    }
    // The window on show, as on a system with the given decimal separator.
    void showWithSeparator(const QString& separator)
    {
        form->decsep = separator;
        form->Form2->decsep2 = separator;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // The add-to-basket dialog opened as the user opens it: a double click on the catalogue row.
    void doubleClickCatalogueRow(int row)
    {
        const QPoint at =
            form->ListView1->visualRect(form->ListView1->model()->index(row, PriceListModel::NameColumn)).center();
        QTest::mouseClick(form->ListView1->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(form->ListView1->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(form->Form2->isVisible());
    }
    // A quantity over the whole text of a dialog's quantity field, as the user enters it: "typed" key by key,
    // "Ctrl+V" or "menu" (the field's own menu) pasted from the clipboard.
    void enterQuantity(QWidget* dialog, QWidget* field, const QString& how, const QString& input)
    {
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
            spin->selectAll();
        if (how == u"typed"_s) {
            QTest::keyClicks(field, input);
            return;
        }
        QGuiApplication::clipboard()->setText(input);
        if (how == u"menu"_s) {
            auto* edit = qobject_cast<QLineEdit*>(field);
            QVERIFY(edit);
            pasteFromContextMenu(edit);
        } else
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    // The sample price list shown whole, as the start-up loads it, on a window that writes numbers with
    // the system's decimal separator.
    void showTheWholeSampleList()
    {
        folder->write(u"pricenew.txt"_s, ansi(samplePriceList()));
        showWithSeparator(QLocale::system().decimalPoint());
        form->SpeedButton2->trigger();
    }
    int catalogueRowNamed(const QString& name) const
    {
        for (int row = 0; row < form->priceListModel->itemCount(); ++row) {
            if (form->priceListModel->itemText(row, PriceListModel::NameColumn) == name)
                return row;
        }
        return -1;
    }
    void clickCatalogueRow(int row)
    {
        QVERIFY(row >= 0);
        const QModelIndex cell = form->ListView1->model()->index(row, PriceListModel::NameColumn);
        QTest::mouseClick(form->ListView1->viewport(), Qt::LeftButton, {}, form->ListView1->visualRect(cell).center());
    }
    // A basket row as the program writes it: the price and total, written here with ",", take the system's
    // separator, and the currency word comes from the language file.
    QStringList shownBasketRow(const QString& name, const QString& price, const QString& quantity,
                               const QString& total) const
    {
        return {name, withSeparator(price, form->decsep), lang(6), quantity, withSeparator(total, form->decsep)};
    }
    // A search as the user makes it: the query typed into the search box, then the search button.
    void search(const QString& query)
    {
        form->showPage(u"main"_s);
        form->ComboBox5->setFocus();
        QTest::keyClick(form->ComboBox5, Qt::Key_A, Qt::ControlModifier);
        typeText(form->ComboBox5, query);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
    }
    QStringList basketNames() const
    {
        QStringList names;
        for (const BasketRow& row : form->basketRows())
            names.append(row.name);
        return names;
    }
    QList<QStringList> basketTable() const
    {
        QList<QStringList> rows;
        for (int row = 0; row < form->ListView2->topLevelItemCount(); ++row)
            rows.append(basketRow(row));
        return rows;
    }
    // The part added from the whole list as the user adds it: its row double-clicked, the quantity typed.
    void addPartFromTheList(const QString& name, const QString& quantity)
    {
        int row = 0;
        while (row < form->priceListModel->itemCount() &&
               form->priceListModel->itemText(row, PriceListModel::NameColumn) != name)
            ++row;
        QVERIFY2(row < form->priceListModel->itemCount(), qPrintable(name));
        doubleClickCatalogueRow(row);
        form->Form2->SpinEdit1->selectAll();
        QTest::keyClicks(form->Form2->SpinEdit1, quantity);
        QTest::mouseClick(form->Form2->Button1, Qt::LeftButton);
    }

    // The window on the program folder, with a catalogue shown.
    void start()
    {
        form = std::make_unique<TForm1>(folder->path());
        form->decsep = u","_s;
        form->Form2->decsep2 = u","_s;
        showCatalogue({{u"Прайс-лист"_s, QString()},
                       {u"Фильтры"_s, QString()},
                       {u"Фильтр масляный"_s, u"1234,5"_s},
                       {u"Фильтр топливный"_s, u"1 234,5"_s},
                       {u"Шайба"_s, u"0,1"_s},
                       {u"Двигатель в сборе"_s, u"0,015"_s},
                       {u"Гайка"_s, u"10,01"_s},
                       {u"Болт"_s, u"0.01"_s},
                       {u"Втулка"_s, u"2,5"_s},
                       {u"Кольцо"_s, u"2.5"_s},
                       {u"Редуктор"_s, u"договорная"_s}});
    }

private slots:
    void init()
    {
        folder = std::make_unique<ProgramFolder>();
        start();
    }
    void cleanup()
    {
        form.reset();
        folder.reset();
    }

    void addsARowWithItsTotal_data()
    {
        QTest::addColumn<int>("catalogueRow");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("price times quantity")
            << 2 << u"2"_s << QStringList{u"Фильтр масляный"_s, u"1234,5"_s, u"руб."_s, u"2"_s, u"2469"_s};
        QTest::newRow("price with a blank keeps it in its cell")
            << 3 << u"2"_s << QStringList{u"Фильтр топливный"_s, u"1 234,5"_s, u"руб."_s, u"2"_s, u"2469"_s};
        QTest::newRow("fraction") << 4 << u"3"_s << QStringList{u"Шайба"_s, u"0,1"_s, u"руб."_s, u"3"_s, u"0,3"_s};
        QTest::newRow("leading zeros") << 2 << u"007"_s
                                       << QStringList{u"Фильтр масляный"_s, u"1234,5"_s, u"руб."_s, u"7"_s, u"8641,5"_s};
        QTest::newRow("zero") << 4 << u"0"_s << QStringList{u"Шайба"_s, u"0,1"_s, u"руб."_s, u"0"_s, u"0"_s};
        QTest::newRow("negative") << 4 << u"-2"_s << QStringList{u"Шайба"_s, u"0,1"_s, u"руб."_s, u"-2"_s, u"-0,2"_s};
        // "." is read as the decimal separator for the total; the price cell keeps it.
        QTest::newRow("point in the price") << 9 << u"4"_s
                                            << QStringList{u"Кольцо"_s, u"2.5"_s, u"руб."_s, u"4"_s, u"10"_s};
    }
    void addsARowWithItsTotal()
    {
        QFETCH(int, catalogueRow);
        QFETCH(QString, typed);
        QFETCH(QStringList, row);
        addToBasket(catalogueRow, typed);
        QVERIFY(!form->Form2->isVisible());
        QCOMPARE(form->ListView2->topLevelItemCount(), 1);
        QCOMPARE(basketRow(0), row);
        QCOMPARE(form->basketchanged, 1);
        QVERIFY(form->Button11->isHidden());
    }

    // A price that is no number gives no total: never the total of the part added before it.
    void unreadablePriceGivesNoTotal()
    {
        addToBasket(2, u"2"_s);
        selectCatalogueRow(10);
        form->ListView1DblClick();
        QCOMPARE(form->Form2->Label5->text(), u"договорная "_s + lang(6));
        form->Form2->Button1->click();
        QCOMPARE(basketRow(1), (QStringList{u"Редуктор"_s, u"договорная"_s, u"руб."_s, u"1"_s, QString()}));
    }

    void dialogShowsThePartAndItsLiveTotal()
    {
        selectCatalogueRow(2);
        form->SpeedButton10->click();
        TForm2* dialog = form->Form2;
        QCOMPARE(dialog->windowTitle(), lang(65));
        QCOMPARE(dialog->Memo1->toPlainText(), u"Фильтр масляный"_s);
        QCOMPARE(dialog->Label9->text(), u"1234,5"_s);
        QCOMPARE(dialog->SpinEdit1->value(), 1);
        dialog->SpinEdit1->setValue(2);
        QCOMPARE(dialog->Label5->text(), u"2469 "_s + lang(6));
        QVERIFY(dialog->Label3->isHidden());
        // Two dialogs of the same part give two rows: nothing merges them.
        dialog->Button1->click();
        addToBasket(2, u"2"_s);
        QCOMPARE(basketRow(0), basketRow(1));
    }

    void specialPriceShowsTheNotice_data()
    {
        QTest::addColumn<int>("catalogueRow");
        QTest::addColumn<bool>("notice");
        QTest::newRow("0,015") << 5 << true;
        QTest::newRow("10,01") << 6 << false;
        QTest::newRow("0.01") << 7 << false;
    }
    void specialPriceShowsTheNotice()
    {
        QFETCH(int, catalogueRow);
        QFETCH(bool, notice);
        selectCatalogueRow(catalogueRow);
        form->ListView1DblClick();
        QCOMPARE(form->Form2->Label3->isHidden(), !notice);
    }

    // Search results keep the price list's "," whatever the system's separator: every total is read and
    // written all the same, in the system's own form.
    void pricesFromSearchResults_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::newRow("comma system") << u","_s;
        QTest::newRow("point system") << u"."_s;
    }
    void pricesFromSearchResults()
    {
        QFETCH(QString, separator);
        const QString part = u"Фильтр салона КАМАЗ-5490"_s;
        folder->write(u"pricenew.txt"_s, ansi(samplePriceList() + part + u"|751,94|5490-8104070\r\n"_s));
        showWithSeparator(separator);

        search(u"салона"_s);
        QCOMPARE(form->ListView1->model()->rowCount(), 1);
        doubleClickCatalogueRow(0);
        form->Form2->SpinEdit1->selectAll();
        QTest::keyClicks(form->Form2->SpinEdit1, u"2"_s);
        QCOMPARE(form->Form2->Label5->text(), withSeparator(u"1503,88 "_s, separator) + lang(6));
        QTest::mouseClick(form->Form2->Button1, Qt::LeftButton);
        QCOMPARE(basketRow(0),
                 (QStringList{part, u"751,94"_s, lang(6), u"2"_s, withSeparator(u"1503,88"_s, separator)}));
        QTRY_COMPARE(form->Label12->text(), lang(40) + withSeparator(u"1503,88 "_s, separator) + lang(6));
        QTRY_COMPARE(form->Label64->text(),
                     lang(133) + u"  2  ("_s + withSeparator(u"1503,88 "_s, separator) + lang(6) + u")"_s);

        form->showPage(u"order"_s);
        form->ListView2->setCurrentItem(form->ListView2->topLevelItem(0));
        QTest::keyClick(form->ListView2, Qt::Key_Return);
        QVERIFY(form->Form6->isVisible());
        form->Form6->Edit1->clear();
        QTest::keyClicks(form->Form6->Edit1, u"3"_s);
        QTest::keyClick(form->Form6->Edit1, Qt::Key_Return);
        QCOMPARE(basketRow(0).at(TotalCell), withSeparator(u"2255,82"_s, separator));

        // The supplier's next list has a new price; the search shows it, and repricing takes it as the
        // whole list shows it, in the system's form.
        folder->write(u"pricenew.txt"_s, ansi(samplePriceList() + part + u"|802,50|5490-8104070\r\n"_s));
        search(u"салона"_s);
        form->showPage(u"order"_s);
        form->Button11->show(); // as the saved-orders page leaves it
        QTest::mouseClick(form->Button11, Qt::LeftButton);
        QCOMPARE(basketRow(0), (QStringList{part, withSeparator(u"802,50"_s, separator), lang(6), u"3"_s,
                                            withSeparator(u"2407,5"_s, separator)}));
    }

    // Repricing takes every part from the whole price list, whatever the search left on show; a part
    // the list no longer has leaves the basket with a notice naming it.
    void repricesFromTheWholePriceList_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("gone");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("notice");
        const QString opening = u"Этих товаров больше нет в прайс-листе, они удалены из корзины: "_s;
        QTest::newRow("search hides basket parts, comma system") << u","_s << QStringList{} << false << 2 << QString();
        QTest::newRow("search hides basket parts, point system") << u"."_s << QStringList{} << false << 2 << QString();
        QTest::newRow("one part gone")
            << u"."_s << QStringList{u"Фильтр воздушный КАМАЗ"_s} << false << 2
            << u"Товара «Фильтр воздушный КАМАЗ» больше нет в прайс-листе, он удалён из корзины."_s;
        QTest::newRow("seven parts gone")
            << u","_s
            << QStringList{u"Фильтр масляный ЯМЗ-236"_s, u"Фильтр воздушный КАМАЗ"_s, u"Колодка тормозная МАЗ"_s,
                           u"Колодка тормозная КАМАЗ"_s, u"Камера тормозная тип 20"_s, u"Шланг тормозной"_s,
                           u"Кран тормозной"_s}
            << false << 1
            << opening + u"«Кран тормозной», «Шланг тормозной», «Камера тормозная тип 20», «Колодка тормозная "
                         u"КАМАЗ», «Колодка тормозная МАЗ» и ещё 2 товара (всего 7)."_s;
        // The last search could not read the file: no price list to reprice from, and the basket stays.
        QTest::newRow("price list unreadable at the search")
            << u","_s << QStringList{} << true << 0 << u"Цены в корзине не обновлены: прайс-лист не загружен."_s;
    }
    void repricesFromTheWholePriceList()
    {
        QFETCH(QString, separator);
        QFETCH(QStringList, gone);
        QFETCH(bool, unreadable);
        QFETCH(int, shown);
        QFETCH(QString, notice);
        struct Priced {
            QString name, newPrice, quantity, newTotal; // the new price and total written with ","
        };
        const QList<Priced> parts{
            {u"Фильтр масляный КАМАЗ Евро-2"_s, u"420,00"_s, u"2"_s, u"840"_s},
            {u"Фильтр масляный ЯМЗ-236"_s, u"346,76"_s, u"1"_s, u"346,76"_s},
            {u"Фильтр воздушный КАМАЗ"_s, u"1 800,50"_s, u"3"_s, u"5401,5"_s},
            {u"Колодка тормозная МАЗ"_s, u"1 250,00"_s, u"4"_s, u"5000"_s},
            {u"Колодка тормозная КАМАЗ"_s, u"980,00"_s, u"2"_s, u"1960"_s},
            {u"Камера тормозная тип 20"_s, u"2 150,00"_s, u"1"_s, u"2150"_s},
            {u"Шланг тормозной"_s, u"315,50"_s, u"6"_s, u"1893"_s},
            {u"Кран тормозной"_s, u"4 020,10"_s, u"1"_s, u"4020,1"_s},
        };
        folder->write(u"pricenew.txt"_s, ansi(samplePriceList() + u"Колодка тормозная КАМАЗ|975,00|5320-3501090\r\n"
                                                                  u"Камера тормозная тип 20|2 100,00|100-3519110\r\n"
                                                                  u"Шланг тормозной|300,00|5320-3506060\r\n"
                                                                  u"Кран тормозной|3 990,00|100-3514110\r\n"_s));
        showWithSeparator(separator);
        form->SpeedButton2->trigger(); // the whole list, as the start-up loads it
        // Into the basket from the end of the list to its start: the basket's order is not the list's.
        for (qsizetype i = parts.size() - 1; i >= 0; --i)
            addPartFromTheList(parts.at(i).name, parts.at(i).quantity);
        QCOMPARE(form->ListView2->topLevelItemCount(), parts.size());
        const QList<QStringList> before = basketTable();

        // The supplier's next list: new prices, and the parts that are gone left out.
        if (unreadable) {
            folder->remove(u"pricenew.txt"_s);
        } else {
            QString newer = u"Прайс-лист Korvel от 19.12.2026|\r\nФильтры|\r\n"_s;
            for (const Priced& part : parts) {
                if (part.name.startsWith(u"Колодка тормозная МАЗ"_s))
                    newer += u"Тормоза|\r\n"_s;
                if (!gone.contains(part.name))
                    newer += part.name + u'|' + part.newPrice + u"|000-0000000\r\n"_s;
            }
            folder->write(u"pricenew.txt"_s, ansi(newer));
        }
        search(u"масляный"_s);
        QCOMPARE(form->ListView1->model()->rowCount(), shown);

        // The reprice button is on show once the saved-orders page has listed orders.
        form->showPage(u"allapp"_s);
        QTest::mouseClick(form->SpeedButton8, Qt::LeftButton);
        form->showPage(u"order"_s);
        QVERIFY(form->Button11->isVisible());
        form->basketchanged = 0; // as after saving the basket as a draft
        ScriptedPrompts prompts;
        QTest::mouseClick(form->Button11, Qt::LeftButton);

        QList<QStringList> expected;
        for (const Priced& part : parts) {
            if (!gone.contains(part.name))
                expected.append({part.name, withSeparator(QString(part.newPrice).remove(u' '), separator), lang(6),
                                 part.quantity, withSeparator(part.newTotal, separator)});
        }
        QCOMPARE(basketTable(), unreadable ? before : expected);
        QCOMPARE(form->basketchanged, 0);
        QCOMPARE(prompts.notices(), notice.isEmpty() ? QStringList() : QStringList{notice});
    }

    // The supplier's price of 0,01 marks a price to be confirmed: the whole list shows it with the
    // system's separator, the search as the file has it.
    void priceToBeConfirmedShowsTheNotice_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("wholeList");
        QTest::newRow("comma system, whole list") << u","_s << true;
        QTest::newRow("comma system, search") << u","_s << false;
        QTest::newRow("point system, whole list") << u"."_s << true;
        QTest::newRow("point system, search") << u"."_s << false;
    }
    void priceToBeConfirmedShowsTheNotice()
    {
        QFETCH(QString, separator);
        QFETCH(bool, wholeList);
        folder->write(u"pricenew.txt"_s, ansi(u"Прайс|\r\nПрокладка ГБЦ|0,01|A-1\r\n"_s));
        showWithSeparator(separator);
        search(u"A-1"_s);
        if (wholeList) {
            QVERIFY(form->Button20->isVisible()); // shown after a search
            QTest::mouseClick(form->Button20, Qt::LeftButton);
        }
        const int row = wholeList ? 1 : 0;
        QCOMPARE(form->priceListModel->itemText(row, PriceListModel::NameColumn), u"Прокладка ГБЦ"_s);
        doubleClickCatalogueRow(row);
        QVERIFY(form->Form2->Label3->isVisible());
        QCOMPARE(form->Form2->Label3->text(), lang(68));
    }

private:
    // A draft of the given order lines reopened into the basket as the user reopens it: listed on the
    // saved-orders page, which puts the reprice button on show, and its row double-clicked.
    void reopenDraft(const QString& orderLines)
    {
        folder->write(u"draft/Тормоза19.12.2026123.txt"_s, ansi(orderLines));
        folder->write(u"draft/draft.list"_s, ansi(u"Тормоза|19.12.2026|Тормоза19.12.2026123.txt\r\n"_s));
        form->showPage(u"allapp"_s);
        QTest::mouseClick(form->SpeedButton8, Qt::LeftButton);
        QCOMPARE(form->ListView3->topLevelItemCount(), 1);
        const QPoint at = form->ListView3->visualItemRect(form->ListView3->topLevelItem(0)).center();
        QTest::mouseClick(form->ListView3->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(form->ListView3->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(form->currentPageName(), u"order"_s);
        QVERIFY(form->Button11->isVisible());
    }

private slots:
    // Repricing that cannot reprice leaves the basket as it was and says why: no price list has been
    // read, or a basket part's price in the list is not a number (the part and its price as listed).
    void repricingThatCannotRepriceSaysWhy_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("priceList"); // the list read before; empty: none read yet
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QList<QStringList>>("repriced"); // with "," for the separator; empty: as before
        QTest::addColumn<QString>("notice");

        const QString onRequest = samplePriceList() + u"Редуктор заднего моста|по запросу|5320-2402010\r\n"_s;
        const QString brakeAndFilter = u"Колодка тормозная МАЗ|1100|руб.|1|1100\r\n"
                                       u"Фильтр масляный ЯМЗ-236|300|руб.|2|600\r\n"_s;
        const QString notRepriced = u"Цены в корзине не обновлены: "_s;
        QTest::newRow("no price list read yet")
            << u","_s << QString() << brakeAndFilter << QList<QStringList>{}
            << notRepriced + u"прайс-лист не загружен."_s;
        QTest::newRow("price on request")
            << u","_s << onRequest << brakeAndFilter + u"Редуктор заднего моста|25 000|руб.|1|25000\r\n"_s
            << QList<QStringList>{}
            << notRepriced + u"у товара «Редуктор заднего моста» в прайс-листе цена «по запросу», а не число."_s;
        QTest::newRow("price on request, point system")
            << u"."_s << onRequest << u"Редуктор заднего моста|25000|руб.|2|50000\r\n"_s << QList<QStringList>{}
            << notRepriced + u"у товара «Редуктор заднего моста» в прайс-листе цена «по запросу», а не число."_s;
        QTest::newRow("part named like a heading")
            << u","_s << samplePriceList() << brakeAndFilter + u"Тормоза|10|руб.|1|10\r\n"_s << QList<QStringList>{}
            << notRepriced + u"у товара «Тормоза» в прайс-листе нет цены."_s;
        // An order file edited outside the program.
        QTest::newRow("quantity not a number")
            << u","_s << samplePriceList() << u"Фильтр масляный ЯМЗ-236|300|руб.|два|600\r\n"_s
            << QList<QStringList>{}
            << notRepriced + u"у товара «Фильтр масляный ЯМЗ-236» в корзине количество «два», а не число."_s;
        const QList<QStringList> repriced{{u"Фильтр масляный ЯМЗ-236"_s, u"346,76"_s, u"2"_s, u"693,52"_s},
                                          {u"Колодка тормозная МАЗ"_s, u"1210,00"_s, u"1"_s, u"1210"_s}};
        QTest::newRow("repriced, comma system")
            << u","_s << samplePriceList() << brakeAndFilter << repriced << QString();
        QTest::newRow("repriced, point system")
            << u"."_s << samplePriceList() << brakeAndFilter << repriced << QString();
    }
    void repricingThatCannotRepriceSaysWhy()
    {
        QFETCH(QString, separator);
        QFETCH(QString, priceList);
        QFETCH(QString, draft);
        QFETCH(QList<QStringList>, repriced);
        QFETCH(QString, notice);
        showCatalogue({});
        if (priceList.isEmpty())
            folder->remove(u"pricenew.txt"_s); // the start-up has not fetched one yet
        else
            folder->write(u"pricenew.txt"_s, ansi(priceList));
        showWithSeparator(separator);
        if (!priceList.isEmpty())
            form->SpeedButton2->trigger(); // the whole list, as the start-up loads it
        reopenDraft(draft);
        const QList<QStringList> before = basketTable();
        ScriptedPrompts prompts;

        QTest::mouseClick(form->Button11, Qt::LeftButton);

        QList<QStringList> expected;
        for (const QStringList& row : repriced)
            expected.append({row.at(0), withSeparator(row.at(1), separator), lang(6), row.at(2),
                             withSeparator(row.at(3), separator)});
        QCOMPARE(basketTable(), repriced.isEmpty() ? before : expected);
        QCOMPARE(prompts.notices(), notice.isEmpty() ? QStringList() : QStringList{notice});
    }

    void onlyTheLeftButtonsDoubleClickOpensTheDialog()
    {
        form->show();
        selectCatalogueRow(2);
        const QPoint row =
            form->ListView1->visualRect(form->ListView1->model()->index(2, PriceListModel::NameColumn)).center();
        QTest::mouseDClick(form->ListView1->viewport(), Qt::RightButton, {}, row);
        QVERIFY(!form->Form2->isVisible());
        QTest::mouseDClick(form->ListView1->viewport(), Qt::LeftButton, {}, row);
        QVERIFY(form->Form2->isVisible());
    }

    void headingsAndNoSelectionOpenNothing()
    {
        form->SpeedButton10->click();
        QVERIFY(!form->Form2->isVisible());
        selectCatalogueRow(1);
        form->ListView1DblClick();
        QVERIFY(!form->Form2->isVisible());
    }

    // OK adds the part the dialog was last filled for, with the name and price it shows, whatever the
    // catalogue shows or selects by then: the main window stays usable while the dialog is open.
    void okAddsThePartTheDialogShows_data()
    {
        QTest::addColumn<MeanwhileInTheCatalogue>("meanwhile");
        QTest::addColumn<QStringList>("row"); // price and total written with ","
        const QStringList oilFilter{u"Фильтр масляный КАМАЗ Евро-2"_s, u"403,15"_s, u"2"_s, u"806,3"_s};
        QTest::newRow("nothing else chosen") << MeanwhileInTheCatalogue::Nothing << oilFilter;
        QTest::newRow("another part clicked") << MeanwhileInTheCatalogue::OtherPartClicked << oilFilter;
        QTest::newRow("a heading clicked") << MeanwhileInTheCatalogue::HeadingClicked << oilFilter;
        QTest::newRow("a search that finds nothing") << MeanwhileInTheCatalogue::SearchFindsNothing << oilFilter;
        QTest::newRow("a search, its part clicked") << MeanwhileInTheCatalogue::SearchedPartClicked << oilFilter;
        QTest::newRow("the dialog opened on another part")
            << MeanwhileInTheCatalogue::DialogOpenedOnOtherPart
            << QStringList{u"Колодка тормозная МАЗ"_s, u"1210,00"_s, u"1"_s, u"1210"_s};
    }
    void okAddsThePartTheDialogShows()
    {
        QFETCH(MeanwhileInTheCatalogue, meanwhile);
        QFETCH(QStringList, row);
        showTheWholeSampleList();
        form->basketchanged = 0;
        form->Button11->show(); // as the saved-orders page leaves it
        doubleClickCatalogueRow(catalogueRowNamed(u"Фильтр масляный КАМАЗ Евро-2"_s));
        form->Form2->SpinEdit1->selectAll();
        QTest::keyClicks(form->Form2->SpinEdit1, u"2"_s);

        const int brakePad = catalogueRowNamed(u"Колодка тормозная МАЗ"_s);
        switch (meanwhile) {
        case MeanwhileInTheCatalogue::Nothing:
            break;
        case MeanwhileInTheCatalogue::OtherPartClicked:
            clickCatalogueRow(brakePad);
            break;
        case MeanwhileInTheCatalogue::HeadingClicked:
            clickCatalogueRow(catalogueRowNamed(u"Тормоза"_s));
            break;
        case MeanwhileInTheCatalogue::SearchFindsNothing:
            search(u"нет такой детали"_s);
            QCOMPARE(form->ListView1->model()->rowCount(), 0);
            break;
        case MeanwhileInTheCatalogue::SearchedPartClicked:
            search(u"колодка"_s);
            QCOMPARE(form->ListView1->model()->rowCount(), 1);
            clickCatalogueRow(0);
            break;
        case MeanwhileInTheCatalogue::DialogOpenedOnOtherPart:
            doubleClickCatalogueRow(brakePad);
            break;
        }
        QVERIFY(form->Form2->isVisible());
        QCOMPARE(form->Form2->Memo1->toPlainText(), row.at(0));
        QCOMPARE(form->Form2->Label9->text(), withSeparator(row.at(1), form->decsep));
        ScriptedPrompts prompts;
        QTest::mouseClick(form->Form2->Button1, Qt::LeftButton);

        QVERIFY(!form->Form2->isVisible());
        QCOMPARE(basketTable(), QList<QStringList>{shownBasketRow(row.at(0), row.at(1), row.at(2), row.at(3))});
        QVERIFY(prompts.shown.isEmpty());
        QCOMPARE(form->basketchanged, 1);
        QVERIFY(form->Button11->isHidden());
    }

    void enterAndEscapeInTheDialog()
    {
        selectCatalogueRow(4);
        form->ListView1DblClick();
        QTest::keyClick(form->Form2->SpinEdit1, Qt::Key_Return);
        QCOMPARE(form->ListView2->topLevelItemCount(), 1);
        form->ListView1DblClick();
        QTest::keyClick(form->Form2->Memo1, Qt::Key_Escape);
        QVERIFY(!form->Form2->isVisible());
        form->ListView1DblClick();
        form->Form2->Button2->setFocus();
        QTest::keyClick(form->Form2->Button2, Qt::Key_Return);
        QVERIFY(!form->Form2->isVisible());
        QCOMPARE(form->ListView2->topLevelItemCount(), 1);
    }

    void removesAndClearsRows()
    {
        addToBasket(2, u"1"_s);
        addToBasket(4, u"1"_s);
        form->basketchanged = 0;
        form->Button3Click(); // nothing selected: nothing removed, still a change
        QCOMPARE(form->ListView2->topLevelItemCount(), 2);
        QCOMPARE(form->basketchanged, 1);
        form->ListView2->setCurrentItem(form->ListView2->topLevelItem(0));
        QTest::keyClick(form->ListView2, Qt::Key_Delete);
        QCOMPARE(basketNames(), QStringList{u"Шайба"_s});

        ScriptedPrompts prompts;
        prompts.answerNext(false);
        form->basketchanged = 0;
        form->button4->trigger();
        QCOMPARE(form->ListView2->topLevelItemCount(), 1);
        QCOMPARE(form->basketchanged, 0);
        prompts.answerNext(true);
        form->button4->trigger();
        QCOMPARE(form->ListView2->topLevelItemCount(), 0);
        QCOMPARE(form->basketchanged, 1);
        QCOMPARE(prompts.shown.at(0).text, lang(115));
        QCOMPARE(prompts.shown.at(0).caption, lang(116));
    }

    void nameOrderHoldsForLaterRows()
    {
        addToBasket(4, u"1"_s); // Шайба
        addToBasket(2, u"1"_s); // Фильтр масляный
        addToBasket(8, u"1"_s); // Втулка
        form->Button18->click();
        QCOMPARE(basketNames(), (QStringList{u"Втулка"_s, u"Фильтр масляный"_s, u"Шайба"_s}));
        addToBasket(7, u"1"_s); // Болт sorts first
        addToBasket(3, u"1"_s); // Фильтр топливный after Фильтр масляный
        QCOMPARE(basketNames(), (QStringList{u"Болт"_s, u"Втулка"_s, u"Фильтр масляный"_s, u"Фильтр топливный"_s,
                                             u"Шайба"_s}));
    }

    // However rows come in, a basket in name order holds them as the system's collation orders their
    // names, and rows of equal name in the order they came. Russian collation puts Cyrillic before Latin,
    // a small letter before the capital of the same word and Е before Ё; the C locale compares the codes.
    void nameOrderHoldsForEveryArrival_data()
    {
        QTest::addColumn<Arrival>("arrival");
        QTest::newRow("added, then sorted") << Arrival::AddedThenSorted;
        QTest::newRow("added after the sort") << Arrival::AddedInNameOrder;
        QTest::newRow("draft reopened after the sort") << Arrival::Reopened;
        QTest::newRow("repriced after the sort") << Arrival::Repriced;
    }
    void nameOrderHoldsForEveryArrival()
    {
        QFETCH(Arrival, arrival);
        // Name and quantity; the quantity tells rows of equal name apart.
        const QList<QStringList> arriving{
            {u"Фильтр масляный"_s, u"1"_s}, {u"болт М10"_s, u"2"_s},        {u"Bolt M10"_s, u"3"_s},
            {u"Болт М10"_s, u"4"_s},        {u"Фильтр масляный"_s, u"5"_s}, {u"Ёмкость"_s, u"6"_s},
            {u"фильтр масляный"_s, u"7"_s}, {u"Болт М10"_s, u"8"_s},        {u"Емкость"_s, u"9"_s},
        };
        QList<int> order; // 1-based, as the quantities
        if (QLocale().language() == QLocale::Russian)
            order = {2, 4, 8, 9, 6, 7, 1, 5, 3};
        else if (QLocale().language() == QLocale::C)
            order = {3, 6, 4, 8, 9, 1, 5, 2, 7};
        else
            QSKIP("The expected orders are those of the Russian and the C locale.");

        QString priceList = u"Прайс-лист|\r\n"_s;
        QString draft;
        QStringList listed;
        for (const QStringList& row : arriving) {
            draft += row.at(0) + u"|100|"_s + lang(6) + u'|' + row.at(1) + u"|100\r\n"_s;
            if (!listed.contains(row.at(0)))
                priceList += row.at(0) + u"|100|A-1\r\n"_s;
            listed.append(row.at(0));
        }
        folder->write(u"pricenew.txt"_s, ansi(priceList));
        showWithSeparator(QLocale::system().decimalPoint());
        form->SpeedButton2->trigger();
        const auto addAll = [&] {
            form->showPage(u"main"_s);
            for (const QStringList& row : arriving)
                addPartFromTheList(row.at(0), row.at(1));
        };
        const auto sort = [&] {
            form->showPage(u"order"_s);
            QTest::mouseClick(form->Button18, Qt::LeftButton);
        };
        switch (arrival) {
        case Arrival::AddedThenSorted:
            addAll();
            sort();
            break;
        case Arrival::AddedInNameOrder:
            sort();
            addAll();
            break;
        case Arrival::Reopened:
            sort();
            reopenDraft(draft);
            break;
        case Arrival::Repriced:
            addAll();
            sort();
            form->Button11->show(); // as the saved-orders page leaves it
            QTest::mouseClick(form->Button11, Qt::LeftButton);
            break;
        }

        QList<QStringList> expected;
        for (const int quantity : order)
            expected.append(arriving.at(quantity - 1));
        QList<QStringList> basket;
        for (const BasketRow& row : form->basketRows())
            basket.append({row.name, row.quantity});
        QCOMPARE(basket, expected);
    }

    void changesAQuantity_data()
    {
        QTest::addColumn<int>("catalogueRow");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("basketchanged"); // a new quantity is a change of the basket
        QTest::newRow("leading zeros kept in the cell") << 8 << u"007"_s << u"007"_s << u"17,5"_s << 1;
        QTest::newRow("zero") << 8 << u"0"_s << u"0"_s << u"0"_s << 1;
        // The price is read as the add-to-basket dialog reads it: blanks dropped, "." the separator.
        QTest::newRow("price with a blank") << 3 << u"4"_s << u"4"_s << u"4938"_s << 1;
        QTest::newRow("price with a point") << 9 << u"4"_s << u"4"_s << u"10"_s << 1;
        QTest::newRow("the same quantity again") << 8 << u"1"_s << u"1"_s << u"2,5"_s << 0;
    }
    void changesAQuantity()
    {
        QFETCH(int, catalogueRow);
        QFETCH(QString, typed);
        QFETCH(QString, quantity);
        QFETCH(QString, total);
        QFETCH(int, basketchanged);
        addToBasket(catalogueRow, u"1"_s);
        form->basketchanged = 0;
        form->ListView2->setCurrentItem(form->ListView2->topLevelItem(0));
        QTest::keyClick(form->ListView2, Qt::Key_Return);
        TForm6* dialog = form->Form6;
        QVERIFY(dialog->isVisible());
        QVERIFY(!form->mainWindowEnabled());
        QCOMPARE(dialog->Edit1->text(), u"1"_s);
        dialog->Edit1->clear();
        QTest::keyClicks(dialog->Edit1, typed + u"x"_s); // only digits can be typed
        QTest::keyClick(dialog->Edit1, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        QVERIFY(form->mainWindowEnabled());
        QCOMPARE(basketRow(0).at(QuantityCell), quantity);
        QCOMPARE(basketRow(0).at(TotalCell), total);
        QCOMPARE(form->basketchanged, basketchanged);
    }

    void quantityDialogAlwaysGivesTheMainWindowBack()
    {
        addToBasket(8, u"1"_s);
        form->ListView2->setCurrentItem(form->ListView2->topLevelItem(0));
        form->c1->trigger();
        form->Form6->Edit1->clear();
        form->Form6->Button1->click(); // empty: ignored
        QVERIFY(form->Form6->isVisible());
        QVERIFY(!form->mainWindowEnabled());
        QTest::keyClick(form->Form6->Edit1, Qt::Key_Escape);
        QVERIFY(form->mainWindowEnabled());
        QCOMPARE(basketRow(0).at(QuantityCell), u"1"_s);

        form->c1->trigger();
        form->Form6->close(); // the window's own close command
        QVERIFY(!form->Form6->isVisible());
        QVERIFY(form->mainWindowEnabled());

        form->ListView2->clearSelection();
        form->c1->trigger();
        QVERIFY(!form->Form6->isVisible());
        QVERIFY(form->mainWindowEnabled());
    }

    // The change-quantity dialog writes the row it was opened for, wherever that row stands by then. The
    // main window stays disabled until the dialog closes, also when the add-to-basket dialog, left open,
    // adds a part meanwhile (in name order, ahead of the row). No control of the disabled window removes
    // a row; the rows gone meanwhile stand for the handlers that replace or remove rows, run from code.
    void quantityGoesToTheRowItWasOpenedFor_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::addColumn<bool>("partAddedMeanwhile");
        QTest::addColumn<GoneMeanwhile>("gone");
        QTest::addColumn<QList<QStringList>>("basket"); // prices and totals written with ","
        QTest::addColumn<QString>("notice");
        const QStringList filterChanged{u"Фильтр масляный ЯМЗ-236"_s, u"346,76"_s, u"9"_s, u"3120,84"_s};
        const QStringList brakePad{u"Колодка тормозная МАЗ"_s, u"1210,00"_s, u"1"_s, u"1210"_s};
        const QString rowGone = u"Количество не изменено. Этой строки уже нет в корзине."_s;
        QTest::newRow("nothing meanwhile")
            << false << false << GoneMeanwhile::No << QList<QStringList>{filterChanged} << QString();
        QTest::newRow("part added ahead of the row, pop-up item")
            << false << true << GoneMeanwhile::No << QList<QStringList>{brakePad, filterChanged} << QString();
        QTest::newRow("part added ahead of the row, double click")
            << true << true << GoneMeanwhile::No << QList<QStringList>{brakePad, filterChanged} << QString();
        QTest::newRow("row removed meanwhile")
            << false << true << GoneMeanwhile::Removed << QList<QStringList>{brakePad} << rowGone;
        QTest::newRow("basket cleared meanwhile")
            << true << false << GoneMeanwhile::Cleared << QList<QStringList>{} << rowGone;
    }
    void quantityGoesToTheRowItWasOpenedFor()
    {
        QFETCH(bool, byDoubleClick);
        QFETCH(bool, partAddedMeanwhile);
        QFETCH(GoneMeanwhile, gone);
        QFETCH(QList<QStringList>, basket);
        QFETCH(QString, notice);
        showTheWholeSampleList();
        addPartFromTheList(u"Фильтр масляный ЯМЗ-236"_s, u"1"_s);
        form->showPage(u"order"_s);
        QTest::mouseClick(form->Button18, Qt::LeftButton); // name order
        if (partAddedMeanwhile) {
            form->showPage(u"main"_s);
            doubleClickCatalogueRow(catalogueRowNamed(u"Колодка тормозная МАЗ"_s)); // left open
            form->showPage(u"order"_s);
        }

        const QPoint filter = form->ListView2->visualItemRect(form->ListView2->topLevelItem(0)).center();
        if (byDoubleClick) {
            QTest::mouseClick(form->ListView2->viewport(), Qt::LeftButton, {}, filter);
            QTest::mouseDClick(form->ListView2->viewport(), Qt::LeftButton, {}, filter);
        } else {
            choosePopupItem(form->ListView2, filter, form->c1);
        }
        TForm6* dialog = form->Form6;
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Label2->text(), u"Фильтр масляный ЯМЗ-236"_s);
        QVERIFY(!form->mainWindowEnabled());
        if (partAddedMeanwhile) {
            QTest::mouseClick(form->Form2->Button1, Qt::LeftButton);
            QVERIFY(!form->Form2->isVisible());
            QCOMPARE(form->ListView2->topLevelItemCount(), 2);
            QVERIFY(!form->mainWindowEnabled());
        }
        ScriptedPrompts prompts;
        if (gone == GoneMeanwhile::Removed) {
            form->button3->trigger(); // the row the dialog was opened on is the one selected
        } else if (gone == GoneMeanwhile::Cleared) {
            prompts.answerNext(true);
            form->button4->trigger();
        }
        QVERIFY(dialog->isVisible());

        QTest::keyClick(dialog->Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog->Edit1, u"9"_s);
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(form->mainWindowEnabled());
        QList<QStringList> expected;
        for (const QStringList& row : basket)
            expected.append(shownBasketRow(row.at(0), row.at(1), row.at(2), row.at(3)));
        QCOMPARE(basketTable(), expected);
        QStringList notices;
        for (const PromptRecord& shown : prompts.shown) {
            if (shown.kind == PromptRecord::Notice)
                notices.append(shown.text);
        }
        QCOMPARE(notices, notice.isEmpty() ? QStringList{} : QStringList{notice});
    }

    // A quantity changed after the draft was saved is a change the close asks about, whichever way the
    // dialog is opened and its OK pressed; the draft keeps what was saved until the user saves again.
    void aChangedQuantityIsAskedAboutAtTheClose_data()
    {
        QTest::addColumn<bool>("byDoubleClick"); // else Enter on the row
        QTest::addColumn<bool>("okByEnter");     // else a click on OK
        QTest::newRow("double click, OK clicked") << true << false;
        QTest::newRow("Enter on the row, Enter in the field") << false << true;
    }
    void aChangedQuantityIsAskedAboutAtTheClose()
    {
        QFETCH(bool, byDoubleClick);
        QFETCH(bool, okByEnter);
        form->setMenuGroupsVisible(true);
        showWithSeparator(u","_s);
        addToBasket(8, u"2"_s); // Втулка at 2,5
        form->SpeedButton5->trigger();
        form->Edit1->clear();
        typeText(form->Edit1, u"Втулки"_s);
        ScriptedPrompts prompts;
        QTest::mouseClick(form->Button5, Qt::LeftButton);
        QCOMPARE(prompts.notices(), QStringList{lang(111)});
        const QStringList drafts = QDir(folder->filePath(u"draft"_s)).entryList({u"*.txt"_s});
        QCOMPARE(drafts.size(), 1);
        const QString draft = u"draft/"_s + drafts.at(0);
        const QByteArray saved = folder->read(draft);
        QCOMPARE(saved, ansi(u"Втулка|2,5|руб.|2|5\r\n"_s));

        const QPoint row = form->ListView2->visualItemRect(form->ListView2->topLevelItem(0)).center();
        QTest::mouseClick(form->ListView2->viewport(), Qt::LeftButton, {}, row);
        if (byDoubleClick)
            QTest::mouseDClick(form->ListView2->viewport(), Qt::LeftButton, {}, row);
        else
            QTest::keyClick(form->ListView2, Qt::Key_Return);
        TForm6* dialog = form->Form6;
        QVERIFY(dialog->isVisible());
        QTest::keyClick(dialog->Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog->Edit1, u"7"_s);
        if (okByEnter)
            QTest::keyClick(dialog->Edit1, Qt::Key_Return);
        else
            QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(basketRow(0), shownBasketRow(u"Втулка"_s, u"2,5"_s, u"7"_s, u"17,5"_s));

        prompts.answerNext(false);
        chooseMenuItem(form.get(), form->E1);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(prompts.shown.size(), 2);
        QCOMPARE(prompts.shown.at(1).kind, PromptRecord::Question);
        QCOMPARE(prompts.shown.at(1).text, lang(119));
        QVERIFY(form->isVisible());
        QVERIFY(!form->applicationTerminated());
        QCOMPARE(folder->read(draft), saved);

        // Saved, the new quantity is kept and the close asks no more.
        QTest::mouseClick(form->Button5, Qt::LeftButton);
        QCOMPARE(prompts.notices(), (QStringList{lang(111), lang(111)}));
        chooseMenuItem(form.get(), form->E1);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(prompts.shown.size(), 3);
        QVERIFY(form->applicationTerminated());
        QStringList newDrafts = QDir(folder->filePath(u"draft"_s)).entryList({u"*.txt"_s});
        newDrafts.removeOne(drafts.at(0));
        QCOMPARE(newDrafts.size(), 1);
        QCOMPARE(folder->read(u"draft/"_s + newDrafts.at(0)), ansi(u"Втулка|2,5|руб.|7|17,5\r\n"_s));
    }

    // The quantity field takes no larger a number than the add-to-basket dialog's quantity, so the row's
    // line total, the total quantity and the total sum count the quantity the row shows: a key past it is
    // refused and a paste is cut, with the hint.
    void quantityFieldTakesNoLargerNumberThanTheTotalsCount_data()
    {
        QTest::addColumn<QString>("how"); // "typed", "Ctrl+V" or "menu"
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("total"); // the row's line total at 2,5
        const QString thirtyOnes(30, u'1');
        QTest::newRow("thirty digits typed") << u"typed"_s << thirtyOnes << u"1111111111"_s << u"2777777777,5"_s;
        QTest::newRow("typed past the largest")
            << u"typed"_s << u"21474836479"_s << u"2147483647"_s << u"5368709117,5"_s;
        QTest::newRow("thirty digits by Ctrl+V") << u"Ctrl+V"_s << thirtyOnes << u"1111111111"_s << u"2777777777,5"_s;
        QTest::newRow("pasted from the field's menu")
            << u"menu"_s << QString(20, u'9') << u"999999999"_s << u"2499999997,5"_s;
    }
    void quantityFieldTakesNoLargerNumberThanTheTotalsCount()
    {
        QToolTip::hideText(); // a hint of an earlier test
        QTRY_VERIFY(!QToolTip::isVisible());
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        QFETCH(QString, total);
        showWithSeparator(u","_s);
        addToBasket(8, u"2"_s); // Втулка at 2,5
        form->SpeedButton5->trigger();
        const QPoint row = form->ListView2->visualItemRect(form->ListView2->topLevelItem(0)).center();
        QTest::mouseClick(form->ListView2->viewport(), Qt::LeftButton, {}, row);
        QTest::keyClick(form->ListView2, Qt::Key_Return);
        TForm6* dialog = form->Form6;
        QVERIFY(dialog->isVisible());
        enterQuantity(dialog, dialog->Edit1, how, input);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(dialog->Edit1->text(), kept);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), u"Количество — целое число от 0 до 2147483647."_s);

        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        QCOMPARE(basketRow(0), shownBasketRow(u"Втулка"_s, u"2,5"_s, kept, total));
        form->Timer1Timer();
        form->Timer2Timer();
        form->Timer3Timer();
        QCOMPARE(form->Label13->text(), lang(41) + kept);
        QCOMPARE(form->Label12->text(), lang(40) + total + u' ' + lang(6));
        QCOMPARE(form->Label64->text(), lang(133) + u"  "_s + kept + u"  ("_s + total + u' ' + lang(6) + u')');
    }

    // The add dialog's quantity box takes whole numbers in 32 bits: a key past them is refused and a paste
    // is cut to the number that fits, and either is told with the range, as the change-quantity field does.
    void addDialogTellsTheQuantityItCannotTake_data()
    {
        QTest::addColumn<QString>("how"); // "typed" or "Ctrl+V"
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        const QString thirtyOnes(30, u'1');
        QTest::newRow("thirty digits typed") << u"typed"_s << thirtyOnes << u"1111111111"_s;
        QTest::newRow("thirty digits by Ctrl+V") << u"Ctrl+V"_s << thirtyOnes << u"1111111111"_s;
        QTest::newRow("a letter typed") << u"typed"_s << u"12x"_s << u"12"_s;
    }
    void addDialogTellsTheQuantityItCannotTake()
    {
        QToolTip::hideText(); // a hint of an earlier test
        QTRY_VERIFY(!QToolTip::isVisible());
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        showWithSeparator(u","_s);
        doubleClickCatalogueRow(8); // Втулка at 2,5
        TForm2* dialog = form->Form2;
        enterQuantity(dialog, dialog->SpinEdit1, how, input);
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(dialog->SpinEdit1->text(), kept);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), u"Количество — целое число от -2147483648 до 2147483647."_s);
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
        QCOMPARE(form->ListView2->topLevelItem(0)->text(3), kept);
    }

    // Two rows each at the largest quantity: the total quantity counts both whole, as the sum does, on the
    // basket page and in the header.
    void totalsAgreePastTheLargestRow()
    {
        showWithSeparator(u","_s);
        const QString largest = QString::number(std::numeric_limits<int>::max());
        addToBasket(8, largest); // Втулка at 2,5
        addToBasket(8, largest);
        form->Timer1Timer();
        form->Timer2Timer();
        form->Timer3Timer();
        QCOMPARE(form->Label13->text(), lang(41) + u"4294967294"_s);
        QCOMPARE(form->Label12->text(), lang(40) + u"10737418235 "_s + lang(6));
        QCOMPARE(form->Label64->text(), lang(133) + u"  4294967294  (10737418235 "_s + lang(6) + u')');
    }

    void totalsFollowTheBasket()
    {
        form->Timer1Timer();
        form->Timer2Timer();
        form->Timer3Timer();
        form->Timer4Timer();
        QCOMPARE(form->Label13->text(), lang(41));
        QCOMPARE(form->Label12->text(), lang(40));
        QCOMPARE(form->Label64->text(), lang(133) + u"  0"_s);
        QVERIFY(!form->SpeedButton5->isEnabled());
        form->Label64Click(); // a disabled basket item ignores the header's click
        QCOMPARE(form->currentPageName(), u"load"_s);

        addToBasket(2, u"2"_s);
        addToBasket(4, u"5"_s);
        selectCatalogueRow(3);
        form->Timer1Timer();
        form->Timer2Timer();
        form->Timer3Timer();
        form->Timer4Timer();
        QCOMPARE(form->Label13->text(), lang(41) + u"7"_s);
        QCOMPARE(form->Label12->text(), lang(40) + u"2469,5 "_s + lang(6));
        QCOMPARE(form->Label64->text(), lang(133) + u"  7  (2469,5 "_s + lang(6) + u")"_s);
        QVERIFY(form->SpeedButton10->isEnabled());
        QVERIFY(form->SpeedButton5->isEnabled());
        form->Image10Click();
        QCOMPARE(form->currentPageName(), u"order"_s);
    }

    // The order text keeps every character of a part's name: a no-break space stays one, and a line
    // or paragraph separator is not turned into a line break.
    void orderTextKeepsEveryCharacterOfTheName()
    {
        const QString name = u"Фильтр\u00A0масляный\u2028КАМАЗ\u2029Евро-2"_s;
        showCatalogue({{name, u"10"_s}});
        addToBasket(0, u"1"_s);
        form->Timer2Timer();
        form->SpeedButton11->click();
        const QStringList lines = form->composedOrderLines();
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.at(12),
                 lang(24) + name + u"   "_s + lang(25) + u"10   "_s + lang(26) + u"1   "_s + lang(109) + u": 10"_s);
        ScriptedSaveDialog dialog;
        dialog.nextNames = {folder->filePath(u"order.txt"_s)};
        form->SpeedButton13->click();
        // Windows-1251 has the no-break space; the separators it lacks become "?".
        QVERIFY(folder->read(u"order.txt"_s)
                    .contains(ansi(lang(24) + u"Фильтр\u00A0масляный?КАМАЗ?Евро-2   "_s)));
    }

    // A name of megabytes: the list, the photo column's label and both dialogs show a prefix, while
    // the basket row and the order text keep every character.
    void longNameIsShownCutAndKeptWhole()
    {
        const QString name = u"Фильтр "_s + QString(4'000'000, u'Ж') + u" конец"_s;
        showCatalogue({{name, u"10"_s}});
        const auto shownPrefix = [&name](const QString& shown) {
            return shown.size() <= DisplayTextLimit && shown.endsWith(u'…') && name.startsWith(shown.chopped(1));
        };
        QVERIFY(shownPrefix(
            form->priceListModel->data(form->priceListModel->index(0, PriceListModel::NameColumn)).toString()));
        QCOMPARE(form->priceListModel->itemText(0, PriceListModel::NameColumn), name);

        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QRect firstRow = form->ListView1->visualRect(form->priceListModel->index(0, PriceListModel::NameColumn));
        QTest::mouseClick(form->ListView1->viewport(), Qt::LeftButton, {}, firstRow.center());
        QTRY_VERIFY(shownPrefix(form->Label62->text()));

        addToBasket(0, u"2"_s);
        QVERIFY(shownPrefix(form->Form2->Memo1->toPlainText()));
        QCOMPARE(basketNames(), QStringList{name});
        form->ListView2->topLevelItem(0)->setSelected(true);
        form->c1Click();
        QVERIFY(shownPrefix(form->Form6->Label2->text()));
        form->Form6->close();

        form->Timer1Timer();
        form->SpeedButton11Click();
        QVERIFY(form->composedOrderLines().join(u'\n').contains(name));
    }

    void composesAndSavesTheOrderText()
    {
        ScriptedPrompts prompts;
        form->SpeedButton11Click();
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).text, lang(117));
        QCOMPARE(form->currentPageName(), u"load"_s);

        // A requisite the field would not take, read from a requisites file in Unicode.
        folder->write(u"user.ini"_s, "\xEF\xBB\xBF" + u"ООО «Ромашка» ✓"_s.toUtf8());
        start();
        setFixedDateTimeForTesting(QDateTime(QDate(2017, 10, 3), QTime(9, 30)));
        addToBasket(2, u"2"_s);
        form->Timer1Timer();
        form->Timer2Timer();
        form->SV->show();
        form->SpeedButton11Click();
        setFixedDateTimeForTesting(QDateTime());
        QCOMPARE(form->currentPageName(), u"ok"_s);
        QVERIFY(form->SV->isHidden());
        const QStringList lines = form->composedOrderLines();
        QCOMPARE(lines.size(), 17);
        QCOMPARE(lines.at(0), QString(26, u'-') + u"03.10.2017"_s + QString(26, u'-'));
        QCOMPARE(lines.at(3), lang(28) + u" ООО «Ромашка» ✓"_s);
        QCOMPARE(lines.at(12), lang(24) + u"Фильтр масляный   "_s + lang(25) + u"1234,5   "_s + lang(26) + u"2   "_s +
                                   lang(109) + u": 2469"_s);
        QCOMPARE(lines.at(15), form->Label13->text());

        ScriptedSaveDialog dialog;
        const QString path = folder->filePath(u"order.txt"_s);
        dialog.nextNames = {path, QString()};
        form->SpeedButton13Click();
        form->SpeedButton13Click(); // cancelled: nothing written
        QString expected = lines.join(u"\r\n"_s) + u"\r\n"_s;
        expected.replace(u'✓', u'?'); // not in the code page
        QCOMPARE(folder->read(u"order.txt"_s), ansi(expected));
        QVERIFY(folder->read(u"order.txt"_s).endsWith("\r\n\r\n"));
        QCOMPARE(dialog.lastFilter, u"Текстовой файл в формате TXT (*.txt)"_s);
    }

    // The order text saved where the user chose: a place that cannot take it is told, naming the
    // file, and nothing is left there; a save that works says nothing.
    void savingTheOrderTextTellsWhenItFails_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("cause");
        QTest::newRow("saved") << u"texts"_s << QString();
        QTest::newRow("read-only folder") << u"read-only"_s << u"нет прав на запись в эту папку или в этот файл"_s;
        QTest::newRow("folder that vanished") << u"gone"_s << u"папка не найдена"_s;
    }
    void savingTheOrderTextTellsWhenItFails()
    {
        QFETCH(QString, place);
        QFETCH(QString, cause);
        const QString path = folder->filePath(place + u"/order.txt"_s);
        QVERIFY(QDir(folder->path()).mkpath(u"texts"_s));
        QVERIFY(QDir(folder->path()).mkpath(u"read-only"_s));
        addToBasket(2, u"2"_s);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->showPage(u"order"_s);
        QTest::mouseClick(form->SpeedButton11, Qt::LeftButton);
        QCOMPARE(form->currentPageName(), u"ok"_s);
        std::optional<UnwritableFolders> readOnly;
        if (place == u"read-only") {
            readOnly.emplace(folder->path(), QStringList{folder->filePath(u"read-only"_s)});
            QVERIFY(readOnly->unwritable());
        }

        ScriptedSaveDialog dialog;
        dialog.nextNames = {path};
        ScriptedPrompts prompts;
        QTest::mouseClick(form->SpeedButton13, Qt::LeftButton);
        QVERIFY(dialog.nextNames.isEmpty()); // the dialog was asked
        if (cause.isEmpty()) {
            QVERIFY(prompts.shown.isEmpty());
            QCOMPARE(folder->read(place + u"/order.txt"_s), ansi(joinWithLineBreaks(form->composedOrderLines())));
            return;
        }
        QCOMPARE(prompts.shown.size(), 1);
        QCOMPARE(prompts.shown.at(0).kind, PromptRecord::Notice);
        QCOMPARE(prompts.shown.at(0).text,
                 u"Текст заказа не сохранён. Не удалось записать файл «%1»: %2."_s.arg(path, cause));
        QVERIFY(QDir(folder->filePath(place)).isEmpty());
        QCOMPARE(form->currentPageName(), u"ok"_s);
    }
};

QTEST_MAIN(TestBasket)
#include "tst_basket.moc"
