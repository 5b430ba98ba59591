#pragma once
#include <QString>

// The fixtures under tests/data, where every user can read them. The checkout may live where only its
// owner gets in (a home folder of mode 0700), and a test that hands its file access to another user
// (UnwritableFolders, UnreadableFiles) would lose its fixtures there: the test server's CA file, read
// by the mail client at each handshake, above all. So tests/data is copied, once and with the test's
// own access, into a temporary folder that every user can read.

// The path of a fixture in that copy: testDataFile("mail/ca.pem").
QString testDataFile(const QString& relativePath);

// Makes the copy now, if it is not made yet: called before a test takes another user's file access.
void bringTestDataWithinReach();
