#include "platform/webview.h"

#include "platform/framewidgets.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <stdexcept>

#include <unistd.h>

using namespace Qt::StringLiterals;

WebView::WebView(QWidget* parent) : QWidget(parent)
{
    // White until the first page arrives, like an empty browser.
    frame::fillBackground(this, frame::colour::White);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

namespace {
// Adds a switch to the engine's command line unless one of that name is there already.
void addEngineSwitch(const QByteArray& name, const QByteArray& value = {})
{
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    for (const QByteArray& flag : flags.split(' ')) {
        if (flag == name || flag.startsWith(QByteArray(name + '=')))
            return;
    }
    const QByteArray flag = value.isEmpty() ? name : QByteArray(name + '=' + value);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? flag : flags + ' ' + flag);
}
} // namespace

void WebView::prepareProcess()
{
    // The engine shares its OpenGL contexts with the windows it draws into.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The terminal stays quiet: no report of the engine's set-up, no console output of the pages
    // shown. Its warnings still come through, and QT_LOGGING_RULES can bring the rest back.
    QLoggingCategory::setFilterRules(u"qt.webenginecontext.info=false\njs=false"_s);
    // Chromium's own log keeps to what stops it (a start-up race of its GPU channel, for one, is
    // logged as an error and recovers); QTWEBENGINE_CHROMIUM_FLAGS=--log-level=0 shows everything.
    addEngineSwitch("--log-level", "3");
    // The engine's own pages (a page that cannot be loaded) speak the program's language, not the system's.
    addEngineSwitch("--lang", "ru");
    if (geteuid() == 0)
        addEngineSwitch("--no-sandbox");
}

QWebEngineView* WebView::engineView()
{
    if (m_view)
        return m_view;
    m_view = new QWebEngineView(this);
    // Only what the program asks for: no icon fetched from the page's host behind its back.
    m_view->settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    // The engine's page menu (save the page, view its source) is a browser's, not this program's.
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    layout()->addWidget(m_view);
    connect(m_view, &QWebEngineView::urlChanged, this, [this](const QUrl& url) {
        if (url.isEmpty() || url == m_url)
            return;
        m_url = url;
        emit urlChanged(url);
    });
    connect(m_view, &QWebEngineView::loadFinished, this, &WebView::loadFinished);
    return m_view;
}

void WebView::navigate(const QUrl& url)
{
    // Known at once, though the page itself arrives later.
    if (url != m_url) {
        m_url = url;
        emit urlChanged(url);
    }
    engineView()->load(url);
}

void WebView::goBack()
{
    if (!m_view || !m_view->history()->canGoBack())
        throw std::runtime_error("the web view has no page to go back to");
    m_view->back();
}

void WebView::goForward()
{
    if (!m_view || !m_view->history()->canGoForward())
        throw std::runtime_error("the web view has no page to go forward to");
    m_view->forward();
}

QUrl WebView::url() const
{
    return m_url;
}

class LocalWebOnly::Interceptor : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        static const QStringList networkSchemes{u"http"_s, u"https"_s, u"ws"_s, u"wss"_s, u"ftp"_s};
        const bool network = networkSchemes.contains(url.scheme().toLower());
        if (!network || url.host().compare(u"localhost"_s, Qt::CaseInsensitive) == 0 ||
            QHostAddress(url.host()).isLoopback())
            return;
        info.block(true);
        refused.append(url);
    }

    QList<QUrl> refused;
};

LocalWebOnly::LocalWebOnly() : m_interceptor(new Interceptor)
{
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(m_interceptor);
}

LocalWebOnly::~LocalWebOnly()
{
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr);
    delete m_interceptor;
}

QList<QUrl> LocalWebOnly::refused() const
{
    return m_interceptor->refused;
}
