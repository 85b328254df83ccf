/*
 * Draws each product group of a VxNavGroupListView as a rounded tile holding its name, sized to
 * the name's wrapped width. Records come from the view by row, not from the model's data. While
 * painting, every tile reports its bottom edge to the view through growContentHeight, which is how
 * the view learns how tall its wrapped rows are. One label serves normal tiles and another
 * selected ones, each taking its font from the style sheet by object name.
 */
#include "main/vxnavgrouplistdelegate.h"

#include "main/delegatepaint.h"
#include "main/vxnavgrouplistview.h"

#include <QLabel>
#include <QPainter>

namespace {
QLabel *makeLabel(const QString &objectName)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

VxNavGroupListDelegate::VxNavGroupListDelegate(VxNavGroupListView *view)
    : QStyledItemDelegate(view),
      m_view(view),
      m_name(makeLabel(QStringLiteral("groupList_name"))),
      m_nameActive(makeLabel(QStringLiteral("groupList_nameActive"))),
      m_background(DelegatePaint::themeColor(QStringLiteral("navGroupBackgroundColor"), QColor("#1b2027"))),
      m_selectedBackground(DelegatePaint::themeColor(QStringLiteral("navGroupSelectedBackgroundColor"), QColor("#cc8400"))),
      m_border(DelegatePaint::themeColor(QStringLiteral("navGroupBorderColor"), QColor("#272b20")))
{
}

VxNavGroupListDelegate::~VxNavGroupListDelegate() = default;

QSize VxNavGroupListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const RDtoProductGroup *record = m_view->group(index.row());
    if (!record)
        return QSize();
    // Polish first so the style sheet's font for "groupList_name" is the one measured.
    m_name->ensurePolished();
    // The name wraps in a 200x50 box; the tile is its wrapped width plus 6 and a fixed 30 high, so
    // a name measuring 120 pixels gives a 126x30 tile.
    const QRect box = m_name->fontMetrics().boundingRect(QRect(0, 0, 200, 50), Qt::TextWordWrap, record->name);
    return QSize(box.width() + 6, 30);
}

void VxNavGroupListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const RDtoProductGroup *record = m_view->group(index.row());
    if (!record)
        return;
    const QRect r = option.rect;
    // Report how far down the painted tiles reach; the view queues a geometry update whenever this
    // grows.
    m_view->growContentHeight(r.y() + r.height());
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_border, 1, Qt::SolidLine));
    painter->setBrush(selected ? m_selectedBackground : m_background);
    painter->drawRoundedRect(r, 4, 4);
    painter->restore();
    QLabel *label = selected ? m_nameActive.get() : m_name.get();
    // The name is inset 2 pixels on each side of the tile.
    DelegatePaint::renderLabel(painter, label, record->name, r.x() + 2, r.y() + 2, r.width() - 4, r.height() - 4);
}
