#pragma once
#include "platform/silenthosts.h"

#include <QImage>
#include <QWidget>

#include <chrono>

// A picture view: shows its picture fitted inside its margins with the proportions kept, centred on a
// white background. Small pictures are enlarged unless enlarging is turned off.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    // Loads a picture file (or a resource); on failure the view keeps the picture it had.
    bool loadFromFile(const QString& path);
    // Fetches a picture from an http address within the limits, blocking until it has arrived or the
    // fetch has failed; on failure (no connection, an error status, data that is no picture) the view
    // keeps the picture it had. A host that left a fetch unanswered is not asked again for a minute:
    // each click would otherwise hold the window for a whole time-out.
    bool loadFromUrl(const QString& address, const HttpLimits& limits);
    void setImage(const QImage& image);
    QImage image() const { return m_image; }

    void setEnlargeSmall(bool enlarge);
    bool enlargesSmall() const { return m_enlargeSmall; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    bool m_enlargeSmall = true;
    SilentHosts m_hosts{std::chrono::minutes(1)};
};
