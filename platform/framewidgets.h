#pragma once
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>
#include <QStyle>

#include <type_traits>

class ClickableLabel;
class QAbstractButton;
class QBoxLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The frame's shared look: colours, spacing and the few kinds of panel, bar and label that recur
// on its pages, so every page is put together from the same parts.
namespace frame {

namespace colour {
inline const QColor White(0xFF, 0xFF, 0xFF);
inline const QColor Green(0x2E, 0x8B, 0x57);
inline const QColor TitleBar(0xF9, 0xF9, 0xF9);
inline const QColor Rule(0xE2, 0xE2, 0xE2);
inline const QColor Splitter(0xC1, 0xFF, 0xC1);
inline const QColor Muted(0x70, 0x70, 0x70);
inline const QColor LinkOrange(0xFF, 0x80, 0x00);
inline const QColor LinkBlue(0x00, 0x40, 0x80);
inline const QColor Price(0x00, 0x80, 0x40);
} // namespace colour

constexpr int TitleBarHeight = 26;
constexpr int BarMargin = 10;
constexpr int BarSpacing = 8;
constexpr int PageMargin = 24;
constexpr int ControlHeight = 28;

// The one way a control gets its name: made with its owner, its object name is its design name, so
// tests find it by that name. A window names only itself.
template <typename Control, typename Owner> Control* makeControl(Owner* parent, const QString& name)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    return control;
}

// Inside a window's class: creates the member's control and names it after the member.
#define ORDER_CONTROL(member, parent)                                                                                  \
    (member = frame::makeControl<std::remove_pointer_t<decltype(member)>>(parent, QStringLiteral(#member)))

// A panel that keeps its own background whatever the application's palette, with hairlines on the
// given edges.
QFrame* makePanel(QWidget* parent, const QString& name, const QColor& background, Qt::Edges rules = {});
void paintPanel(QFrame* panel, const QColor& background, Qt::Edges rules = {});
// A page or area with a plain background colour.
void fillBackground(QWidget* widget, const QColor& background);

// A horizontal bar across a page: fixed height, white, a hairline towards the page, and a row layout.
QFrame* makeToolBar(QWidget* parent, const QString& name, int height, Qt::Edge ruleEdge = Qt::BottomEdge);
// The thin bar that opens a page: an icon and the page title.
QFrame* makeTitleBar(QWidget* parent, const QString& name, QLabel* title, const QIcon& icon);
// The green bar of the first-run wizard with its button at the right.
QFrame* makeWizardBar(QWidget* parent, const QString& name, QAbstractButton* button);

// Holds a page or a column: the content fills it while there is room and scrolls, never squeezed
// below its minimum size, when there is not.
QScrollArea* makeScroller(QWidget* content, Qt::ScrollBarPolicy horizontal = Qt::ScrollBarAsNeeded);

// A column of text and fields on a page, as wide as the page up to maximumWidth, at the page's left.
QVBoxLayout* addContentColumn(QBoxLayout* pageLayout, int maximumWidth);

QHBoxLayout* rowLayout(QWidget* widget, int horizontalMargin = BarMargin, int verticalMargin = 0);
QVBoxLayout* columnLayout(QWidget* widget, int margin = PageMargin, int spacing = BarSpacing);

// A label that is a link: hand cursor, its own colour and font.
void makeLink(ClickableLabel* label, const QColor& colour, qreal pointSize, bool bold, bool underline);
// Every label of the window shows its text as it stands: names and prices come from the supplier's
// files, and a "<" in them must not be read as markup.
void showTextsAsTheyStand(QWidget* window);

// A window whose title bar stays blank. An empty title will not do: the windowing system puts the
// application's name in its place.
void keepTitleBlank(QWidget* window);

// A label's text in its own colour whatever the application's palette.
void setTextColour(QLabel* label, const QColor& colour);
// A side remark: its text in the muted grey.
void makeMuted(QLabel* label);
// The page's heading: larger type, a little weight.
void makeHeading(QLabel* label);
// The one action of a screen that matters most: drawn in the program's green.
void makePrimary(QAbstractButton* button);
// One of a group of toggles: the one that is down is drawn in the program's green.
void makeToggle(QAbstractButton* button);
// Buttons, fields and lists of choices of the whole window share one height.
void evenControlHeights(QWidget* root);

QFont fontWithSize(const QFont& base, qreal pointSize, QFont::Weight weight = QFont::Normal);
// A picture of the program's resources, or the style's picture when the resource is missing.
QIcon iconOr(const QString& resource, QStyle::StandardPixmap fallback, const QWidget* styleSource);

} // namespace frame
