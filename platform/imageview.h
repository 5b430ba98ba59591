#pragma once
#include <QImage>
#include <QWidget>

// A picture view: shows its picture fitted inside its margins with the proportions kept, centred on a
// white background. Small pictures are enlarged unless enlarging is turned off.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    // Loads a picture file (or a resource); on failure the view keeps the picture it had.
    bool loadFromFile(const QString& path);
    // Fetches a picture from an http address, blocking until it has arrived or the fetch has failed;
    // on failure (no connection, an error status, data that is no picture) the view keeps the
    // picture it had.
    bool loadFromUrl(const QString& address);
    void setImage(const QImage& image);
    QImage image() const { return m_image; }

    void setEnlargeSmall(bool enlarge);
    bool enlargesSmall() const { return m_enlargeSmall; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    bool m_enlargeSmall = true;
};
