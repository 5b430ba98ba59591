#include "platform/webview.h"

#include <QLabel>
#include <QVBoxLayout>

#include <stdexcept>

WebView::WebView(QWidget* parent) : QWidget(parent), m_address(new QLabel(this))
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, QColor(0x99, 0x99, 0x99));
    setPalette(colours);

    m_address->setAlignment(Qt::AlignCenter);
    m_address->setWordWrap(true);
    m_address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_address);
}

void WebView::navigate(const QUrl& url)
{
    m_history.resize(m_current + 1);
    m_history.append(url);
    m_current = m_history.size() - 1;
    showCurrent();
}

void WebView::goBack()
{
    if (m_current <= 0)
        throw std::runtime_error("no page to go back to");
    --m_current;
    showCurrent();
}

void WebView::goForward()
{
    if (m_current + 1 >= m_history.size())
        throw std::runtime_error("no page to go forward to");
    ++m_current;
    showCurrent();
}

QUrl WebView::url() const
{
    return m_current >= 0 ? m_history.at(m_current) : QUrl();
}

void WebView::showCurrent()
{
    m_address->setText(url().toDisplayString());
    emit urlChanged(url());
}
