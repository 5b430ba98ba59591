// The two pages that hold a web view: "1", the first-run welcome page with its green continue bar,
// and "help", the online help with back and forward buttons.
#include "app/tform1frame.h"

#include "platform/framewidgets.h"
#include "platform/webview.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TForm1Frame::buildWelcomePage(QWidget* page)
{
    auto* column = frame::columnLayout(page, 0, 0);
    ORDER_CONTROL(WebBrowser2, page);
    column->addWidget(WebBrowser2, 1);
    ORDER_CONTROL(Button9, page);
    Button9->setText(u"Далее"_s);
    frame::makePrimary(Button9);
    Panel25 = frame::makeWizardBar(page, u"Panel25"_s, Button9);
    column->addWidget(Panel25);
}

void TForm1Frame::buildHelpPage(QWidget* page)
{
    auto* column = frame::columnLayout(page, 0, 0);
    Panel30 = frame::makeToolBar(page, u"Panel30"_s, 32);
    auto* browsing = static_cast<QHBoxLayout*>(Panel30->layout());
    browsing->setContentsMargins(2, 0, 2, 0);
    browsing->setSpacing(0);
    const auto addBrowsingButton = [browsing](QToolButton* button, int width, const QIcon& glyph) {
        button->setAutoRaise(true);
        button->setFixedSize(width, 30);
        button->setIconSize(QSize(25, 25));
        button->setIcon(glyph); // the program gives them their glyphs again at start
        browsing->addWidget(button);
    };
    addBrowsingButton(ORDER_CONTROL(SpeedButton1, Panel30), 33,
                      frame::iconOr(u":/images/back.png"_s, QStyle::SP_ArrowBack, this));
    addBrowsingButton(ORDER_CONTROL(SpeedButton3, Panel30), 32,
                      frame::iconOr(u":/images/forward.png"_s, QStyle::SP_ArrowForward, this));
    browsing->addStretch(1);
    column->addWidget(Panel30);
    ORDER_CONTROL(WebBrowser1, page);
    column->addWidget(WebBrowser1, 1);
}
