#pragma once
#include "catcher/orderapplication.h"

#include <QTest>

// QTEST_MAIN with the program's own application object, so that notify() catches what a handler
// lets escape, as it does in the running program.
#define ORDER_APPLICATION_TEST_MAIN(TestObject)                                                                        \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        OrderApplication app(argc, argv);                                                                              \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
