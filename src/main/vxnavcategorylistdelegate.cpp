/*
 * Draws category tiles for VxNavCategoryListView. Two labels that are never shown carry the styled
 * font and colours for the plain and selected name; DelegatePaint renders the chosen one inside
 * each tile. Tile sizes come from the view, and the three colours come from the theme with
 * built-in defaults.
 */
#include "main/vxnavcategorylistdelegate.h"

#include "main/delegatepaint.h"
#include "main/vxnavcategorylistview.h"

#include <QLabel>
#include <QPainter>

namespace {
// The labels have no parent; the delegate owns them through unique_ptr.
QLabel *makeLabel(const QString &objectName)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

VxNavCategoryListDelegate::VxNavCategoryListDelegate(VxNavCategoryListView *view)
    : QStyledItemDelegate(view),
      m_view(view),
      m_name(makeLabel(QStringLiteral("categoryList_name"))),
      m_nameActive(makeLabel(QStringLiteral("categoryList_nameActive"))),
      m_background(DelegatePaint::themeColor(QStringLiteral("navCategoryBackgroundColor"), QColor("#1b2027"))),
      m_selectedBackground(DelegatePaint::themeColor(QStringLiteral("navCategorySelectedBackgroundColor"), QColor("#ecedee"))),
      m_border(DelegatePaint::themeColor(QStringLiteral("navCategoryBorderColor"), QColor("#272b20")))
{
}

VxNavCategoryListDelegate::~VxNavCategoryListDelegate() = default;

QFontMetrics VxNavCategoryListDelegate::nameFontMetrics() const
{
    // Polishing first makes the style sheet's font apply before it is measured.
    m_name->ensurePolished();
    return m_name->fontMetrics();
}

QSize VxNavCategoryListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Every tile has the view's computed size, whatever its index.
    return QSize(m_view->itemWidth(), m_view->itemHeight());
}

void VxNavCategoryListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    const RDtoProductCategory *record = m_view->category(index.row());
    // A row without a record paints nothing.
    if (!record)
        return;
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_border, 1, Qt::SolidLine));
    painter->setBrush(selected ? m_selectedBackground : m_background);
    painter->drawRoundedRect(r, 6, 6);
    painter->restore();
    QLabel *label = selected ? m_nameActive.get() : m_name.get();
    // The name is inset 2 px from each side and 4 px from the top and bottom of the tile.
    DelegatePaint::renderLabel(painter, label, record->name, r.x() + 2, r.y() + 4, r.width() - 4, r.height() - 8);
}
