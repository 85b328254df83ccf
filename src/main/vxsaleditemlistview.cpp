#include "main/vxsaleditemlistview.h"

#include "logging/log.h"
#include "main/delegatepaint.h"
#include "main/vxsaleditemlistdelegate.h"
#include "main/vxsaleditemlistmodel.h"

#include <QMouseEvent>
#include <QResizeEvent>

VxSaledItemListView::VxSaledItemListView(QWidget *parent) : QListView(parent)
{
    setItemDelegate(new VxSaledItemListDelegate(this));
    DelegatePaint::setupTouchScrolling(this);
}

void VxSaledItemListView::setLines(const QList<RDtoSaledItem *> *list)
{
    if (selectionModel())
        selectionModel()->clearSelection();
    if (!m_model) {
        m_model = new VxSaledItemListModel(this);
        setModel(m_model);
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &VxSaledItemListView::onSelectionChanged);
    }
    m_model->setList(list);
}

void VxSaledItemListView::clear()
{
    setLines(nullptr);
}

RDtoSaledItem *VxSaledItemListView::line(int row) const
{
    return m_model ? m_model->record(row) : nullptr;
}

int VxSaledItemListView::lineCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

void VxSaledItemListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    if (event->size().width() == event->oldSize().width())
        return;
    static_cast<VxSaledItemListDelegate *>(itemDelegate())->clearMeasures();
    if (m_model)
        doItemsLayout();
}

void VxSaledItemListView::onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    for (const QItemSelectionRange &range : selected)
        VX_DEBUG << "line selected" << range.top() << range.bottom();
    for (const QItemSelectionRange &range : deselected)
        VX_DEBUG << "line deselected" << range.top() << range.bottom();
}

bool VxSaledItemListView::inSelectionHalf(const QMouseEvent *event) const
{
    return event->x() > 0 && event->x() < width() / 2;
}

void VxSaledItemListView::mousePressEvent(QMouseEvent *event)
{
    if (inSelectionHalf(event)) {
        VX_DEBUG.nospace() << "mousePress bubbled " << event;
        QListView::mousePressEvent(event);
    } else {
        VX_DEBUG << "mousePress" << event;
    }
}

void VxSaledItemListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (inSelectionHalf(event)) {
        VX_DEBUG.nospace() << "mouseRelease bubbled " << event;
        QListView::mouseReleaseEvent(event);
    } else {
        VX_DEBUG << "mouseRelease" << event;
    }
}
