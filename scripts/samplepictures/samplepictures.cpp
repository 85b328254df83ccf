// Draws the pictures of the sample café catalogue (PNG, 240 x 180) into the folder given as the
// only argument. Run by scripts/make-sample-pictures; the results are committed as resources.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Every picture has this size: background fills it and main creates each image to it. The
// coordinates in each drawing function are fixed numbers laid out for it.
const int Width = 240;
const int Height = 180;

void background(QPainter &p, const QColor &top, const QColor &bottom)
{
    // The gradient is vertical from y 0 to the full height and covers the whole image, which main
    // creates without clearing.
    QLinearGradient g(0, 0, 0, Height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(0, 0, Width, Height, g);
}

void tea(QPainter &p)
{
    // Each picture paints its background first and then draws from back to front, so later shapes
    // cover earlier ones; the saucer, for example, goes under the glass.
    background(p, QColor("#fbe9d0"), QColor("#e9c08f"));
    // saucer
    p.setBrush(QColor("#f4f4f4"));
    p.setPen(QPen(QColor("#b0b0b0"), 2));
    p.drawEllipse(QRectF(60, 140, 120, 26));
    // tulip glass: narrow waist, tea inside
    QPainterPath glass;
    // The four curves go down the left side to (120, 150) and back up the right, mirroring each
    // other about x 120. closeSubpath then joins the rim from (148, 40) to (92, 40).
    glass.moveTo(92, 40);
    glass.cubicTo(80, 80, 108, 95, 98, 120);
    glass.cubicTo(94, 135, 100, 148, 120, 150);
    glass.cubicTo(140, 148, 146, 135, 142, 120);
    glass.cubicTo(132, 95, 160, 80, 148, 40);
    glass.closeSubpath();
    // The gradient spans y 50 to 150, the height of the glass, and darkens toward the bottom.
    QLinearGradient teaColour(0, 50, 0, 150);
    teaColour.setColorAt(0, QColor("#d2521f"));
    teaColour.setColorAt(1, QColor("#8a2a0b"));
    p.setBrush(teaColour);
    // The outline is white at alpha 180 of 255, so the background shows faintly through it.
    p.setPen(QPen(QColor(255, 255, 255, 180), 3));
    p.drawPath(glass);
    // foam line and shine
    p.setPen(QPen(QColor(255, 230, 200, 200), 2));
    p.drawLine(QPointF(93, 48), QPointF(147, 48));
    p.setPen(QPen(QColor(255, 255, 255, 120), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(100, 60), QPointF(96, 85));
    // spoon
    p.setPen(QPen(QColor("#c9c9c9"), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 150), QPointF(185, 135));
}

void coffee(QPainter &p)
{
    background(p, QColor("#efe4d6"), QColor("#c9a27c"));
    p.setPen(QPen(QColor("#8d6e63"), 2));
    p.setBrush(QColor("#fafafa"));
    p.drawEllipse(QRectF(45, 135, 150, 30)); // saucer
    // cup
    QPainterPath cup;
    cup.moveTo(70, 70);
    cup.lineTo(170, 70);
    cup.cubicTo(168, 120, 150, 145, 120, 145);
    cup.cubicTo(90, 145, 72, 120, 70, 70);
    p.setBrush(QColor("#ffffff"));
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor("#ffffff"), 9));
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock. This
    // handle starts 70° below the horizontal and sweeps 160°, with no brush so only the 9-pixel
    // stroke shows.
    p.drawArc(QRectF(158, 82, 34, 34), -70 * 16, 160 * 16); // handle
    p.setPen(QPen(QColor("#8d6e63"), 2));
    p.setBrush(QColor("#4e2a12"));
    // Drawn after the cup, so the coffee surface sits over the cup's open top at y 70.
    p.drawEllipse(QRectF(72, 63, 96, 16)); // coffee
    p.setBrush(QColor("#a9733f"));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(100, 66, 40, 8)); // foam
    // steam
    p.setPen(QPen(QColor(255, 255, 255, 170), 4, Qt::SolidLine, Qt::RoundCap));
    // Draws three wisps at x 95, 120 and 145, each rising from y 55 to 15 with a sideways S-bend.
    for (int i = 0; i < 3; ++i) {
        QPainterPath steam;
        const qreal x = 95 + i * 25;
        steam.moveTo(x, 55);
        steam.cubicTo(x - 10, 40, x + 10, 30, x, 15);
        p.drawPath(steam);
    }
}

