#include "httptestserver.h"
#include "platform/httpget.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(HttpLimits)

class TestHttpGet : public QObject {
    Q_OBJECT
private slots:
    // A limit the transport refuses would leave the GET without it, free to hang or to grow without end:
    // the GET fails as the transport's failure, before it connects.
    void refusedLimitFailsTheGetBeforeItConnects_data()
    {
        QTest::addColumn<HttpLimits>("limits");
        HttpLimits stall, rate, body;
        stall.stall = std::chrono::seconds(-1);
        rate.minimumRate = -1;
        body.maximumBody = -1;
        QTest::newRow("stall time-out") << stall;
        QTest::newRow("rate floor") << rate;
        QTest::newRow("body limit") << body;
    }
    void refusedLimitFailsTheGetBeforeItConnects()
    {
        QFETCH(HttpLimits, limits);
        HttpTestServer server;
        server.serve(u"/price/news.txt"_s, QByteArray("News\r\n"));

        try {
            httpGet(server.address(u"/price/news.txt"_s), limits);
            QFAIL("the GET ran without its limit");
        } catch (const HttpError& error) {
            QCOMPARE(error.failure(), HttpError::Failure::Other);
        }
        QCOMPARE(server.connections(), 0);
    }
};

QTEST_GUILESS_MAIN(TestHttpGet)
#include "tst_httpget.moc"
