// Page "allapp": the saved orders, drafts or sent ones, chosen by two toggles.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"
#include "app/frame/listviews.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TForm1Frame::buildSavedOrdersPage(QWidget* page)
{
    auto* column = frame::columnLayout(page, 0, 0);

    ORDER_CONTROL(Label45, page);
    Label45->setText(u"Заказы"_s);
    // Label45's text here does not last: applyCaptions copies SpeedButton7's caption into it.
    Panel34 = frame::makeTitleBar(page, u"Panel34"_s, Label45,
                                  frame::iconOr(u":/images/orders.png"_s, QStyle::SP_DirOpenIcon, this));
    column->addWidget(Panel34);

    Panel9 = frame::makeToolBar(page, u"Panel9"_s, 48);
    // As on the other pages, the cast assumes the tool bar's layout is a QHBoxLayout.
    auto* commands = static_cast<QHBoxLayout*>(Panel9->layout());
    // One group: exactly one of the two lists is chosen, the drafts at first.
    const auto addToggle = [commands](QToolButton* toggle, const QString& caption) {
        toggle->setText(caption);
        frame::makeToggle(toggle);
        // Auto-exclusivity works among checkable buttons with the same parent. Both toggles are
        // made with Panel9 as parent, so checking one unchecks the other.
        toggle->setAutoExclusive(true);
        toggle->setToolButtonStyle(Qt::ToolButtonTextOnly);
        toggle->setMinimumWidth(110);
        commands->addWidget(toggle);
    };
    commands->setSpacing(4);
    addToggle(ORDER_CONTROL(SpeedButton8, Panel9), u"Черновики"_s);
    addToggle(ORDER_CONTROL(SpeedButton9, Panel9), u"Отправленные"_s);
    SpeedButton8->setChecked(true);
    // The stretch moves the delete button to the right end, apart from the two toggles.
    commands->addStretch(1);
    ORDER_CONTROL(Button12, Panel9);
    Button12->setText(u"Удалить"_s);
    commands->addWidget(Button12);
    column->addWidget(Panel9);

    ORDER_CONTROL(ListView3, page);
    ListView3->setFrameShape(QFrame::NoFrame);
    // The tree is set up with three column widths, the last being 0. applyCaptions gives header
    // texts only to columns 0 and 1.
    frame::setUpReportTree(ListView3, {300, 100, 0});
    frame::keepColumnsHidden(ListView3->header(), 2);
    column->addWidget(ListView3, 1);
}
