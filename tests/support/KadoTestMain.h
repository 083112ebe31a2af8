#pragma once

// A test's main that runs it inside the program's own application object, for tests of what
// that object does for every event (its failure boundary).
#include "ui/KadoApplication.h"

#include <QTest>

#define KADO_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        KadoApplication app(argc, argv);                                                           \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
