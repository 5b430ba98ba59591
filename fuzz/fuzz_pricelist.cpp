// The price list's two passes over its lines: the load (splitline into four slotArray) and the search,
// whose fast path upper-cases through a table and cuts only the fields of matching lines. Both are
// checked against the plain steps: splitline as its steps read, then every line split into three
// slotArray and upper-cased by the toolkit before its mask test.
#include "catalogue/pricecolumns.h"
#include "fuzz/fuzzsupport.h"
#include "platform/splitline.h"
#include "platform/wildcardmask.h"

#include <optional>

namespace {

const QString currencyWord = QStringLiteral("руб.");
const QString separator = QStringLiteral("|");

// The work text is the line and one separator; cut a field before the first separator and remove both
// from the front, until the work text is empty.
void referenceSplitline(QList<QString>& slotArray, const QString& separator, const QString& line)
{
    QString work = line + separator;
    for (qsizetype index = 0; !work.isEmpty(); ++index) {
        qsizetype end = work.indexOf(separator);
        if (end < 0)
            end = work.size(); // only a separator overlapping itself gets here: the rest is the field
        if (index < slotArray.size())
            slotArray[index] = work.left(end);
        work.remove(0, end + separator.size());
    }
}

void appendReferenceRow(const QList<QString>& slotArray, const QString& price, PriceColumns& columns)
{
    const bool priced = !slotArray.at(1).isEmpty();
    columns.namelist.append(slotArray.at(0));
    columns.pricelist.append(price);
    columns.unitlist.append(priced ? currencyWord : QString());
    columns.codelist.append(priced ? slotArray.at(2) : QString());
}

PriceColumns referenceLoad(const QStringList& lines, const QString& decimalSeparator)
{
    PriceColumns columns;
    QList<QString> slotArray(4);
    for (const QString& line : lines) {
        referenceSplitline(slotArray, separator, line);
        QString price = slotArray.at(1);
        price.remove(u' ').replace(u',', decimalSeparator);
        appendReferenceRow(slotArray, price, columns);
    }
    return columns;
}

// nullopt: the mask is invalid and a line was tested.
std::optional<PriceColumns> referenceSearch(const QStringList& lines, const QString& query)
{
    PriceColumns columns;
    const WildcardMask mask(u'*' + query.toUpper() + u'*');
    QList<QString> slotArray(3);
    for (const QString& line : lines) {
        referenceSplitline(slotArray, separator, line);
        if (!mask.isValid())
            return std::nullopt;
        if (mask.matches(line.toUpper()))
            appendReferenceRow(slotArray, slotArray.at(1), columns);
    }
    return columns;
}

bool operator==(const PriceColumns& a, const PriceColumns& b)
{
    return a.namelist == b.namelist && a.pricelist == b.pricelist && a.unitlist == b.unitlist &&
           a.codelist == b.codelist;
}

void requireSameSplit(const QStringList& lines, const QString& separator, qsizetype slotCount)
{
    QList<QString> slotArray(slotCount), reference(slotCount);
    for (const QString& line : lines) {
        splitline(slotArray, separator, line);
        referenceSplitline(reference, separator, line);
        require(slotArray == reference, "splitline cuts as its steps say", {separator, line});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString query = takeText(input, 24);
    QString otherSeparator = takeText(input, 4);
    const qsizetype slotCount = input.ConsumeIntegralInRange(1, 6);
    const QString decimalSeparator = input.ConsumeBool() ? QStringLiteral(",") : QStringLiteral(".");
    const QStringList lines = takeLines(input);

    requireSameSplit(lines, separator, slotCount);
    if (!otherSeparator.isEmpty())
        requireSameSplit(lines, otherSeparator, slotCount);

    PriceColumns loaded;
    appendWholeList(lines, currencyWord, decimalSeparator, loaded);
    require(loaded == referenceLoad(lines, decimalSeparator), "the load fills the columns as the plain steps do");

    const std::optional<PriceColumns> expected = referenceSearch(lines, query);
    PriceColumns found;
    bool failed = false;
    try {
        appendSearchResults(lines, query, currencyWord, found);
    } catch (const InvalidMask&) {
        failed = true;
    }
    require(failed == !expected, "the search fails exactly when a line meets an invalid mask", {query});
    if (expected)
        require(found == *expected, "the search finds the rows the plain search finds", {query});
    return 0;
}
