// Saving an order under any name the user may type, into an index file of any content, with order
// files and index lines already holding some of the stamps: a name the index cannot hold writes
// nothing at all; any other writes the index and one new order file under the first free stamp, in
// the folder, and the index read back holds the lines it had and the new one, naming its own order.
// No index line names a file outside the folder (deleting or reopening it would reach there).
#include "fuzz/fuzzsupport.h"
#include "orders/orderfiles.h"
#include "platform/clock.h"
#include "platform/fileerror.h"
#include "platform/splitline.h"
#include "platform/textencoding.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <map>

namespace {

constexpr int stampsAtStake = 4;

// Every file below a folder with its contents, by path.
std::map<QString, QByteArray> filesBelow(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(QDir::cleanPath(folder), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files[path] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the fixture is written", {path});
}

bool namesFileInFolder(const QString& folder, const QString& fileName)
{
    const QString path = QDir::cleanPath(folder + fileName);
    return QFileInfo(path).absolutePath() == QDir::cleanPath(folder);
}

// Whether the index, in its encoding, holds the name and the name can be a file name on the file
// systems the program runs on; read from the rules for order names, with the toolkit's converter.
bool indexCanHold(const QString& name, TextEncoding encoding)
{
    if (!name.isEmpty() && name.count(u'.') == name.size())
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\|<>:\"?*").contains(c))
            return false;
    if (encoding != TextEncoding::Ansi) {
        if (!QStringView(name).isValidUtf16())
            return false;
    } else {
        QStringEncoder encoder("windows-1251");
        QStringDecoder decoder("windows-1251");
        if (decoder.decode(encoder.encode(name)) != name)
            return false;
    }
    // The order file's name, the name with a 13-character stamp and ".txt", within 255 bytes.
    return name.toUtf8().size() + 13 + 4 <= 255;
}

QString orderFileName(const QString& name, const QDateTime& moment, int step)
{
    return name + moment.date().toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral("%1").arg((moment.time().msec() + step) % 1000, 3, 10, QLatin1Char('0')) +
           QStringLiteral(".txt");
}

// The index's bytes with more lines after them, written in the encoding the bytes are read in.
QByteArray withLines(const QByteArray& bytes, const QStringList& lines)
{
    if (lines.isEmpty())
        return bytes;
    const TextEncoding encoding = decodeText(bytes).encoding;
    const QByteArray mark = encodeText(QString(), encoding);
    return bytes + encodeText(QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")), encoding).mid(mark.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir temporary;
    static const QString root = temporary.path() + QStringLiteral("/top/");
    static const QString folder = root + QStringLiteral("program/draft/");
    static const QString indexPath = folder + QStringLiteral("draft.list");
    static const QString cleanIndexPath = QDir::cleanPath(indexPath);
    QDir(root).removeRecursively();
    QDir().mkpath(folder);
    writeFile(root + QStringLiteral("program/par.ini"), "1\r\n");
    writeFile(root + QStringLiteral("other.txt"), "other");

    FuzzedDataProvider input(data, size);
    const QString orderName = takeText(input, 40);
    QList<BasketRow> rows;
    for (int n = input.ConsumeIntegralInRange(0, 3); n > 0; --n)
        rows.append({takeText(input, 20), takeText(input, 8), {}, takeText(input, 4), takeText(input, 8)});
    const QDateTime moment(QDate(2026, 12, 1), QTime(9, 30, 0, input.ConsumeIntegralInRange(0, 999)));
    // The first stamps of this name taken by an order file, or by an index line, or free.
    const auto takenByFile = input.ConsumeIntegral<uint8_t>();
    const auto takenByLine = input.ConsumeIntegral<uint8_t>();
    QStringList takenLines;
    for (int step = 0; step < stampsAtStake; ++step) {
        const QString fileName = orderFileName(orderName, moment, step);
        if (takenByFile & (1u << step) && indexCanHold(orderName, TextEncoding::Utf8))
            writeFile(folder + fileName, "taken");
        if (takenByLine & (1u << step))
            takenLines.append(orderName + QStringLiteral("|01.12.2026|") + fileName);
    }
    const QByteArray indexBytes =
        withLines(QByteArray::fromStdString(input.ConsumeRemainingBytesAsString()), takenLines);
    writeFile(indexPath, indexBytes);
    setFixedDateTimeForTesting(moment);

    const DecodedText indexBefore = decodeText(indexBytes);
    const QStringList linesBefore = splitTextLines(indexBefore.text);
    const std::map<QString, QByteArray> before = filesBelow(root);
    TextLines index;
    bool saved = true;
    try {
        saveOrder({folder, indexPath, orderName, rows, QStringLiteral("руб.")}, index);
    } catch (const FileError&) {
        saved = false;
    }
    std::map<QString, QByteArray> after = filesBelow(root);

    TextLines indexNow;
    indexNow.loadFromFile(indexPath);
    for (const QString& line : indexNow.lines()) {
        const QString named = orderFileNameOf(line);
        require(named.isEmpty() || namesFileInFolder(folder, named), "no index line names a file outside the folder",
                {line});
    }

    const bool acceptable = indexCanHold(orderName, indexBefore.encoding);
    require(saved == acceptable, "a name is saved exactly when the index can hold it", {orderName});
    if (!saved) {
        require(after == before, "a refused name writes nothing at all", {orderName});
        return 0;
    }

    // The first stamp from the moment on that names no file and no index line.
    const auto taken = [&](const QString& fileName) {
        if (before.count(QDir::cleanPath(folder + fileName)) > 0)
            return true;
        for (const QString& line : linesBefore)
            if (line.endsWith(u'|' + fileName))
                return true;
        return false;
    };
    int step = 0;
    while (taken(orderFileName(orderName, moment, step)))
        ++step;
    const QString fileName = orderFileName(orderName, moment, step);
    const QString orderPath = QDir::cleanPath(folder + fileName);

    // Nothing changed or went but the index; the one new file is the order's.
    for (const auto& [path, bytes] : before) {
        const auto now = after.find(path);
        require(now != after.end(), "nothing removed", {orderName, path});
        require(path == cleanIndexPath || now->second == bytes, "nothing changed but the index", {orderName, path});
    }
    require(after.size() == before.size() + 1 && after.count(orderPath) == 1,
            "one new file, the order's, under the first free stamp", {orderName, fileName});
    require(splitTextLines(decodeText(after[orderPath]).text).size() == rows.size(),
            "the order file holds a line a row", {orderName});

    // The index read back: the lines it had (when it read without loss) and the new one, naming its order.
    require(!indexNow.lines().isEmpty(), "the index holds the new line");
    const QString last = indexNow.lines().constLast();
    QList<QString> fields(3);
    splitline(fields, QStringLiteral("|"), last);
    require(fields.at(0) == orderName && orderFileNameOf(last) == fileName, "the index line names its own order",
            {orderName, last});
    if (!indexBefore.text.contains(QChar::ReplacementCharacter))
        require(indexNow.lines().mid(0, indexNow.count() - 1) == linesBefore, "the index keeps its lines",
                {orderName, indexBefore.text});
    return 0;
}
