#pragma once
#include "platform/textencoding.h"

#include <QString>

// What an order's name may hold. The name begins the name of its order file and is the first field
// of its line in the index file, so it must keep the file in its folder, keep the line's fields
// apart, read back unchanged from the index, and be a file name on the customers' systems too.

// Characters no order name holds, whatever the index: path separators, the index's field separator
// "|", the characters Windows file names refuse, and control characters.
bool isReservedNameCharacter(char32_t character);

// A character that cannot stand in the name of an order whose index file is in the given encoding.
bool isRefusedNameCharacter(char32_t character, TextEncoding indexEncoding);

// The reserved printable characters, as the user is shown them: \ / : * ? " < > |
QString reservedNameCharacters();

// The longest order name in bytes: its file name (the name, the 13-character stamp and ".txt") must
// fit the 255 bytes a file name may take on the file systems in use.
constexpr qsizetype MaxOrderNameBytes = 255 - 13 - 4;

enum class OrderNameFault { None, RefusedCharacter, OnlyDots, TooLong };

struct OrderNameCheck {
    OrderNameFault fault = OrderNameFault::None;
    QString character; // the first refused character, for RefusedCharacter
};

OrderNameCheck checkOrderName(const QString& orderName, TextEncoding indexEncoding);
bool isAcceptableOrderName(const QString& orderName, TextEncoding indexEncoding);

// The nearest name the index can hold, for an order that must be recorded whatever its name: each
// refused character becomes "_", so does each dot of a name of dots only, and a name too long is cut
// to fit.
QString acceptableOrderName(const QString& orderName, TextEncoding indexEncoding);

// The encoding of an index file as its byte-order mark gives it; a file that is missing or cannot
// be read counts as the ANSI code page, in which the program creates it.
TextEncoding indexFileEncoding(const QString& path);
