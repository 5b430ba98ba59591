// Page "cont": the supplier's contacts, two of whose lines are links.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"
#include "platform/clickablelabel.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TForm1Frame::buildContactsPage(QWidget* page)
{
    frame::fillBackground(page, frame::colour::White);
    auto* pageLayout = frame::columnLayout(page, 0, 0);
    auto* column = frame::addContentColumn(pageLayout, 900);
    column->setSpacing(10);

    ORDER_CONTROL(Label22, page);
    frame::makeHeading(Label22);
    Label22->setText(u"Контакты"_s);
    column->addWidget(Label22);
    column->addSpacing(8);

    const auto addLine = [column](QLabel* line) {
        line->setWordWrap(true);
        line->setText(u"Контакт"_s);
        column->addWidget(line);
    };
    // A link is as wide as its text, so only the text itself takes the click.
    const auto addLink = [column](ClickableLabel* link) {
        link->setText(u"Ссылка"_s);
        frame::makeLink(link, frame::colour::LinkOrange, 12, false, true);
        column->addWidget(link, 0, Qt::AlignLeft);
    };
    addLine(ORDER_CONTROL(Label23, page));
    Label23->setFont(frame::fontWithSize(Label23->font(), -1, QFont::Bold)); // the supplier's name
    addLine(ORDER_CONTROL(Label24, page));
    addLine(ORDER_CONTROL(Label25, page));
    addLine(ORDER_CONTROL(Label26, page));
    addLine(ORDER_CONTROL(Label27, page));
    addLink(ORDER_CONTROL(Label28, page));
    addLine(ORDER_CONTROL(Label29, page));
    addLine(ORDER_CONTROL(Label30, page));
    addLink(ORDER_CONTROL(Label31, page));
    column->addStretch(1);
}
