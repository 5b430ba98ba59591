/*
 * Builds and styles the program's frame: panels, bars, scrollers, layouts, links and buttons.
 * Panels and buttons get style sheets that select by object name, so the rules reach only the
 * named widget; label colours go through the palette. The three bar builders start from makePanel
 * and rowLayout. evenControlHeights, run over a finished window, raises framed controls to at
 * least ControlHeight.
 */
#include "platform/framewidgets.h"

#include "platform/clickablelabel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace frame {

namespace {
QString edgeRule(Qt::Edges rules, Qt::Edge edge, const QString& side)
{
    // Gives one edge's rule, or an empty string when rules lacks that edge; for Qt::TopEdge it
    // reads "border-top: 1px solid" followed by the name of the Rule colour.
    return rules.testFlag(edge) ? u"border-%1: 1px solid %2;"_s.arg(side, colour::Rule.name()) : QString();
}
} // namespace

// This replaces any style sheet the panel had, and its selector is built from the panel's object
// name, so the name must be set first.
void paintPanel(QFrame* panel, const QColor& background, Qt::Edges rules)
{
    // A style sheet aimed at this panel alone: its children keep the application's look.
    panel->setStyleSheet(u"QFrame#%1 { background: %2; border: none; %3%4%5%6 }"_s.arg(
        panel->objectName(), background.name(), edgeRule(rules, Qt::TopEdge, u"top"_s),
        edgeRule(rules, Qt::BottomEdge, u"bottom"_s), edgeRule(rules, Qt::LeftEdge, u"left"_s),
        edgeRule(rules, Qt::RightEdge, u"right"_s)));
}

QFrame* makePanel(QWidget* parent, const QString& name, const QColor& background, Qt::Edges rules)
{
    auto* panel = makeControl<QFrame>(parent, name);
    paintPanel(panel, background, rules);
    return panel;
}

void fillBackground(QWidget* widget, const QColor& background)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, background);
    widget->setPalette(colours);
    // Without autofill, the palette's Window colour would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

QScrollArea* makeScroller(QWidget* content, Qt::ScrollBarPolicy horizontal)
{
    auto* scroller = makeControl<QScrollArea, QWidget>(nullptr, content->objectName() + u"Scroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus); // no extra stop for the Tab key; its controls take the focus
    scroller->setHorizontalScrollBarPolicy(horizontal);
    // The content is stretched to fill the viewport, and a scroll bar shows only when the content
    // needs more room than that.
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    return scroller;
}

QVBoxLayout* addContentColumn(QBoxLayout* pageLayout, int maximumWidth)
{
    auto* content = new QWidget;
    content->setMaximumWidth(maximumWidth);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // The content takes all the stretch and the zero-stretch spacer takes what is left once
    // maximumWidth caps it, so the column stays at the left.
    row->addWidget(content, 1);
    row->addStretch(0);
    pageLayout->addLayout(row, 1);
    // The returned layout belongs to the content widget, with PageMargin on every side and
    // BarSpacing between items.
    return columnLayout(content, PageMargin, BarSpacing);
}

QHBoxLayout* rowLayout(QWidget* widget, int horizontalMargin, int verticalMargin)
{
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(horizontalMargin, verticalMargin, horizontalMargin, verticalMargin);
    layout->setSpacing(BarSpacing);
    return layout;
}

QVBoxLayout* columnLayout(QWidget* widget, int margin, int spacing)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return layout;
}

QFrame* makeToolBar(QWidget* parent, const QString& name, int height, Qt::Edge ruleEdge)
{
    auto* bar = makePanel(parent, name, colour::White, ruleEdge);
    bar->setFixedHeight(height);
    rowLayout(bar);
    return bar;
}

QFrame* makeTitleBar(QWidget* parent, const QString& name, QLabel* title, const QIcon& icon)
{
    auto* bar = makePanel(parent, name, colour::TitleBar, Qt::BottomEdge);
    bar->setFixedHeight(TitleBarHeight);
    auto* layout = rowLayout(bar);
    // This overrides the BarSpacing that rowLayout set.
    layout->setSpacing(6);

    auto* picture = new QLabel(bar);
    picture->setFixedSize(16, 16);
    picture->setPixmap(icon.pixmap(16, 16));
    layout->addWidget(picture);

    // The title label moves into the bar, which then owns it along with the bar's parent chain.
    title->setParent(bar);
    // Keeps the title's point size and only makes it demi-bold.
    title->setFont(fontWithSize(title->font(), title->font().pointSizeF(), QFont::DemiBold));
    layout->addWidget(title, 1);
    return bar;
}

