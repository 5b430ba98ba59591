#pragma once
#include <QString>
#include <QStringList>

#include <fuzzer/FuzzedDataProvider.h>

#include <initializer_list>
#include <string_view>

// A text from fuzzed bytes: a byte below 0xF0 is the character of that code, and each of the last
// sixteen bytes stands for a character above 255 that the program treats apart (Cyrillic letters,
// marks, line separators, surrogates, letters whose case changes their length).
QString fuzzText(std::string_view bytes);
// The next text of the input, at most maxBytes long.
QString takeText(FuzzedDataProvider& input, std::size_t maxBytes);
// Texts up to the end of the input, one per line of the rest.
QStringList takeLines(FuzzedDataProvider& input);

// Stops the run with the property that failed and the texts involved, shown with escapes, so that
// the fuzzer saves the input as a finding.
void require(bool holds, const char* property, std::initializer_list<QString> details = {});
