/*
 * Paints each list row as a rounded card from the model's roles and gives every row one height
 * derived from the font alone. setUpView pairs this with uniform item sizes, so the view can use
 * one row's size for all. paint puts the picture in a square at the left. A title line sits over a
 * subtitle line in the text column, and on the right a value sits over its detail. The right
 * column is as wide as the wider of those two, and the text column takes what remains.
 */
#include "catalogue/cardlistdelegate.h"

#include "catalogue/filteredlistmodel.h"

#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScroller>

CardListDelegate::CardListDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

// For example, a font 20 pixels high gives 68, and one 18 pixels high gives 62, which is raised to
// 64.
int CardListDelegate::rowHeight(const QFont &font)
{
    // Two lines of text with room around them, and never below a finger's width.
    return qMax(64, QFontMetrics(font).height() * 3 + 8);
}

// The index is ignored, which is what setUniformItemSizes expects.
QSize CardListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), rowHeight(option.font));
}

void CardListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // A 2-pixel inset on every side leaves a gap between neighbouring cards.
    const QRect r = option.rect.adjusted(2, 2, -2, -2);
    const bool active = index.data(FilteredListModel::ActiveRole).toBool();
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &palette = option.palette;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(palette.color(QPalette::Mid), 1));
    painter->setBrush(selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base));
    painter->drawRoundedRect(r, 6, 6);
    // The opacity is set after the frame is drawn, so the border and fill of an inactive card stay
    // at full strength and only its content dims.
    if (!active)
        painter->setOpacity(0.45);

    const int pad = 8;
    int left = r.left() + pad;
    const QPixmap picture = qvariant_cast<QPixmap>(index.data(Qt::DecorationRole));
    // The picture square's side is the card's height minus the padding above and below. The
    // picture is scaled to fit inside it with its aspect ratio kept, and centred.
    const int side = r.height() - 2 * pad;
    if (!picture.isNull()) {
        const QSize size = picture.size().scaled(side, side, Qt::KeepAspectRatio);
        const QRect target(left + (side - size.width()) / 2, r.top() + pad + (side - size.height()) / 2, size.width(),
                           size.height());
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(target, picture);
    }
    if (index.data(Qt::DecorationRole).isValid())
        left += side + pad; // rows of a list with pictures line up even without one

    const QColor text = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
    QFont titleFont = option.font;
    titleFont.setBold(true);
    QFont smallFont = option.font;
    // pointSizeF is not positive when the font is sized in pixels; a 9-point subtitle is used
    // then.
    smallFont.setPointSizeF(option.font.pointSizeF() > 0 ? option.font.pointSizeF() * 0.85 : 9);

    const QString value = index.data(FilteredListModel::ValueRole).toString();
    const QString detail = index.data(FilteredListModel::ValueDetailRole).toString();
    const int valueWidth = qMax(QFontMetrics(titleFont).horizontalAdvance(value),
                                QFontMetrics(smallFont).horizontalAdvance(detail));
    const int right = r.right() - pad;
    // For example, with left at 10, right at 289 and a value 50 wide, the text gets 289 - 10 - 66
    // = 213. Without a value, the text runs to the right edge. qMax keeps a narrow card from a
    // negative width.
    const int textWidth = qMax(0, right - left - (valueWidth > 0 ? valueWidth + 2 * pad : 0));
    // The title is aligned to the bottom of the upper half and the subtitle to the top of the
    // lower half, so the two lines meet at the middle of the card.
    const int half = r.height() / 2;

    painter->setPen(text);
    painter->setFont(titleFont);
    const QFontMetrics titleMetrics(titleFont);
    painter->drawText(QRect(left, r.top(), textWidth, half), Qt::AlignLeft | Qt::AlignBottom,
                      titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textWidth));
    painter->drawText(QRect(right - valueWidth, r.top(), valueWidth, half), Qt::AlignRight | Qt::AlignBottom, value);

    painter->setFont(smallFont);
    const QFontMetrics smallMetrics(smallFont);
    QString subtitle = index.data(FilteredListModel::SubtitleRole).toString();
    if (!active)
        subtitle = tr("Pasif") + QStringLiteral("  ·  ") + subtitle;
    painter->drawText(QRect(left, r.top() + half, textWidth, half), Qt::AlignLeft | Qt::AlignTop,
                      smallMetrics.elidedText(subtitle, Qt::ElideRight, textWidth));
    painter->drawText(QRect(right - valueWidth, r.top() + half, valueWidth, half), Qt::AlignRight | Qt::AlignTop,
                      detail);
    painter->restore();
}

void CardListDelegate::setUpView(QListView *view)
{
    // The view is the delegate's parent, so the delegate is deleted with the view.
    view->setItemDelegate(new CardListDelegate(view));
    view->setUniformItemSizes(true);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSpacing(1);
    // Dragging with a finger or the left mouse button scrolls the list kinetically.
    QScroller::grabGesture(view->viewport(), QScroller::LeftMouseButtonGesture);
}
