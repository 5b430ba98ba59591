#pragma once
#include <QTimer>
#include <QWidget>

// A busy sign: a ring of dots whose bright dot goes round. It turns only while it is animating and
// on screen, so a hidden indicator costs nothing.
class ActivityIndicator : public QWidget {
    Q_OBJECT
public:
    explicit ActivityIndicator(QWidget* parent = nullptr);

    void setAnimating(bool animating);
    bool isAnimating() const { return m_animating; }

    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateTimer();

    QTimer m_timer;
    int m_step = 0;
    bool m_animating = true;
};
