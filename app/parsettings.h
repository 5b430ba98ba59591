#pragma once
#include <QStringList>

// The settings file "par.ini": one setting a line, addressed by line number.
namespace ParSettings {

enum Line {
    WindowHeight = 0,
    WindowWidth = 1,
    WindowTop = 2,
    WindowLeft = 3,
    WindowMaximized = 4,
    PriceNameWidth = 5,
    PricePriceWidth = 6,
    PriceUnitWidth = 7,
    PhotosOn = 8,
    FirstRun = 9,
    BasketNameWidth = 10,
    BasketTotalWidth = 11,
    BasketUnitWidth = 12,
    BasketQuantityWidth = 13,
    OrdersNameWidth = 14,
    OrdersDateWidth = 15,
    PriceFontSize = 16,
    ListFontSize = 17,
    ManagerAddress = 18,
    ManagerName = 19,
    LineCount = 20
};

// The values of a fresh install, the window's own design.
const QStringList& freshValues();

// True for the lines that hold whole numbers.
bool isNumberLine(int line);

// Makes a settings list read from disk usable: a list shorter than the lines in use is completed
// with the fresh values, and a number line that is not a whole number takes its fresh value.
// Lines past the ones in use stay as they are.
void repair(QStringList& lines);

// The text of a settings line compared with "1": exactly the one character "1".
inline bool isOne(const QString& text)
{
    return text.size() == 1 && text.at(0) == u'1';
}

} // namespace ParSettings
