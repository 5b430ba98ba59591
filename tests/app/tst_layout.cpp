// The window's layout at small sizes: on every page, at every size from the minimum up, no control
// is drawn over another; what does not fit is clipped or scrolled.
#include "app/tform1.h"
#include "platform/activityindicator.h"
#include "platform/imageview.h"
#include "platform/webview.h"
#include "programfolder.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Controls the user sees and uses; what holds them (panels, pages, scroll areas) is looked into.
bool isControl(const QWidget* widget)
{
    if (qobject_cast<const QScrollArea*>(widget))
        return false;
    return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const ImageView*>(widget) || qobject_cast<const ActivityIndicator*>(widget) ||
           qobject_cast<const WebView*>(widget);
}

struct Shown {
    QString name;
    QRect area; // in the window's coordinates, clipped by every widget that holds it
};

// Each visible control under the widget with the part of it that can be seen.
void collectShown(const QWidget* window, const QWidget* widget, const QRect& clip, QList<Shown>& shown)
{
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow())
            continue;
        const QRect area = QRect(child->mapTo(window, QPoint(0, 0)), child->size()) & clip;
        if (area.isEmpty())
            continue;
        if (isControl(child))
            shown.append({child->objectName().isEmpty() ? QString::fromLatin1(child->metaObject()->className())
                                                        : child->objectName(),
                          area});
        else
            collectShown(window, child, area, shown);
    }
}

QStringList overlaps(const QWidget* window)
{
    QList<Shown> shown;
    collectShown(window, window, window->rect(), shown);
    QStringList found;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (shown.at(i).area.intersects(shown.at(j).area))
                found.append(shown.at(i).name + u" / "_s + shown.at(j).name);
        }
    }
    return found;
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        folder = std::make_unique<ProgramFolder>();
        form = std::make_unique<TForm1>(folder->path());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup()
    {
        form.reset();
        folder.reset();
    }

    void noControlLiesOverAnother_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("started"); // the header and the menus shown, as after start-up
        for (const QSize& size : {QSize(874, 200), QSize(874, 300), QSize(874, 400), QSize(1280, 900)}) {
            const QByteArray name = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
            QTest::newRow(QByteArray(name + " starting").constData()) << size << false;
            QTest::newRow(QByteArray(name + " started").constData()) << size << true;
        }
    }
    void noControlLiesOverAnother()
    {
        QFETCH(QSize, size);
        QFETCH(bool, started);
        if (started) {
            form->Panel2->show();
            for (QMenu* group : {form->F1, form->S1, form->O1, form->H1})
                group->menuAction()->setVisible(true);
        }
        form->resize(size);
        QTRY_COMPARE(form->size(), size);
        const QStringList pages{u"load"_s, u"main"_s, u"order"_s, u"par"_s, u"ok"_s, u"allapp"_s,
                                u"allpar"_s, u"cont"_s, u"men"_s, u"1"_s, u"help"_s};
        for (const QString& page : pages) {
            form->showPage(page);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            const QStringList found = overlaps(form.get());
            QVERIFY2(found.isEmpty(), qPrintable(page + u": "_s + found.join(u", "_s)));
        }
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
