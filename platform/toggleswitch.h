#pragma once
#include <QAbstractButton>

// An on/off switch: a rounded track with a sliding knob and the text of the current state beside it.
// A click or the space key toggles it; toggled(bool) reports every change, from the user or from code.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    bool isOn() const { return isChecked(); }
    void setOn(bool on) { setChecked(on); }
    void setStateTexts(const QString& on, const QString& off);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QString stateText() const { return isChecked() ? m_onText : m_offText; }

    QString m_onText, m_offText;
};
