// Help and links: the online help page with its back and forward buttons, the local help viewer,
// the about box, and the links that hand a web address to the desktop's browser.
#include "app/tform1.h"

#include "app/tform3.h"
#include "app/tform4.h"
#include "catcher/handlerguard.h"
#include "orderconfig.h"
#include "platform/programfiles.h"
#include "platform/shellopen.h"
#include "platform/webview.h"
#include "updates/downloadsteps.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

void TForm1::connectHelp()
{
    connectHandler(label18, &QAction::triggered, this, &TForm1::Label18Click);
    connectHandler(label21, &QAction::triggered, this, &TForm1::Label21Click);
    connectHandler(N6, &QAction::triggered, this, &TForm1::N6Click);
    connectHandler(N9, &QAction::triggered, this, &TForm1::N9Click);
    connectHandler(Label28, &ClickableLabel::clicked, this, &TForm1::Label28Click);
    connectHandler(Label31, &ClickableLabel::clicked, this, &TForm1::Label31Click);
    connectHandler(Label58, &ClickableLabel::clicked, this, &TForm1::Label58Click);
    connectHandler(Label59, &ClickableLabel::clicked, this, &TForm1::Label59Click);
    connectHandler(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connectHandler(SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
}

void TForm1::Label18Click()
{
    shellOpen(u"https://" + mainHost + u"/index.php?route=information/information&information_id=6");
}

void TForm1::Label21Click()
{
    showHelpPage(u"help"_s);
    WebBrowser1->navigate(QUrl(downloadAddress(downloadHost, u"/help/start.htm"_s)));
}

void TForm1::N6Click()
{
    shellOpen(downloadAddress(downloadHost, u"/help/jivo.htm"_s));
}

void TForm1::N9Click()
{
    // An about box already open stays where it is in the window order.
    Form4->setVisible(true);
}

void TForm1::Label28Click()
{
    shellOpen(QString::fromUtf16(OrderConfig::shortLinkHttps));
}

void TForm1::Label31Click()
{
    shellOpen(downloadAddress(mainHost, u"/"_s));
}

void TForm1::Label58Click()
{
    // Each click loads the page afresh, whether or not the file is there.
    Form3->WebBrowser1->navigate(QUrl::fromLocalFile(filePath(ProgramFiles::localHelpPage)));
    Form3->show();
    Form3->raise();
    Form3->activateWindow();
}

void TForm1::Label59Click()
{
    shellOpen(QString::fromUtf16(OrderConfig::shortLinkHttp));
}

// Back and forward do not look before they go: with no page in that direction the web view's error
// ends the handler and the crash catcher absorbs it.
void TForm1::SpeedButton1Click()
{
    WebBrowser1->goBack();
}

void TForm1::SpeedButton3Click()
{
    WebBrowser1->goForward();
}
