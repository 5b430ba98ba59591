// Page "main": the catalogue. A title bar, the search strip, the photo column at the left and the
// price list filling the rest.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"
#include "app/frame/listviews.h"
#include "catalogue/pricelistmodel.h"
#include "platform/imageview.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TForm1Frame::buildCataloguePage(QWidget* page)
{
    auto* column = frame::columnLayout(page, 0, 0);

    ORDER_CONTROL(Label41, page);
    Label41->setText(u"Каталог"_s);
    Panel32 = frame::makeTitleBar(page, u"Panel32"_s, Label41,
                                  frame::iconOr(u":/images/catalogue.png"_s, QStyle::SP_FileDialogDetailedView, this));
    column->addWidget(Panel32);

    Panel14 = frame::makeToolBar(page, u"Panel14"_s, 48);
    // The search row is the tool bar's own layout; with the 320-pixel box and the stretch at the
    // end, the controls stay packed at the left.
    auto* searchRow = static_cast<QHBoxLayout*>(Panel14->layout());
    ORDER_CONTROL(Label65, Panel14);
    Label65->setFont(frame::fontWithSize(Label65->font(), -1, QFont::DemiBold));
    Label65->setText(u"Поиск"_s);
    searchRow->addWidget(Label65);
    ORDER_CONTROL(ComboBox5, Panel14);
    ComboBox5->setEditable(true);
    ComboBox5->setInsertPolicy(QComboBox::NoInsert); // the search adds to the history itself
    ComboBox5->setMaxVisibleItems(20);
    // The larger 12-point font makes the box taller than a plain button, which is why the buttons
    // next to it take its height as their minimum.
    ComboBox5->setFont(frame::fontWithSize(ComboBox5->font(), 12));
    ComboBox5->setFixedWidth(320);
    searchRow->addWidget(ComboBox5);
    ORDER_CONTROL(Button2, Panel14);
    Button2->setText(u"Найти"_s);
    // Button2 and Button20 match ComboBox5's height hint, so the whole row lines up.
    Button2->setMinimumHeight(ComboBox5->sizeHint().height());
    searchRow->addWidget(Button2);
    ORDER_CONTROL(Button20, Panel14);
    Button20->setText(u"Весь список"_s);
    Button20->setMinimumHeight(ComboBox5->sizeHint().height());
    Button20->hide(); // shown after a search
    searchRow->addWidget(Button20);
    searchRow->addStretch(1);
    ORDER_CONTROL(Button6, Panel14);
    Button6->hide(); // never shown: the add-to-basket dialog clicks it
    column->addWidget(Panel14);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    // The photo column scrolls on its own when the window is low, and the list keeps its height.
    auto* photoScroller = frame::makeScroller(buildPhotoColumn(), Qt::ScrollBarAlwaysOff);
    // buildPhotoColumn has already run on the line above, so Panel29 exists, and its fixed
    // 257-pixel width is the width the scroller gets.
    photoScroller->setFixedWidth(Panel29->width());
    body->addWidget(photoScroller);
    ORDER_CONTROL(ListView1, page);
    // The model must be on the view before setUpReportTable and keepColumnsHidden, since both work
    // on header sections that exist only once the model has columns.
    priceListModel = new PriceListModel(this);
    ListView1->setModel(priceListModel);
    // Six widths: 500, 100 and 100 for the shown columns, then 1, 1 and 0; rows are at least 23
    // pixels high.
    frame::setUpReportTable(ListView1, {500, 100, 100, 1, 1, 0}, 23);
    // From CodeColumn on, the columns stay at most 1 pixel wide, which covers every section the
    // model has at this point.
    frame::keepColumnsHidden(ListView1->horizontalHeader(), PriceListModel::CodeColumn);
    body->addWidget(ListView1, 1);
    column->addLayout(body, 1);
}

QWidget* TForm1Frame::buildPhotoColumn()
{
    // Built without a parent; the caller passes it to the scroller.
    Panel29 = frame::makePanel(nullptr, u"Panel29"_s, frame::colour::White, Qt::RightEdge);
    Panel29->setFixedWidth(257);
    auto* column = frame::columnLayout(Panel29, 0, 6);
    column->setContentsMargins(3, 3, 4, 10);

    // The notice panel lies over the photo view in the same cell and covers it when shown.
    auto* photo = new QGridLayout;
    ORDER_CONTROL(ImageEnView1, Panel29);
    ImageEnView1->setFixedSize(251, 191);
    // The photo view and the notice panel are both 251 by 191 and share cell 0,0, so the notice
    // covers exactly the photo.
    photo->addWidget(ImageEnView1, 0, 0);
    Panel31 = frame::makePanel(Panel29, u"Panel31"_s, frame::colour::White);
    Panel31->setFixedSize(251, 191);
    auto* notice = frame::columnLayout(Panel31, 8, 8);
    ORDER_CONTROL(Label40, Panel31);
    Label40->setWordWrap(true);
    Label40->setAlignment(Qt::AlignCenter);
    Label40->setFont(frame::fontWithSize(Label40->font(), 11));
    notice->addWidget(Label40, 1);
    ORDER_CONTROL(Button16, Panel31);
    Button16->setText(u"Открыть"_s);
    notice->addWidget(Button16, 0, Qt::AlignHCenter);
    // The notice starts hidden, so the photo view shows until the notice is needed.
    Panel31->hide();
    photo->addWidget(Panel31, 0, 0);
    column->addLayout(photo);

    ORDER_CONTROL(Label62, Panel29);
    // A fixed 114-pixel height keeps the column steady whatever the length of the part name, and
    // long names wrap inside it.
    Label62->setFixedSize(251, 114);
    Label62->setAlignment(Qt::AlignCenter);
    Label62->setWordWrap(true);
    Label62->setFont(frame::fontWithSize(Label62->font(), -1, QFont::Bold));
    Label62->setText(u"Запчасть"_s);
    column->addWidget(Label62);

    ORDER_CONTROL(Label63, Panel29);
    Label63->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label63->setFont(frame::fontWithSize(Label63->font(), Label63->font().pointSizeF() * 1.1, QFont::Bold));
    frame::setTextColour(Label63, frame::colour::Price);
    column->addWidget(Label63);

    ORDER_CONTROL(SpeedButton10, Panel29);
    SpeedButton10->setText(u"В корзину"_s);
    SpeedButton10->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Expanding across the column, the add-to-basket button spans its whole width.
    SpeedButton10->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    frame::makePrimary(SpeedButton10);
    column->addWidget(SpeedButton10);
    // The stretch at the foot keeps everything packed at the top when the column is taller than
    // its contents.
    column->addStretch(1);
    return Panel29;
}
