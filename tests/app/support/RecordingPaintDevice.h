#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

// A paint device that keeps what is painted on it instead of pixels: every run of text with the font it
// was drawn in and where it starts, and every picture with its rectangle, in the device's coordinates.
// Tests render a widget into it to measure what the widget drew.
class RecordingPaintDevice : public QPaintDevice {
public:
    struct Text {
        QString text;
        QFont font;
        // The left end of the text's baseline.
        QPointF origin;

        // Where the drawn text ends on the right, measured with its font.
        qreal right() const;
    };

    explicit RecordingPaintDevice(const QSize& size);
    ~RecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<Text>& texts() const;
    const std::vector<QRectF>& pictures() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> engine;
    QSize deviceSize;
};
