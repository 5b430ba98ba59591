// Page "par": the customer's requisites, also the second step of the first-run wizard (whose green
// bar with the finish button appears only then).
#include "app/tform1frame.h"

#include "platform/framewidgets.h"
#include "platform/clickablelabel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TForm1Frame::buildRequisitesPage(QWidget* page)
{
    frame::fillBackground(page, frame::colour::White);
    auto* pageLayout = frame::columnLayout(page, 0, 0);
    // The requisites form sits in a content column built with the value 640. The wizard bar is
    // added later to the page layout, outside that column.
    auto* column = frame::addContentColumn(pageLayout, 640);

    ORDER_CONTROL(Label5, page);
    frame::makeHeading(Label5);
    Label5->setWordWrap(true);
    Label5->setText(u"Реквизиты"_s);
    column->addWidget(Label5);
    ORDER_CONTROL(Label58, page);
    frame::makeLink(Label58, frame::colour::LinkBlue, 10, false, true);
    Label58->setText(u"Справка"_s);
    column->addWidget(Label58, 0, Qt::AlignLeft);
    column->addSpacing(12);

    // Each requisite is one form row, with its label right-aligned beside a field that grows with
    // the column.
    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(10);
    const auto addField = [fields](QLabel* label, QWidget* field) {
        label->setText(u"Поле"_s);
        label->setBuddy(field);
        field->setMinimumWidth(260);
        fields->addRow(label, field);
    };
    addField(ORDER_CONTROL(Label6, page), ORDER_CONTROL(Edit5, page));
    addField(ORDER_CONTROL(Label7, page), ORDER_CONTROL(ComboBox1, page));
    addField(ORDER_CONTROL(Label8, page), ORDER_CONTROL(Edit6, page));
    addField(ORDER_CONTROL(Label9, page), ORDER_CONTROL(Edit7, page));
    addField(ORDER_CONTROL(Label10, page), ORDER_CONTROL(Edit8, page));
    addField(ORDER_CONTROL(Label11, page), ORDER_CONTROL(Edit9, page));
    column->addLayout(fields);
    // The stretch keeps the form at the top of the page and leaves the spare height below it.
    column->addStretch(1);

    ORDER_CONTROL(Button10, page);
    Button10->setText(u"Готово"_s);
    frame::makePrimary(Button10);
    Button10->hide();
    // The finish button is handed to makeWizardBar while still hidden. The bar goes into the page
    // layout rather than the column, so it sits across the bottom of the page.
    Panel26 = frame::makeWizardBar(page, u"Panel26"_s, Button10);
    Panel26->hide(); // the wizard's finish bar, shown by its first step only
    pageLayout->addWidget(Panel26);
}
