/*
 * Helpers shared by the tests of the close and of the installer start, to set up and check what a
 * run writes back into search.ini, par.ini and user.ini. A test takes a snapshot with
 * readWrittenBackFiles before the run; afterwards compareWrittenBack checks each file against that
 * snapshot or against the change expected, and compareEndPrompts checks the prompts against a
 * notice built by writeBackNotice.
 */
#include "writtenback.h"

#include "ansitext.h"
#include "app/parsettings.h"
#include "programfolder.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

void addWriteBackOutcomeColumns()
{
    QTest::addColumn<QStringList>("unwritten");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("ends");
}

QStringList writtenBackFiles()
{
    return {u"search.ini"_s, u"par.ini"_s, u"user.ini"_s};
}

QMap<QString, QByteArray> readWrittenBackFiles(const ProgramFolder& program)
{
    QMap<QString, QByteArray> files;
    for (const QString& file : writtenBackFiles())
        files.insert(file, program.read(file));
    return files;
}

QByteArray longSearchHistory()
{
    QString history;
    // 400 lines of at least ten characters each: 10 lines with a one-digit number, 90 with two and
    // 300 with three give 4690 characters.
    for (int i = 0; i < 400; ++i)
        history += u"фильтр "_s + QString::number(i) + u"\r\n"_s;
    return ansi(history);
}

QString writeBackNotice(const QString& programFolder, const QStringList& unwritten, const QString& reason)
{
    const QMap<QString, QString> lost{{u"search.ini"_s, u"История поиска не сохранена"_s},
                                      {u"par.ini"_s, u"Настройки программы не сохранены"_s},
                                      {u"user.ini"_s, u"Реквизиты не сохранены"_s}};
    QStringList paragraphs;
    // Paragraphs follow the order of unwritten, so the table's column fixes the order the notice
    // must use. For unwritten {"par.ini"} and reason R there is one paragraph: "Настройки
    // программы не сохранены. Не удалось записать файл «<folder>/par.ini»: R.", with native
    // separators; a name missing from lost gets an empty lead.
    for (const QString& file : unwritten)
        paragraphs.append(lost.value(file) + u". Не удалось записать файл «"_s +
                          QDir::toNativeSeparators(QDir(programFolder).filePath(file)) + u"»: "_s + reason + u'.');
    return paragraphs.join(u"\n\n"_s);
}

void compareWrittenBack(const ProgramFolder& program, const QMap<QString, QByteArray>& before,
                        const QStringList& untouched, bool photosOn)
{
    for (const QString& file : writtenBackFiles()) {
        const QByteArray now = program.read(file);
        if (untouched.contains(file))
            QCOMPARE(now, before.value(file));
        else if (file == u"search.ini"_s)
            QCOMPARE(now, before.value(file) + ansi(u"колодки\r\n"_s));
        else if (file == u"user.ini"_s)
            QVERIFY(now.startsWith(ansi(u"ООО Лютик\r\n"_s)));
        else
            QCOMPARE(now.split('\n').value(ParSettings::PhotosOn), photosOn ? QByteArray("1\r") : QByteArray("0\r"));
    }
}

// shown is a copy, so takeFirst removes the question without changing the caller's list.
void compareEndPrompts(QList<PromptRecord> shown, const QString& question, const QString& notice)
{
    if (!question.isEmpty()) {
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first().kind, PromptRecord::Question);
        QCOMPARE(shown.takeFirst().text, question);
    }
    if (notice.isEmpty()) {
        QVERIFY(shown.isEmpty());
        return;
    }
    // After the question exactly one prompt may remain, and it must be the notice.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().kind, PromptRecord::Notice);
    QCOMPARE(shown.first().text, notice);
}
