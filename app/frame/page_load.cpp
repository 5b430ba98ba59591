// Page "load": the start picture, the status line and the credit line while the program starts.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"
#include "platform/activityindicator.h"
#include "platform/imageview.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TForm1Frame::buildLoadPage(QWidget* page)
{
    frame::fillBackground(page, frame::colour::White);
    auto* column = frame::columnLayout(page, 0, 0);

    // The page is cut in two equal halves: the picture above the middle, the status line and the
    // credit line below it, both above the activity indicator, which the resize handler puts 150
    // pixels under the middle (the credit line at the page's foot would lie under it in a low window).
    ORDER_CONTROL(Image2, page);
    Image2->setEnlargeSmall(false); // centred, shrunk when the window is small, never blown up
    Image2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    Image2->setContentsMargins(0, frame::PageMargin, 0, 0);
    Image2->loadFromFile(u":/images/start.png"_s);
    column->addWidget(Image2, 1);

    auto* lowerHalf = new QWidget(page);
    lowerHalf->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto* lower = frame::columnLayout(lowerHalf, 0, 0);
    lower->setContentsMargins(frame::PageMargin, 106, frame::PageMargin, 12);
    ORDER_CONTROL(Label57, lowerHalf);
    Label57->setAlignment(Qt::AlignCenter);
    Label57->setFont(frame::fontWithSize(Label57->font(), Label57->font().pointSizeF() * 1.2));
    Label57->setText(u"Загрузка"_s);
    lower->addWidget(Label57);
    lower->addSpacing(4);
    ORDER_CONTROL(Label49, lowerHalf);
    Label49->setAlignment(Qt::AlignCenter);
    Label49->setFont(frame::fontWithSize(Label49->font(), Label49->font().pointSizeF() * 0.85));
    frame::makeMuted(Label49);
    Label49->setText(u"© Korvel — электронный каталог запчастей для грузовиков"_s);
    lower->addWidget(Label49);
    lower->addStretch(1);
    // In a low window the picture gives way first: the two lines are never squeezed together.
    lowerHalf->setMinimumHeight(lower->totalMinimumSize().height());
    column->addWidget(lowerHalf, 1);

    // Placed by hand, not by the layout: the resize handler puts its left edge 30 pixels left of the
    // window's centre, so at 60 pixels wide its ring sits on the centre line.
    ORDER_CONTROL(ActivityIndicator1, page);
    ActivityIndicator1->resize(60, 32);
    ActivityIndicator1->raise();
}
