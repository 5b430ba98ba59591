#pragma once
#include <QList>
#include <QUrl>
#include <QWidget>

class QWebEngineView;

// The embedded browser of the welcome and help pages, on Qt WebEngine. It loads what it is told and
// nothing of its own accord (no page icons). The engine starts with the first navigation, so a
// window that never shows a web page never starts it.
class WebView : public QWidget {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);

    // Call before the application object exists. Sets the engine's language (Russian, for its own
    // pages), keeps its reports off the terminal unless something fails, and turns off Chromium's
    // sandbox when running as root, where it will not start.
    static void prepareProcess();

    // Starts loading the address; the page loads on its own and nobody waits for it.
    void navigate(const QUrl& url);
    // One page back or forward in the view's history; std::runtime_error when there is no page
    // in that direction, and the page shown stays.
    void goBack();
    void goForward();
    // The address shown or being loaded; empty before the first navigation.
    QUrl url() const;

signals:
    void urlChanged(const QUrl& url);
    void loadFinished(bool ok);

private:
    QWebEngineView* engineView();

    QWebEngineView* m_view = nullptr;
    QUrl m_url;
};

// Test hook: while one exists, web views load only addresses on this machine (loopback hosts and
// local files); a request for any other address is refused before it leaves, and recorded.
class LocalWebOnly {
public:
    LocalWebOnly();
    ~LocalWebOnly();
    LocalWebOnly(const LocalWebOnly&) = delete;
    LocalWebOnly& operator=(const LocalWebOnly&) = delete;

    QList<QUrl> refused() const;

private:
    class Interceptor;
    Interceptor* m_interceptor;
};
