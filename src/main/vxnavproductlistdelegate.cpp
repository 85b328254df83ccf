/*
 * Paints product tiles for VxNavProductListView and gives all of them one size computed from the
 * view's width. The display mode is read from the settings once, in the constructor; only mode 0
 * creates the price and picture labels, and paint draws whichever of them exist. Name, price and
 * picture are rendered through off-screen labels whose object names pick up the style sheet.
 */
#include "main/vxnavproductlistdelegate.h"

#include "component/vximage.h"
#include "main/appsettings.h"
#include "main/delegatepaint.h"
#include "main/vxnavproductlistview.h"
#include "repository/rdtoproduct.h"
#include "util/format.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

VxNavProductListDelegate::VxNavProductListDelegate(VxNavProductListView *view)
    : QStyledItemDelegate(view),
      m_view(view),
      m_displayMode(AppSettings::instance()->intValue(QStringLiteral("navProductItemDisplayMode"), 0)),
      m_name(new QLabel),
      m_background(DelegatePaint::themeColor(QStringLiteral("navProductBackgroundColor"), QColor("#ecedee"))),
      m_border(DelegatePaint::themeColor(QStringLiteral("navProductBorderColor"), QColor("#ecedee")))
{
    m_name->setObjectName(QStringLiteral("productList_name"));
    m_name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_name->setWordWrap(true);
    if (m_displayMode == 0) {
        m_price.reset(new QLabel);
        m_price->setObjectName(QStringLiteral("productList_price"));
        m_price->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        m_price->setWordWrap(true);
        m_picture.reset(new VxImage);
        m_picture->setObjectName(QStringLiteral("productList_picture"));
        m_picture->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

VxNavProductListDelegate::~VxNavProductListDelegate() = default;

QSize VxNavProductListDelegate::tileSize(int viewWidth, int spacing, int sampleWidth)
{
    // Columns fit one seventeen-"q" sample plus spacing each into the width less one spacing, kept
    // within 1 to 6; the tile shares that width evenly less spacing and 1 pixel, and is three
    // quarters as high, rounded up. Width 800, spacing 8, sample 150: unit 158, avail 792, 5
    // columns, width floor(158.4 - 8) - 1 = 149, height ceil(111.75) = 112.
    const int unit = sampleWidth + spacing;
    const int avail = viewWidth - spacing;
    int cols = unit > 0 ? avail / unit : 1;
    cols = qBound(1, cols, 6);
    const int width = int(std::floor(double(avail) / cols - spacing)) - 1;
    // A view too narrow for any tile gets an empty size.
    if (width <= 0)
        return QSize(0, 0);
    return QSize(width, int(std::ceil(width * 0.75)));
}

QSize VxNavProductListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    m_name->ensurePolished();
    // The size depends only on the view and the font, so every row gets the same one.
    const int sample = m_name->fontMetrics().horizontalAdvance(QString(17, QLatin1Char('q')));
    return tileSize(m_view->width(), m_view->spacing(), sample);
}

void VxNavProductListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const RDtoProduct *record = m_view->product(index.row());
    if (!record)
        return;
    const QRect r = option.rect;
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // The name fills the top half; price and picture share the bottom half.
    const int h2 = h / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_border, 1, Qt::SolidLine));
    painter->setBrush(m_background);
    painter->drawRoundedRect(r, 6, 6);
    painter->restore();

    DelegatePaint::renderLabel(painter, m_name.get(), record->name, x + 10, y + 10, w - 20, h - h2 - 10);
    // Without a picture the price may run to 10 pixels from the right edge.
    int reserve = 10;
    if (m_picture && !record->picture.isEmpty()) {
        // The picture takes 43% of the tile width at the bottom right at 80% opacity, and the
        // price keeps to its left; a 149-wide tile gives a 65-wide picture.
        const int pw = int(std::ceil(w * 0.43));
        m_picture->setPicture(record->picture, record->pictureKey);
        painter->save();
        painter->setOpacity(0.8);
        DelegatePaint::renderLabel(painter, m_picture.get(), x + w - pw, y + h2, pw - 10, h - h2 - 10);
        painter->restore();
        reserve = pw;
    }
    if (m_price)
        DelegatePaint::renderLabel(painter, m_price.get(), Format::formatAmount(record->price, false),
                                   x + 10, y + h2, w - reserve - 10, h - h2 - 10);
}
