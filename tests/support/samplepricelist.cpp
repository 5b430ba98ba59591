/*
 * Supplies price-list data: a fixed text in the supplier's "|"-separated layout (title, group
 * lines, then name, price and code), and the raw bytes of the edge-case file.
 */
#include "samplepricelist.h"

#include "filebytes.h"
#include "testdata.h"

using namespace Qt::StringLiterals;

QString samplePriceList()
{
    return u"Прайс-лист Korvel от 12.12.2026|\r\n"
           u"Фильтры|\r\n"
           u"Фильтр масляный КАМАЗ Евро-2|403,15|740-1012040\r\n"
           u"Фильтр масляный ЯМЗ-236|346,76|236-1012010\r\n"
           u"Фильтр воздушный КАМАЗ|1 734,40|721-1109560\r\n"
           u"Тормоза|\r\n"
           u"Колодка тормозная МАЗ|1 210,00|5336-3501090\r\n"_s;
}

QByteArray edgeCasePriceList()
{
    // Empty when the data file cannot be read.
    return readBytes(testDataFile(u"price-edgecases.txt"_s));
}
