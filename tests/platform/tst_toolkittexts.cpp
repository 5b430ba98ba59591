// The toolkit's own texts in Russian: the question and notice buttons, which carry their texts
// themselves, and the save dialog, which takes them from the translations installed with Qt.
#include "platform/prompts.h"
#include "platform/savedialog.h"
#include "platform/toolkittexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs the check on the modal window that the next call opens, once it is shown.
void onNextModal(std::function<void(QWidget*)> check)
{
    QTimer::singleShot(0, qApp, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
    });
}

QStringList buttonTexts(const QMessageBox* box)
{
    QStringList texts;
    for (const QAbstractButton* button : box->buttons())
        texts.append(button->text());
    texts.sort();
    return texts;
}

} // namespace

class TestToolkitTexts : public QObject {
    Q_OBJECT
private slots:
    // Runs first, before any translation is loaded: the texts hold without them.
    void promptButtonsReadRussianWithoutTranslations_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<bool>("answer");
        QTest::newRow("question, yes") << true << u"Да"_s << true;
        QTest::newRow("question, no") << true << u"Нет"_s << false;
        QTest::newRow("notice") << false << u"OK"_s << false;
    }
    void promptButtonsReadRussianWithoutTranslations()
    {
        QFETCH(bool, question);
        QFETCH(QString, pressed);
        QFETCH(bool, answer);
        QStringList shown;
        onNextModal([&shown, pressed](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            shown = buttonTexts(box);
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == pressed) {
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
            box->done(QMessageBox::NoButton); // no such button: the box must not stay open

        });
        if (question) {
            QCOMPARE(askQuestion(nullptr, u"Очистить корзину?"_s, u"Корзина"_s), answer);
            QCOMPARE(shown, (QStringList{u"Да"_s, u"Нет"_s}));
        } else {
            showNotice(nullptr, u"Корзина пуста."_s);
            QCOMPARE(shown, QStringList{u"OK"_s});
        }
    }

    // A notice quotes names as they are: markup in a part name or a path is shown, not applied.
    void noticeShowsMarkupAsText()
    {
        const QString text = u"Товара «Болт <b>М10</b>» больше нет в прайс-листе."_s;
        Qt::TextFormat format = Qt::AutoText;
        QString shownText;
        onNextModal([&](QWidget* modal) {
            const auto* label = modal->findChild<QLabel*>(u"qt_msgbox_label"_s);
            QVERIFY(label);
            format = label->textFormat();
            shownText = label->text();
            static_cast<QDialog*>(modal)->reject();
        });
        showNotice(nullptr, text);
        QCOMPARE(shownText, text);
        QCOMPARE(format, Qt::PlainText);
    }

    void saveDialogSpeaksRussian()
    {
        QVERIFY(loadToolkitTranslations());
        QString title;
        QStringList texts;
        onNextModal([&](QWidget* modal) {
            title = modal->windowTitle();
            for (const QLabel* label : modal->findChildren<QLabel*>())
                texts.append(label->text());
            for (const QAbstractButton* button : modal->findChild<QDialogButtonBox*>()->buttons())
                texts.append(button->text());
            static_cast<QDialog*>(modal)->reject();
        });
        QCOMPARE(askSaveFileName(nullptr, u"Текстовой файл в формате TXT (*.txt)"_s, u"txt"_s), QString());
        QCOMPARE(title, u"Сохранить как"_s);
        texts.removeAll(QString());
        QVERIFY(!texts.isEmpty());
        for (const QString& text : texts) {
            // Every word the dialog writes is Cyrillic; none is the toolkit's English.
            const bool english = std::any_of(text.begin(), text.end(), [](QChar c) {
                return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
            });
            QVERIFY2(!english, qPrintable(text));
        }
    }
};

QTEST_MAIN(TestToolkitTexts)
#include "tst_toolkittexts.moc"
