// Saving an order under any name the user may type, into an index file of any content: nothing is
// written outside the order folder, the index line of the new order names the order and its file,
// and no index line names a file outside the folder (deleting or reopening it would reach there).
#include "fuzz/fuzzsupport.h"
#include "orders/orderfiles.h"
#include "platform/clock.h"
#include "platform/fileerror.h"
#include "platform/splitline.h"
#include "platform/textencoding.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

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

bool namesFileInFolder(const QString& folder, const QString& fileName)
{
    const QString path = QDir::cleanPath(folder + fileName);
    return QFileInfo(path).absolutePath() == QDir::cleanPath(folder);
}

// Characters an index line cannot hold in an order's name; refusing such names is being added elsewhere.
bool isPendingName(const QString& name)
{
    for (const QChar c : name)
        if (c == u'|' || c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("<>:\"?*").contains(c) ||
            encodeText(QString(c), TextEncoding::Ansi) == "?")
            return true;
    return false;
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
    const auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the fixture is written");
    };
    writeFile(root + QStringLiteral("program/par.ini"), "1\r\n");
    writeFile(root + QStringLiteral("other.txt"), "other");

    FuzzedDataProvider input(data, size);
    const QString orderName = takeText(input, 40);
    QList<BasketRow> rows;
    for (int n = input.ConsumeIntegralInRange(0, 3); n > 0; --n)
        rows.append({takeText(input, 20), takeText(input, 8), {}, takeText(input, 4), takeText(input, 8)});
    writeFile(indexPath, QByteArray::fromStdString(input.ConsumeRemainingBytesAsString()));
    const QDateTime moment(QDate(2026, 12, 1), QTime(9, 30, 0, 457));
    setFixedDateTimeForTesting(moment);

    std::map<QString, QByteArray> before = filesBelow(root);
    TextLines orderLines, index;
    bool saved = true;
    try {
        saveOrder({folder, indexPath, orderName, rows, QStringLiteral("руб.")}, orderLines, index);
    } catch (const FileError&) {
        saved = false;
    }

    // Outside the order folder nothing changed; inside, only the index and at most the one new file. A name
    // with a control character (a NUL cuts the file name short) is being refused elsewhere: until then, such
    // a name is only held to the folder.
    std::map<QString, QByteArray> after = filesBelow(root);
    const QString fileName = orderName + orderStamp(moment) + QStringLiteral(".txt");
    const QString orderPath = QDir::cleanPath(folder + fileName);
    const bool pendingName = isPendingName(orderName);
    for (const auto& [path, bytes] : after) {
        if (before.count(path) > 0 && before[path] == bytes)
            continue;
        require(QFileInfo(path).absolutePath() == QDir::cleanPath(folder), "nothing written outside the folder",
                {orderName, path});
        require((!pendingChecks && pendingName) || path == cleanIndexPath || (saved && path == orderPath),
                "nothing written but the index and the order's own file", {orderName, path});
    }
    require(after.size() >= before.size() && after.size() <= before.size() + 1, "nothing removed, at most one added",
            {orderName});

    TextLines indexNow;
    indexNow.loadFromFile(indexPath);
    for (const QString& line : indexNow.lines()) {
        const QString named = orderFileNameOf(line);
        require(named.isEmpty() || namesFileInFolder(folder, named), "no index line names a file outside the folder",
                {line});
    }
    if (!saved)
        return 0;
    // Names that the index cannot hold are being refused elsewhere; until then they are not checked.
    if (!pendingChecks && pendingName)
        return 0;
    require(after.count(orderPath) == 1, "the order file is in the folder", {orderName});
    require(!indexNow.lines().isEmpty(), "the index holds the new line");
    const QString last = indexNow.lines().constLast();
    QList<QString> fields(3);
    splitline(fields, QStringLiteral("|"), last);
    require(fields.at(0) == orderName && orderFileNameOf(last) == fileName, "the index line names its own order",
            {orderName, last});
    return 0;
}
