/*
 * Lays out and paints one sold line per row: quantity, wrapped name, icon flags, old and current
 * amount, optional notes and a separator. sizeHint does the measuring and stores a Measures per
 * row in m_cache; paint only reads that cache, so a row never measured is not painted. Wrapped
 * text heights are kept by label, width and text, and the quantity column's width by font and
 * decimal separator, so repeated size queries do little work. The labels are off-screen and take
 * their fonts from the style sheet by object name.
 */
#include "main/vxsaleditemlistdelegate.h"

#include "icons/iconfont.h"
#include "main/delegatepaint.h"
#include "main/scaledpixels.h"
#include "main/theme.h"
#include "main/vxsaleditemlistview.h"
#include "repository/rdtosaleditem.h"
#include "util/format.h"

#include <QLabel>
#include <QLocale>
#include <QPainter>

namespace {
QLabel *makeLabel(const QString &objectName, Qt::Alignment alignment, bool wrap)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    return label;
}
} // namespace

VxSaledItemListDelegate::VxSaledItemListDelegate(VxSaledItemListView *view)
    : QStyledItemDelegate(view),
      m_view(view),
      m_quantity(makeLabel(QStringLiteral("saledItemList_quantity"), Qt::AlignHCenter | Qt::AlignTop, true)),
      m_name(makeLabel(QStringLiteral("saledItemList_name"), Qt::AlignLeft | Qt::AlignTop, true)),
      m_flags(makeLabel(QStringLiteral("saledItemList_flags"), Qt::AlignRight | Qt::AlignTop, false)),
      m_oldPrice(makeLabel(QStringLiteral("saledItemList_oldPrice"), Qt::AlignRight | Qt::AlignTop, false)),
      m_amount(makeLabel(QStringLiteral("saledItemList_amount"), Qt::AlignRight | Qt::AlignTop, false)),
      m_notes(makeLabel(QStringLiteral("saledItemList_notes"), Qt::AlignLeft | Qt::AlignTop, true)),
      m_separator(DelegatePaint::themeColor(QStringLiteral("saledItemSeparatorColor"), QColor("#24202B"))),
      m_selected(DelegatePaint::themeColor(QStringLiteral("saledItemSelectedColor"), QColor("#3282B8")))
{
    // The flags are icon glyphs, so this label gets the icon font at the small size.
    m_flags->setFont(IconFont::instance()->iconFont(fontSizeForClass(QStringLiteral("fsSmall"))));
    // Fonts come from the style sheet; polish once so measuring uses them.
    m_quantity->ensurePolished();
    m_name->ensurePolished();
    m_notes->ensurePolished();
}

VxSaledItemListDelegate::~VxSaledItemListDelegate() = default;

QString VxSaledItemListDelegate::quantityText(int quantity)
{
    return Format::formatQuantity(quantity, 1000);
}

QString VxSaledItemListDelegate::flagsText(const RDtoSaledItem &line)
{
    // One glyph per set flag, edit before gift; empty when neither is set.
    QString text;
    if (line.editedFlag)
        text += QChar(ushort(IconFont::Edit));
    if (line.giftFlag)
        text += QChar(ushort(IconFont::Gift));
    return text;
}

int VxSaledItemListDelegate::wrappedHeight(QLabel *label, const QString &text, int width) const
{
    // Widths below 1 are measured as 1.
    width = qMax(1, width);
    // Names and notes use different fonts: the label's object name keeps them apart.
    const QString key = label->objectName() + QLatin1Char('\x1f') + QString::number(width) + QLatin1Char('\x1f') + text;
    const auto it = m_heights.constFind(key);
    if (it != m_heights.constEnd())
        return it.value();
    // Counts only real measurements, that is, cache misses.
    ++m_textMeasurements;
    const int height = label->fontMetrics().boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
    // The whole cache is dropped at once rather than trimmed entry by entry.
    if (m_heights.size() >= 2048) // widths change with the window; old ones are not needed again
        m_heights.clear();
    m_heights.insert(key, height);
    return height;
}

int VxSaledItemListDelegate::quantityColumnWidth() const
{
    const QFont font = m_quantity->font();
    const QString separator = QLocale().decimalPoint();
    // The width is measured again only when the font or the locale's decimal separator changes.
    const QString key = font.key() + separator;
    if (key != m_quantityWidthKey) {
        const QFontMetrics metrics(font);
        // Repeating the widest of the ten digits means no quantity with up to five whole and three
        // decimal digits measures wider than this string.
        QChar widestDigit = QLatin1Char('0');
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widestDigit))
                widestDigit = QLatin1Char(digit);
        }
        const QString widest = QString(5, widestDigit) + separator + QString(3, widestDigit);
        // The label's border and padding (from the style sheet) come on top of the text.
        const QMargins margins = m_quantity->contentsMargins();
        const int text = metrics.boundingRect(QRect(0, 0, 100000, 1000), Qt::AlignLeft, widest).width();
        m_quantityWidth = text + margins.left() + margins.right() + 2 * m_quantity->margin();
        m_quantityWidthKey = key;
    }
    // Never narrower than 82 scaled pixels.
    return qMax(scaledPixels(82), m_quantityWidth);
}

