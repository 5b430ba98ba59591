// Page "allpar": the options the user changes while the program runs.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"
#include "platform/toggleswitch.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TForm1Frame::buildOptionsPage(QWidget* page)
{
    frame::fillBackground(page, frame::colour::White);
    auto* pageLayout = frame::columnLayout(page, 0, 0);
    auto* column = frame::addContentColumn(pageLayout, 720);

    ORDER_CONTROL(Label14, page);
    frame::makeHeading(Label14);
    Label14->setText(u"Параметры"_s);
    column->addWidget(Label14);
    column->addSpacing(12);

    auto* options = new QGridLayout;
    options->setHorizontalSpacing(16);
    options->setVerticalSpacing(12);
    options->setColumnStretch(2, 1);
    // Each call adds a row below those already in the grid: the label goes in column 0 and the
    // control in column 1. Column 2 takes the stretch, so both stay at their natural width at the
    // left.
    const auto addOption = [options](QLabel* label, QWidget* control) {
        const int row = options->rowCount();
        label->setText(u"Параметр"_s);
        label->setBuddy(control);
        options->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        options->addWidget(control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
    };
    // Both font-size boxes get the same five sizes; index -1 leaves them with nothing selected.
    const auto makeFontSizes = [](QComboBox* sizes) {
        sizes->addItems({u"8"_s, u"10"_s, u"12"_s, u"15"_s, u"20"_s});
        sizes->setCurrentIndex(-1); // the stored size is chosen at start
        sizes->setMinimumWidth(90);
        return sizes;
    };
    addOption(ORDER_CONTROL(Label15, page), ORDER_CONTROL(ToggleSwitch1, page));
    ToggleSwitch1->setStateTexts(u"Вкл."_s, u"Выкл."_s);
    addOption(ORDER_CONTROL(Label16, page), makeFontSizes(ORDER_CONTROL(ComboBox3, page)));
    addOption(ORDER_CONTROL(Label39, page), makeFontSizes(ORDER_CONTROL(ComboBox4, page)));
    addOption(ORDER_CONTROL(Label66, page), ORDER_CONTROL(ComboBox6, page));
    // AdjustToContents widens the box to its longest item, never below 260 pixels.
    ComboBox6->setMinimumWidth(260);
    ComboBox6->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    column->addLayout(options);

    ORDER_CONTROL(Label46, page);
    Label46->setWordWrap(true);
    frame::makeMuted(Label46);
    // No text is set here; the label wraps and is muted.
    column->addWidget(Label46);
    column->addSpacing(12);

    ORDER_CONTROL(Button19, page);
    Button19->setText(u"Очистить"_s);
    // Left alignment lets the button keep its own width instead of filling the column.
    column->addWidget(Button19, 0, Qt::AlignLeft);
    column->addStretch(1);
}
