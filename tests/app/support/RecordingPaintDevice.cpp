/*
 * Implements a paint device whose engine records drawn text items and pixmap rectangles instead of
 * pixels. The device owns the Engine through a unique_ptr, hands it to QPainter through
 * paintEngine(), and reads back its texts and pictures vectors. The painter reports state changes
 * before drawing, and the engine keeps the latest transform, so each recorded position is in
 * device coordinates. metric gives the fixed size from the constructor together with the primary
 * screen's logical DPI, so fonts measure as they do on a widget.
 */
#include "RecordingPaintDevice.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QScreen>
#include <QTextItem>
#include <QTransform>

// Claims every feature, so that the painter hands it texts and pictures as they are instead of turning
// them into paths and polygons, and keeps the transform to place them.
class RecordingPaintDevice::Engine : public QPaintEngine {
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        // Only transform changes are taken; an update without DirtyTransform leaves the last
        // transform in force for the items that follow.
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
    }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        // The origin is mapped through the current transform: with the painter translated by (10,
        // 20), an item at (5, 15) is recorded at (15, 35).
        texts.push_back({item.text(), item.font(), transform.map(origin)});
    }
    void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override
    {
        // mapRect gives the bounding rectangle of the mapped target, so under a rotation the
        // recorded rectangle is axis-aligned.
        pictures.push_back(transform.mapRect(rect));
    }
    // Lines, frames and fills are of no interest.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}

    QTransform transform;
    std::vector<Text> texts;
    std::vector<QRectF> pictures;
};

qreal RecordingPaintDevice::Text::right() const
{
    // Measured with the stored font only; the transform that placed the origin is not applied to
    // the width.
    return origin.x() + QFontMetricsF(font).horizontalAdvance(text);
}

RecordingPaintDevice::RecordingPaintDevice(const QSize& size)
    : engine(std::make_unique<Engine>()), deviceSize(size)
{}

// Defaulted here, where Engine is a complete type, because the unique_ptr in the header cannot
// delete an incomplete type.
RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const
{
    return engine.get();
}

const std::vector<RecordingPaintDevice::Text>& RecordingPaintDevice::texts() const
{
    return engine->texts;
}

const std::vector<QRectF>& RecordingPaintDevice::pictures() const
{
    return engine->pictures;
}

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    // Fonts take the screen's resolution, as they do on the widget itself.
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    switch (metric) {
    case PdmWidth:
        return deviceSize.width();
    case PdmHeight:
        return deviceSize.height();
    case PdmWidthMM:
        // Pixels to millimetres at the screen's DPI: 960 px at 96 dpi gives 960 × 25.4 / 96 = 254
        // mm.
        return qRound(deviceSize.width() * 25.4 / dpi);
    case PdmHeightMM:
        return qRound(deviceSize.height() * 25.4 / dpi);
    case PdmNumColors:
        // The largest int, as many colours as the metric can express.
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // With a pixel ratio of 1, the scaled value is just the scale factor itself.
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
