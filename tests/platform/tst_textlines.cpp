/*
 * Checks the text layer that reads and writes files as lines or whole documents. splitTextLines
 * cuts text at CR, LF or CRLF. TextLines loads a file, remembers its encoding and writes it back
 * in that encoding with CRLF after every line. encodeText turns text into ANSI bytes with "?" for
 * missing characters, and TextDocument keeps its text exactly as set. Failures throw FileError,
 * which fileFailureSentence turns into a Russian sentence naming the file; the test headers supply
 * raw byte I/O, unreadable or unwritable folders and a small disk that can be filled.
 */
#include "filebytes.h"
#include "platform/fileerror.h"
#include "platform/textlines.h"
#include "smalldisk.h"
#include "unreadablefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString privet = QStringLiteral("Привет");
// The bytes privet is expected to have in the ANSI encoding; readsCyrillicInEveryEncoding checks
// that loading them gives privet.
const QByteArray privetAnsi = QByteArrayLiteral("\xCF\xF0\xE8\xE2\xE5\xF2");

} // namespace

class TestTextLines : public QObject {
    Q_OBJECT
private slots:
    void splitsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Empty text has no lines, not one empty line.
        QTest::newRow("empty") << QString() << QStringList();
        // A break at the very end closes the last line and adds no empty one: "a\r\nb\r\n" gives
        // two lines.
        QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("lf") << QStringLiteral("a\nb") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("cr") << QStringLiteral("a\rb\r") << QStringList{u"a"_s, u"b"_s};
        // Traced: "\r\n" ends an empty line, "\n" ends "a", then "\r" and "\r" end two more empty
        // lines; "\n\r" counts as two breaks, not one CRLF.
        QTest::newRow("mixed with empty lines") << QStringLiteral("\r\na\n\r\rb")
                                                << QStringList{QString(), u"a"_s, QString(), QString(), u"b"_s};
        // A lone break gives one empty line.
        QTest::newRow("lone break") << QStringLiteral("\r\n") << QStringList{QString()};
    }
    void splitsLines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(splitTextLines(text), lines);
    }

    // A file is written back in the encoding it was read in, with its mark.
    void keepsEncodingOnWriteBack_data()
    {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("writtenBack");
        // ANSI is written without a mark; the bare LF and the missing final break both come back
        // as CRLF.
        QTest::newRow("ansi") << privetAnsi + "\nx" << privetAnsi + "\r\nx\r\n";
        QTest::newRow("utf-8 with mark") << "\xEF\xBB\xBF" + privet.toUtf8() + "\r\n"
                                         << "\xEF\xBB\xBF" + privet.toUtf8() + "\r\n";
        QTest::newRow("utf-16 le") << QByteArrayLiteral("\xFF\xFE" "a\0\r\0\n\0")
                                   << QByteArrayLiteral("\xFF\xFE" "a\0\r\0\n\0");
        // The lone CR at the end becomes a full CRLF, written in big-endian order after the mark.
        QTest::newRow("utf-16 be") << QByteArrayLiteral("\xFE\xFF\0a\0\r") << QByteArrayLiteral("\xFE\xFF\0a\0\r\0\n");
        // A U+FEFF right after the mark is text, not a second mark.
        QTest::newRow("utf-8, U+FEFF after the mark") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                    "a\r\n")
                                                      << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                    "a\r\n");
        QTest::newRow("utf-16 le, U+FEFF after the mark") << QByteArrayLiteral("\xFF\xFE\xFF\xFE"
                                                                               "a\0\r\0\n\0")
                                                          << QByteArrayLiteral("\xFF\xFE\xFF\xFE"
                                                                               "a\0\r\0\n\0");
        QTest::newRow("utf-16 be, U+FEFF after the mark")
            << QByteArrayLiteral("\xFE\xFF\xFE\xFF\0a\0\r\0\n") << QByteArrayLiteral("\xFE\xFF\xFE\xFF\0a\0\r\0\n");
    }
    void keepsEncodingOnWriteBack()
    {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, writtenBack);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"list.txt"_s);
        writeBytes(path, original);
        TextLines lines;
        // Load then save to the same path; the bytes on disk must equal the expected form, mark
        // included.
        lines.loadFromFile(path);
        lines.saveToFile(path);
        QCOMPARE(readBytes(path), writtenBack);
    }

    void readsCyrillicInEveryEncoding()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"lang.txt"_s);
        // The same path is overwritten on each pass: once with ANSI bytes and no mark, once with
        // UTF-8 after its mark.
        for (const QByteArray& bytes : {privetAnsi, QByteArray("\xEF\xBB\xBF" + privet.toUtf8())}) {
            writeBytes(path, bytes);
            TextLines lines;
            lines.loadFromFile(path);
            QCOMPARE(lines.lines(), QStringList{privet});
        }
    }

    void newListWritesAnsiWithoutMark()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"new.txt"_s);
        // A list built in memory was never read from a file, so it is written as ANSI without a
        // mark.
        TextLines(QStringList{privet, u"€"_s}).saveToFile(path);
        // The euro sign exists in Windows-1251; a character outside it becomes "?".
        QCOMPARE(readBytes(path), privetAnsi + "\r\n\x88\r\n");
        TextLines(QStringList{u"日本"_s}).saveToFile(path);
        // Two ideographs give two question marks, one per character.
        QCOMPARE(readBytes(path), QByteArray("??\r\n"));
    }

    // A Windows-1251 text that begins with the bytes of a byte-order mark would read back as Unicode:
    // it is written as UTF-8 with its mark, and every line comes back as it was.
    void ansiTextThatLooksLikeAMarkReadsBackWhole_data()
    {
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("like the UTF-16 LE mark") << u"яюрист"_s;
        QTest::newRow("like the UTF-16 BE mark") << u"юя"_s;
        QTest::newRow("like the UTF-8 mark") << u"п»ї заказ"_s;
    }
    void ansiTextThatLooksLikeAMarkReadsBackWhole()
    {
        QFETCH(QString, firstLine);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"list.txt"_s);
        const QStringList written{firstLine, privet};
        TextLines(written).saveToFile(path);
        TextLines readBack;
        readBack.loadFromFile(path);
        QCOMPARE(readBack.lines(), written);
        // The encoding that was read back shows that the save chose UTF-8 for these first lines.
        QCOMPARE(readBack.encoding(), TextEncoding::Utf8);
    }

    // Every character the code page lacks is written as "?", also those the converter would drop unseen.
    void charactersOutsideAnsiBecomeQuestionMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ideographs") << u"日本"_s << QByteArray("??");
        // The variation selector counts as a character of its own, so the result is "a?b", not
        // "ab".
        QTest::newRow("variation selector") << u"a\uFE0Fb"_s << QByteArray("a?b");
        QTest::newRow("zero-width space") << u"\u200B"_s << QByteArray("?");
        // A surrogate pair is one character and gives one "?", not two.
        QTest::newRow("pair outside the plane") << u"x\U0001F600"_s << QByteArray("x?");
        QTest::newRow("lone high surrogate keeps the next character")
            << QString(QChar(0xD800)) + u'a' << QByteArray("?a");
        // The 0x1A already in the text stays that byte while the ideograph becomes "?", so only
        // characters the code page lacks are replaced.
        QTest::newRow("a real SUB beside a stand-in") << u"\x1A日"_s << QByteArray("\x1A?");
    }
    void charactersOutsideAnsiBecomeQuestionMarks()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(encodeText(text, TextEncoding::Ansi), bytes);
    }

    void documentKeepsItsLastLineBreak()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"user.ini"_s);
        writeBytes(path, "a\nb\r");
        TextDocument document;
        document.loadFromFile(path);
        // Loading turns every break into CRLF and ends the text with one: "a\nb\r" comes back as
        // "a\r\nb\r\n".
        QCOMPARE(document.text(), u"a\r\nb\r\n"_s);
        // text() gives write access; the new text has no final break and is saved exactly so,
        // unlike TextLines, which ends every line with CRLF.
        document.text() = u"x\r\ny"_s;
        document.saveToFile(path);
        QCOMPARE(readBytes(path), QByteArray("x\r\ny"));
    }

    void missingFileIsAnError()
    {
        QTemporaryDir dir;
        TextLines lines;
        // A missing file throws rather than loading as an empty list.
        QVERIFY_THROWS_EXCEPTION(FileError, lines.loadFromFile(dir.filePath(u"none.txt"_s)));
    }

    // A write that cannot complete leaves the old file as it was.
    void failedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"par.ini"_s);
        writeBytes(path, "old\r\n");
        {
            // The guard lives only inside the braces, so the old file is read back after it is
            // gone.
            UnwritableFolders readOnly(dir.path(), {dir.path()});
            // If the folder could still be written, the save might succeed and the test would
            // prove nothing.
            QVERIFY(readOnly.unwritable());
            QVERIFY_THROWS_EXCEPTION(FileError, TextLines(QStringList{u"new"_s}).saveToFile(path));
        }
        QCOMPARE(readBytes(path), QByteArray("old\r\n"));
    }

    // A failure says in plain words which file and, where the system tells, why.
    void failureIsToldInPlainWords_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("read-only folder") << u"read-only folder"_s
                                          << u"Не удалось записать файл «%1»: нет прав на запись в эту папку или в этот файл."_s;
        QTest::newRow("missing folder") << u"missing folder"_s << u"Не удалось записать файл «%1»: папка не найдена."_s;
        QTest::newRow("full disk") << u"full disk"_s << u"Не удалось записать файл «%1»: на диске нет места."_s;
        QTest::newRow("missing file") << u"missing file"_s << u"Не удалось прочитать файл «%1»: файл не найден."_s;
        QTest::newRow("unreadable file") << u"unreadable file"_s
                                         << u"Не удалось прочитать файл «%1»: нет прав на чтение этого файла."_s;
    }
    void failureIsToldInPlainWords()
    {
        QFETCH(QString, failure);
        QFETCH(QString, sentence);
        QTemporaryDir dir;
        SmallDisk disk;
        QString path = dir.filePath(u"draft.list"_s);
        writeBytes(path, "old\r\n");
        // Only the failure under test sets up its condition; the other optional stays empty.
        std::optional<UnwritableFolders> readOnly;
        std::optional<UnreadableFiles> unreadable;
        if (failure == u"read-only folder")
            readOnly.emplace(dir.path(), QStringList{dir.path()});
        else if (failure == u"missing folder" || failure == u"missing file")
            path = dir.filePath(u"draft/draft.list"_s);
        else if (failure == u"unreadable file")
            unreadable.emplace(dir.path(), QStringList{path});
        else if (failure == u"full disk") {
            if (!disk.mounted())
                QSKIP("mounting a small file system needs root");
            path = disk.path() + u"/draft.list"_s;
            disk.fill();
        }
        try {
            // Failures whose names end in "file" are reads; the folder and disk failures are
            // writes.
            if (failure.endsWith(u"file"))
                TextLines().loadFromFile(path);
            else
                TextLines(QStringList{u"new"_s}).saveToFile(path);
            // Reaching this line means no FileError was thrown.
            QFAIL("the file was reached");
        } catch (const FileError& error) {
            // %1 is filled with the path actually tried, so the sentence must name that exact
            // file.
            QCOMPARE(fileFailureSentence(error), sentence.arg(path));
        }
    }

    // On a full disk the write fails and the old file stays whole, whether the new text fits the
    // write buffer or not; no temporary file is left behind.
    void fullDiskKeepsOldFile_data()
    {
        QTest::addColumn<qsizetype>("lineCount");
        QTest::newRow("a few lines") << qsizetype(3);
        // 20000 lines of "new" plus CRLF come to 100000 bytes, so part of the text may be written
        // out before the disk runs out.
        QTest::newRow("more than a write buffer") << qsizetype(20000);
    }
    void fullDiskKeepsOldFile()
    {
        QFETCH(qsizetype, lineCount);
        SmallDisk disk;
        if (!disk.mounted())
            QSKIP("mounting a small file system needs root");
        const QString path = disk.path() + u"/draft.list"_s;
        writeBytes(path, "old|01.12.2026|old01.12.2026001.txt\r\n");
        disk.fill();
        QVERIFY_THROWS_EXCEPTION(FileError, TextLines(QStringList(lineCount, u"new"_s)).saveToFile(path));
        QCOMPARE(readBytes(path), QByteArray("old|01.12.2026|old01.12.2026001.txt\r\n"));
        // entryList sorts by name; the folder must hold exactly the old file and the filler that
        // disk.fill() made.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), (QStringList{u"draft.list"_s, u"filler"_s}));
    }
};

QTEST_GUILESS_MAIN(TestTextLines)
#include "tst_textlines.moc"
