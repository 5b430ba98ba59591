#pragma once
#include <QString>

// The files and folders of the program folder, relative to it. Folders end with "/".
namespace ProgramFiles {

inline const QString settings = QStringLiteral("par.ini");
inline const QString searchHistory = QStringLiteral("search.ini");
inline const QString requisites = QStringLiteral("user.ini");
inline const QString language = QStringLiteral("rus.Listlang");
inline const QString priceList = QStringLiteral("pricenew.txt");
inline const QString installer = QStringLiteral("Setup.exe");
inline const QString draftFolder = QStringLiteral("draft/");
inline const QString draftIndex = QStringLiteral("draft/draft.list");
inline const QString sentFolder = QStringLiteral("send/");
inline const QString sentIndex = QStringLiteral("send/send.list");
// The photo panel's picture when the window opens, and its picture for a row until the row's photo comes.
inline const QString startPicture = QStringLiteral("55645.png");
inline const QString noPhotoPicture = QStringLiteral("55645.jpg");
inline const QString localHelpPage = QStringLiteral("help/recvis.htm");

} // namespace ProgramFiles
