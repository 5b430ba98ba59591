// The texts of the main window, set once at start from the language table, in the table's order.
#include "app/tform1.h"

#include "app/parsettings.h"
#include "app/requisites.h"
#include "catalogue/pricelistmodel.h"
#include "platform/clickablelabel.h"
#include "platform/toggleswitch.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

void TForm1::applyCaptions()
{
    // The generic lambda serves any control with setText(QString). lang uses at(), so a language
    // table shorter than a requested line throws and ends the captions there.
    const auto text = [this](auto* control, int line) { control->setText(lang(line)); };

    // The price list's captions are set through its model, while the basket's are set on its
    // header item.
    priceListModel->setColumnCaption(PriceListModel::NameColumn, lang(0));
    priceListModel->setColumnCaption(PriceListModel::PriceColumn, lang(1));
    priceListModel->setColumnCaption(PriceListModel::UnitColumn, lang(2));
    QTreeWidgetItem* basketHeader = ListView2->headerItem();
    // Each basket cell is paired with its own language line; the lines are not in cell order
    // (total 109, price 127).
    for (const auto& [column, line] :
         {std::pair{NameCell, 0}, {TotalCell, 109}, {UnitCell, 2}, {QuantityCell, 21}, {PriceCell, 127}})
        basketHeader->setText(column, lang(line));

    text(SpeedButton2, 3);
    text(SpeedButton4, 4);
    text(SpeedButton5, 5);
    text(button3, 7);
    text(SpeedButton6, 10);
    text(Label1, 11);
    text(Edit1, 12);
    text(Button5, 13);
    ListView3->headerItem()->setText(0, lang(15));
    ListView3->headerItem()->setText(1, lang(16));
    text(SpeedButton7, 17);
    text(SpeedButton8, 18);
    text(SpeedButton9, 19);
    text(SpeedButton10, 20);
    text(SpeedButton11, 22);
    text(Label5, 27);
    text(SpeedButton12, 27);
    text(Label6, 28);
    text(Label7, 29);
    // Clearing before adding keeps the two items from piling up on a repeated call.
    ComboBox1->clear();
    ComboBox1->addItems({lang(30), lang(31)});
    text(Label8, 32);
    text(Label9, 33);
    text(Label10, 34);
    text(Label11, 35);
    ComboBox1->setCurrentIndex(ComboBox1->findText(Requisites::line(Memo3.text(), 1), Qt::MatchFixedString));

    text(Button1, 43);
    text(Button2, 44);
    text(SpeedButton15, 45);
    text(Label14, 45);
    text(Label15, 46);
    ToggleSwitch1->setStateTexts(lang(47), lang(48));
    text(Label16, 49);
    text(button4, 50);
    text(label17, 51);
    text(Label22, 51);
    text(label18, 52);
    text(label19, 53);
    text(Label32, 53);
    text(label20, 54);
    text(label21, 55);
    int line = 56;
    for (QLabel* contact : {Label23, Label24, Label25, Label26, Label27, static_cast<QLabel*>(Label28), Label29,
                            Label30, static_cast<QLabel*>(Label31)})
        text(contact, line++);
    text(Label33, 71);
    text(Label34, 72);
    text(Label35, 73);
    text(Button7, 74);
    ComboBox2->clear();
    for (int phrase = 79; phrase <= 83; ++phrase)
        ComboBox2->addItem(lang(phrase));
    text(button8, 84);
    text(Button9, 86);
    text(Button10, 88);
    text(Button11, 89);
    text(Label39, 90);
    text(Label56, 105);
    text(Label57, 106);
    text(Button12, 110);
    text(Button13, 112);
    text(Label58, 123);
    text(Button14, 124);
    text(Label59, 125);
    F1->setTitle(lang(129));
    S1->setTitle(lang(130));
    O1->setTitle(lang(131));
    H1->setTitle(lang(132));
    text(Label65, 134);
    text(Label62, 135);
    Label64->setToolTip(lang(136));
    Image10->setToolTip(lang(136));
    Label60->setText(lang(137) + par(ParSettings::ManagerName));
    text(Label66, 137);
    text(N6, 138);
    text(Label46, 139);
    text(c1, 140);
    text(E1, 144);
    text(SpeedButton13, 145);
    text(Button18, 146);
    text(Button19, 147);
    text(Label40, 148);
    text(Button16, 149);

    // Page titles and the show-all button repeat the captions of their menu items.
    Label41->setText(SpeedButton4->text());
    // These copies must come after the menu buttons get their captions above. Run earlier, they
    // would copy the builders' texts instead.
    Button20->setText(SpeedButton2->text());
    Label44->setText(SpeedButton5->text());
    Label45->setText(SpeedButton7->text());
    text(Button22, 151);
}
