#include "catalogue/pricecolumns.h"

#include "app/splitline.h"
#include "platform/wildcardmask.h"

namespace {

const QString separator = QStringLiteral("|");

void appendRow(const QList<QString>& fields, const QString& price, const QString& currencyWord,
               PriceColumns& columns)
{
    const bool priced = !fields.at(1).isEmpty();
    columns.namelist.append(fields.at(0));
    columns.pricelist.append(price);
    columns.unitlist.append(priced ? currencyWord : QString());
    columns.codelist.append(priced ? fields.at(2) : QString());
}

} // namespace

void PriceColumns::clear()
{
    namelist.clear();
    pricelist.clear();
    unitlist.clear();
    codelist.clear();
}

void appendWholeList(const QStringList& lines, const QString& currencyWord, const QString& decimalSeparator,
                     PriceColumns& columns)
{
    QList<QString> fields(4);
    for (const QString& line : lines) {
        splitline(fields, separator, line);
        QString price = fields.at(1);
        price.remove(u' ');
        price.replace(u',', decimalSeparator);
        appendRow(fields, price, currencyWord, columns);
    }
}

QString searchMask(const QString& query)
{
    return u'*' + query.toUpper() + u'*';
}

void appendSearchResults(const QStringList& lines, const QString& query, const QString& currencyWord,
                         PriceColumns& columns)
{
    const WildcardMask mask(searchMask(query));
    QList<QString> fields(3);
    for (const QString& line : lines) {
        splitline(fields, separator, line);
        if (mask.matches(line.toUpper()))
            appendRow(fields, fields.at(1), currencyWord, columns);
    }
}