void lemonade(QPainter &p)
{
    background(p, QColor("#e8f8e0"), QColor("#a8d98a"));
    QPainterPath glass;
    // The glass is a trapezoid 80 wide at the top and 60 wide at the bottom.
    glass.moveTo(80, 30);
    glass.lineTo(160, 30);
    glass.lineTo(150, 160);
    glass.lineTo(90, 160);
    glass.closeSubpath();
    QLinearGradient drink(0, 50, 0, 160);
    drink.setColorAt(0, QColor("#fff59d"));
    drink.setColorAt(1, QColor("#fbc02d"));
    p.setPen(QPen(QColor(255, 255, 255, 220), 3));
    p.setBrush(drink);
    p.drawPath(glass);
    // ice
    p.setBrush(QColor(255, 255, 255, 150));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(95, 60, 22, 22), 4, 4);
    p.drawRoundedRect(QRectF(120, 80, 22, 22), 4, 4);
    // lemon slice
    p.setBrush(QColor("#fdd835"));
    p.setPen(QPen(QColor("#f9a825"), 3));
    // drawPie also takes sixteenths of a degree; this one is a half-disc that starts at 200° and
    // spans 180°.
    p.drawPie(QRectF(135, 12, 56, 56), 200 * 16, 180 * 16);
    // straw
    p.setPen(QPen(QColor("#e53935"), 6, Qt::SolidLine, Qt::RoundCap));
    // The straw is drawn last, so it crosses over both the glass and the lemon slice.
    p.drawLine(QPointF(110, 150), QPointF(135, 10));
}