VxSaledItemListDelegate::Measures VxSaledItemListDelegate::measures(int row) const
{
    // Rows outside the cache give a Measures that is not valid.
    return row >= 0 && row < m_cache.size() ? m_cache.at(row) : Measures();
}

QSize VxSaledItemListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int row = index.row();
    const int width = option.rect.width();
    // Without a width nothing is measured: the cached row height is reused, else the option's
    // height, or 0 while the cache is empty.
    if (width == 0) {
        const Measures cached = measures(row);
        return QSize(0, cached.valid ? cached.rowHeight : (m_cache.isEmpty() ? 0 : option.rect.height()));
    }
    const RDtoSaledItem *line = m_view->line(row);
    if (!line)
        return QSize(0, 0);

    Measures m;
    m.valid = true;
    m.amountWidth = scaledPixels(100);
    m.quantityWidth = quantityColumnWidth();
    // Each set flag adds 35 scaled pixels to the flag column, with a 5-pixel gap before it.
    const int flags = (line->editedFlag ? 1 : 0) + (line->giftFlag ? 1 : 0);
    int gap = 0;
    if (flags > 0) {
        m.flagsWidth = scaledPixels(35 * flags);
        gap = m.flagsWidth > 0 ? 5 : 0;
    }
    // With quantity 82, amount 100 and one 35-pixel flag, a 400-wide row gives rest 218 and name
    // width 218 - 35 - 5 - 15 = 163.
    const int rest = width - m.quantityWidth - m.amountWidth;
    m.nameWidth = rest - m.flagsWidth - gap - 15;
    m.nameHeight = 28;
    // Names up to 20 characters keep one 28-pixel line unmeasured; longer ones are measured and
    // never drop below 28.
    if (line->name.size() > 20) {
        m.nameHeight = qMax(28, wrappedHeight(m_name.get(), line->name, m.nameWidth));
    }
    int height = m.nameHeight;
    if (!line->notes.isEmpty()) {
        // Notes run under the name and the flag column, 5 pixels wider than both, with a 7-pixel
        // gap above them.
        m.notesWidth = rest + 5;
        m.notesHeight = wrappedHeight(m_notes.get(), line->notes, m.notesWidth);
        height = m.nameHeight + m.notesHeight + 7;
    }
    // 20 pixels of padding, plus 19 when amount and net amount differ: a 28-high name with no
    // notes gives 48, or 67 with both amounts.
    m.rowHeight = height + 20 + (line->amount != line->netAmount ? 19 : 0);
    // The cache grows to reach this row; rows skipped over stay not valid.
    if (row >= m_cache.size())
        m_cache.resize(row + 1);
    m_cache[row] = m;
    return QSize(0, m.rowHeight);
}

void VxSaledItemListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const Measures m = measures(index.row());
    const RDtoSaledItem *line = m_view->line(index.row());
    // Rows sizeHint has not measured, or without a record, are not drawn.
    if (!m.valid || !line)
        return;
    const QRect r = option.rect;
    const int x = r.x(), y = r.y();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (option.state & QStyle::State_Selected)
        painter->fillRect(r, m_selected);

    DelegatePaint::renderLabel(painter, m_quantity.get(), quantityText(line->quantity), x, y + 7, m.quantityWidth,
                               m.nameHeight);
    DelegatePaint::renderLabel(painter, m_name.get(), line->name, x + m.quantityWidth + 5, y + 9, m.nameWidth,
                               m.nameHeight);
    // Flags and amounts start right of the quantity and name plus their two 5-pixel gaps; flags
    // push the amounts a further flag width and 5 pixels right.
    int cx = m.quantityWidth + m.nameWidth + 10;
    const QString flags = flagsText(*line);
    if (!flags.isEmpty()) {
        DelegatePaint::renderLabel(painter, m_flags.get(), flags, x + cx, y + 9, m.flagsWidth, 28);
        cx += m.flagsWidth + 5;
    }
    int amountTop = 7;
    // When the amounts differ the old one takes a 14-pixel line at the top and the net amount
    // moves down to 23.
    if (line->amount != line->netAmount) {
        DelegatePaint::renderLabel(painter, m_oldPrice.get(), Format::formatAmount(line->amount, false), x + cx, y + 9,
                                   m.amountWidth, 14);
        amountTop = 23;
    }
    DelegatePaint::renderLabel(painter, m_amount.get(), Format::formatAmount(line->netAmount, false), x + cx,
                               y + amountTop, m.amountWidth, 28);
    if (!line->notes.isEmpty())
        DelegatePaint::renderLabel(painter, m_notes.get(), line->notes, x + 10, y + m.nameHeight + 16, m.notesWidth,
                                   m.notesHeight);
    painter->setPen(QPen(m_separator, 1, Qt::SolidLine));
    // The separator runs 4 pixels above the row's bottom, inset 5 pixels on each side.
    painter->drawLine(r.left() + 5, r.bottom() - 4, r.right() - 5, r.bottom() - 4);
    painter->restore();
}
