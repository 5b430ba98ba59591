#pragma once
#include <QString>

struct FileDownload;

// The notice for a price list download that left "pricenew.txt" as it was: that the price list was not
// updated and why, naming the host (name[:port]) or the file. Empty for a price list that was written.
QString priceListFailureNotice(const FileDownload& download, const QString& host);