void croissant(QPainter &p)
{
    background(p, QColor("#fff3e0"), QColor("#ffcc80"));
    p.setPen(QPen(QColor("#8d4f12"), 2));
    const QColor shades[] = {QColor("#d9822b"), QColor("#e8a14a"), QColor("#f0b45f"), QColor("#e8a14a"),
                             QColor("#d9822b")};
    // Draws five overlapping ovals, each 44 wide, with left edges at x 40, 74, 108, 142 and 176.
    // Their heights run 50, 66, 80, 66 and 50, and each is centred on y 120 except the middle one,
    // lifted by 10 so it spans 70 to 150. Later ovals cover earlier ones.
    for (int i = 0; i < 5; ++i) {
        const qreal x = 40 + i * 34;
        const qreal h = 40 + (i == 2 ? 40 : (i == 1 || i == 3 ? 26 : 10));
        p.setBrush(shades[i]);
        p.drawEllipse(QRectF(x, 120 - h / 2 - (i == 2 ? 10 : 0), 44, h));
    }
    p.setPen(QPen(QColor(255, 255, 255, 110), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(112, 88), QPointF(128, 82));
}

void toast(QPainter &p)
{
    background(p, QColor("#f1f8e9"), QColor("#c5e1a5"));
    p.setPen(QPen(QColor("#6d4c41"), 3));
    p.setBrush(QColor("#e0a15a"));
    QPainterPath bread;
    bread.moveTo(40, 150);
    bread.lineTo(200, 150);
    bread.lineTo(200, 70);
    bread.cubicTo(200, 40, 160, 35, 120, 35);
    bread.cubicTo(80, 35, 40, 40, 40, 70);
    bread.closeSubpath();
    p.drawPath(bread);
    p.setBrush(QColor("#f7d9a6"));
    p.setPen(Qt::NoPen);
    // The lighter rounded rectangle inside the crust is the crumb face.
    p.drawRoundedRect(QRectF(55, 60, 130, 80), 18, 18);
    // grill lines and cheese
    p.setPen(QPen(QColor("#9c5b2c"), 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(70 + i * 30, 70), QPointF(60 + i * 30, 130));
    p.setBrush(QColor("#ffd54f"));
    p.setPen(Qt::NoPen);
    QPainterPath cheese;
    cheese.moveTo(40, 140);
    cheese.lineTo(200, 140);
    cheese.lineTo(200, 152);
    cheese.cubicTo(180, 165, 170, 150, 150, 160);
    cheese.cubicTo(120, 172, 100, 150, 70, 162);
    cheese.lineTo(40, 152);
    cheese.closeSubpath();
    // The cheese is drawn last, so its wavy lower edge hangs over the bottom of the bread.
    p.drawPath(cheese);
}

void cake(QPainter &p)
{
    background(p, QColor("#fce4ec"), QColor("#f48fb1"));
    p.setPen(QPen(QColor("#6d4c41"), 2));
    // slice: a wedge seen from the side
    QPolygonF side(QVector<QPointF>{QPointF(40, 150), QPointF(200, 150), QPointF(200, 90), QPointF(40, 120)});
    p.setBrush(QColor("#6d3b1f"));
    p.drawPolygon(side);
    p.setBrush(QColor("#fff8e1"));
    p.drawPolygon(QPolygonF(QVector<QPointF>{QPointF(40, 132), QPointF(200, 118), QPointF(200, 126), QPointF(40, 140)}));
    p.setBrush(QColor("#4e2410"));
    p.drawPolygon(QPolygonF(QVector<QPointF>{QPointF(40, 120), QPointF(200, 90), QPointF(200, 78), QPointF(40, 108)}));
    // cherry
    p.setBrush(QColor("#c62828"));
    p.drawEllipse(QRectF(160, 55, 26, 26));
    p.setPen(QPen(QColor("#33691e"), 3));
    p.drawLine(QPointF(173, 56), QPointF(182, 36));
}

void cheese(QPainter &p)
{
    background(p, QColor("#fffde7"), QColor("#fff176"));
    p.setPen(QPen(QColor("#bdbdbd"), 2));
    p.setBrush(QColor("#fafafa"));
    p.drawRoundedRect(QRectF(50, 60, 140, 90), 10, 10); // white cheese block
    p.setBrush(QColor("#eeeeee"));
    p.drawRoundedRect(QRectF(50, 50, 140, 24), 10, 10);
    p.setBrush(QColor(220, 220, 220));
    p.setPen(Qt::NoPen);
    // Each hole has radii of 5 by 4 pixels around its centre and no outline.
    for (const QPointF &hole : {QPointF(80, 100), QPointF(140, 120), QPointF(110, 90), QPointF(160, 95)})
        p.drawEllipse(hole, 5, 4);
    // olives
    p.setBrush(QColor("#33691e"));
    p.drawEllipse(QRectF(180, 130, 30, 22));
    p.setBrush(QColor("#212121"));
    p.drawEllipse(QRectF(25, 128, 30, 22));
}

void simit(QPainter &p)
{
    background(p, QColor("#fbe9e7"), QColor("#d7a77d"));
    // Inside 0.55 of the 70-pixel radius (38.5 pixels) the colour stays at the first stop.
    QRadialGradient ring(QPointF(120, 95), 70);
    ring.setColorAt(0.55, QColor("#b5651d"));
    ring.setColorAt(0.8, QColor("#8b4513"));
    ring.setColorAt(1.0, QColor("#6b3410"));
    QPainterPath path;
    // QPainterPath uses the odd-even fill rule by default, so the inner ellipse becomes a hole and
    // the background shows through the middle of the ring.
    path.addEllipse(QPointF(120, 95), 75, 62);
    path.addEllipse(QPointF(120, 95), 32, 24);
    p.setPen(QPen(QColor("#5d2e0c"), 2));
    p.setBrush(ring);
    p.drawPath(path);
    // sesame
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#fff3c4"));
    // Forty seeds 9° apart cover the full circle. Their radius cycles through 50, 56 and 62 by i %
    // 3, and the vertical factor 0.82 flattens the circle to follow the ring's 75 by 62 shape.
    for (int i = 0; i < 40; ++i) {
        const qreal angle = i * 9.0 * 3.14159 / 180.0;
        const qreal r = 50 + (i % 3) * 6;
        p.drawEllipse(QPointF(120 + r * std::cos(angle), 95 + r * 0.82 * std::sin(angle)), 2.5, 1.5);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Set before the application object exists, so the offscreen platform is used and no display
    // is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The exit code is 2 for a wrong argument count, 1 when an image cannot be written, and 0
    // otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: samplepictures <folder>\n");
        return 2;
    }
    // The folder is not created here; it must already exist for the saves to succeed.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char *name;
        std::function<void(QPainter &)> draw;
    } pictures[] = {{"tea", tea},     {"coffee", coffee}, {"lemonade", lemonade}, {"croissant", croissant},
                    {"toast", toast}, {"cake", cake},     {"cheese", cheese},     {"simit", simit}};
    for (const auto &picture : pictures) {
        // RGB32 has no alpha channel, and its pixels stay uninitialised until background paints
        // over them.
        QImage image(Width, Height, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.draw(painter);
        // The painter is ended before saving so the drawing is complete in the image.
        painter.end();
        const QString file = folder.filePath(QString::fromLatin1(picture.name) + QStringLiteral(".png"));
        // The first failed write stops the run, and pictures saved before it stay in the folder.
        if (!image.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
