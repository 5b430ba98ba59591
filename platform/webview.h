#pragma once
#include <QList>
#include <QUrl>
#include <QWidget>

class QLabel;

// Stands in for the embedded browser until it arrives: it keeps a browser's history (navigate,
// back, forward) and shows the address it was sent to.
class WebView : public QWidget {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);

    // Opens the address as the newest page; pages ahead of the current one are dropped.
    void navigate(const QUrl& url);
    // Back and forward throw std::runtime_error when there is no page in that direction.
    void goBack();
    void goForward();
    QUrl url() const;

signals:
    void urlChanged(const QUrl& url);

private:
    void showCurrent();

    QList<QUrl> m_history;
    qsizetype m_current = -1;
    QLabel* m_address = nullptr;
};
