/*
 * Builds the main window's fixed layout: a menu bar, then a column of header, a middle row with
 * the side panel beside Notebook1, and the bottom strip, with the status bar below. Each page is
 * made by its own builder, wrapped in a scroller and added to Notebook1, and its name is kept at
 * the same index in m_pageNames. showPage, currentPageName and page turn names into Notebook1
 * indexes through that list.
 */
#include "app/tform1frame.h"

#include "catcher/handlerguard.h"
#include "platform/framewidgets.h"

#include <QAction>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The pictures are compiled into a static library, whose resources register only when asked to.
static void registerPictures()
{
    Q_INIT_RESOURCE(images);
}

TForm1Frame::TForm1Frame(QWidget* parent) : QMainWindow(parent)
{
    registerPictures();
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Lorvena"_s);
    setMinimumSize(874, 200);

    buildMenus();

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(buildSidePanel());
    ORDER_CONTROL(Notebook1, client);
    // Stretch 1 gives Notebook1 all the width the side panel leaves.
    middle->addWidget(Notebook1, 1);
    // Only the middle row stretches, so the header and the bottom strip keep their own heights.
    column->addLayout(middle, 1);
    column->addWidget(buildBottomStrip());
    setCentralWidget(client);

    ORDER_CONTROL(StatusBar1, this);
    StatusBar1->setSizeGripEnabled(true);
    setStatusBar(StatusBar1);

    // Needs Notebook1, made above.
    buildPages();
    buildPopupMenus();
    // Runs once every page and menu exists.
    frame::evenControlHeights(this);
    frame::showTextsAsTheyStand(this);
    resize(1060, 565);
}

TForm1Frame::~TForm1Frame() = default;

void TForm1Frame::buildPages()
{
    using PageBuilder = void (TForm1Frame::*)(QWidget*);
    // The table's order is Notebook1's page order.
    const std::pair<QString, PageBuilder> pages[] = {
        {u"load"_s, &TForm1Frame::buildLoadPage},      {u"main"_s, &TForm1Frame::buildCataloguePage},
        {u"order"_s, &TForm1Frame::buildBasketPage},   {u"par"_s, &TForm1Frame::buildRequisitesPage},
        {u"ok"_s, &TForm1Frame::buildOrderTextPage},   {u"allapp"_s, &TForm1Frame::buildSavedOrdersPage},
        {u"allpar"_s, &TForm1Frame::buildOptionsPage}, {u"cont"_s, &TForm1Frame::buildContactsPage},
        {u"men"_s, &TForm1Frame::buildMessagePage},    {u"1"_s, &TForm1Frame::buildWelcomePage},
        {u"help"_s, &TForm1Frame::buildHelpPage},
    };
    for (const auto& [name, build] : pages) {
        // Made without a parent: its scroller takes it in.
        QWidget* const widget = frame::makeControl<QWidget, QWidget>(nullptr, name);
        (this->*build)(widget);
        // A window smaller than the page scrolls it rather than laying its controls over each other.
        Notebook1->addWidget(frame::makeScroller(widget));
        // Appended right after its page, so a name's index in m_pageNames is its page's index in
        // Notebook1.
        m_pageNames.append(name);
    }
    // "main" is the table's second entry, so this selects index 1.
    Notebook1->setCurrentIndex(int(m_pageNames.indexOf(u"main"_s))); // the catalogue, until start-up takes over
}

void TForm1Frame::showPage(const QString& name)
{
    const auto index = m_pageNames.indexOf(name);
    if (index >= 0 && index != Notebook1->currentIndex())
        Notebook1->setCurrentIndex(int(index));
}

QString TForm1Frame::currentPageName() const
{
    // value gives an empty string when the index lies outside the list, as -1 does with no page
    // shown.
    return m_pageNames.value(Notebook1->currentIndex());
}

QWidget* TForm1Frame::page(const QString& name) const
{
    const auto index = m_pageNames.indexOf(name);
    // Each page of Notebook1 is the scroller from buildPages; the page built for that name is the
    // widget inside it.
    return index >= 0 ? static_cast<QScrollArea*>(Notebook1->widget(int(index)))->widget() : nullptr;
}

void TForm1Frame::clickMenuItem(QAction* item)
{
    if (item)
        pressFromCode(item);
}