QFrame* makeWizardBar(QWidget* parent, const QString& name, QAbstractButton* button)
{
    auto* bar = makePanel(parent, name, colour::Green);
    bar->setFixedHeight(41);
    auto* layout = rowLayout(bar, BarMargin, 0);
    layout->addStretch(1);
    button->setParent(bar);
    button->setMinimumWidth(120);
    layout->addWidget(button);
    return bar;
}

void makeLink(ClickableLabel* label, const QColor& colour, qreal pointSize, bool bold, bool underline)
{
    QFont font = fontWithSize(label->font(), pointSize, bold ? QFont::Bold : QFont::Normal);
    font.setUnderline(underline);
    label->setFont(font);
    setTextColour(label, colour);
    label->setCursor(Qt::PointingHandCursor);
}

void keepTitleBlank(QWidget* window)
{
    window->setWindowTitle(u" "_s);
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

void makeMuted(QLabel* label)
{
    setTextColour(label, colour::Muted);
}

void makeHeading(QLabel* label)
{
    // A heading is 1.45 times the label's size: a 9-point label becomes about 13 points.
    label->setFont(fontWithSize(label->font(), label->font().pointSizeF() * 1.45, QFont::DemiBold));
}

void makePrimary(QAbstractButton* button)
{
    const QString name = button->objectName();
    // Hover uses Green lightened by a factor of 1.12, and the border and pressed state use Green
    // darkened by 1.25. The rules select by object name, so the button must be named, and its
    // children are not styled.
    button->setStyleSheet(
        u"#%1 { background: %2; color: white; border: 1px solid %3; border-radius: 3px; padding: 5px 16px; }"
        "#%1:hover { background: %4; }"
        "#%1:pressed { background: %3; }"
        "#%1:disabled { background: #A9C9B7; border-color: #A9C9B7; color: #F4F4F4; }"
        "#%1:focus { border-color: #1D5E3A; }"_s.arg(name, colour::Green.name(), colour::Green.darker(125).name(),
                                                     colour::Green.lighter(112).name()));
    button->setCursor(Qt::PointingHandCursor);
}

void makeToggle(QAbstractButton* button)
{
    // Checkable, so the :checked rule below fills the button green while it is on.
    button->setCheckable(true);
    button->setStyleSheet(
        u"#%1 { background: white; border: 1px solid #C4C4C4; border-radius: 3px; padding: 4px 16px; }"
        "#%1:hover { background: #F1F7F3; }"
        "#%1:checked { background: %2; border-color: %3; color: white; }"_s.arg(
            button->objectName(), colour::Green.name(), colour::Green.darker(125).name()));
}

void evenControlHeights(QWidget* root)
{
    // findChildren searches recursively, so controls nested in inner panels are raised too.
    for (QWidget* control : root->findChildren<QWidget*>()) {
        const auto* toolButton = qobject_cast<QToolButton*>(control);
        // Only framed controls count: a flat auto-raise tool button keeps its own height.
        const bool framedButton = qobject_cast<QPushButton*>(control) || (toolButton && !toolButton->autoRaise());
        if (framedButton || qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control))
            control->setMinimumHeight(qMax(control->minimumHeight(), ControlHeight));
    }
}

QFont fontWithSize(const QFont& base, qreal pointSize, QFont::Weight weight)
{
    QFont font = base;
    // A point size of zero or less keeps the base font's size.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

QIcon iconOr(const QString& resource, QStyle::StandardPixmap fallback, const QWidget* styleSource)
{
    // Uses the resource when the file exists; otherwise the standard icon for fallback, taken from
    // styleSource's style, stands in.
    return QFile::exists(resource) ? QIcon(resource) : styleSource->style()->standardIcon(fallback);
}

void showTextsAsTheyStand(QWidget* window)
{
    // Makes every label in the window plain text, so text containing markup shows its tags instead
    // of being rendered as rich text.
    for (QLabel* label : window->findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

} // namespace frame
