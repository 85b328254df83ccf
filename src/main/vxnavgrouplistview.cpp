/*
 * Shows a category's groups as wrapping tiles and reports the single group picked. setGroups swaps
 * the borrowed list into the model, selects the requested group, then lifts its height clamp. The
 * height comes from painting: the delegate reports each tile's bottom through growContentHeight, a
 * zero-delay timer then calls updateGeometry, and heightForWidth gives that learnt height to the
 * layout. m_contentHeight is -1 while unknown; setGroups and width changes reset it.
 */
#include "main/vxnavgrouplistview.h"

#include "logging/log.h"
#include "main/delegatepaint.h"
#include "main/vxnavgrouplistdelegate.h"
#include "main/vxnavgrouplistmodel.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

VxNavGroupListView::VxNavGroupListView(QWidget *parent) : QListView(parent)
{
    setItemDelegate(new VxNavGroupListDelegate(this));
    DelegatePaint::setupTouchScrolling(this);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setContentsMargins(0, 0, 0, 0);
    setWrapping(true);
    setUniformItemSizes(false);
    setSpacing(2);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void VxNavGroupListView::setGroups(const QList<RDtoProductGroup *> *list, const QString &selectId)
{
    // The old height no longer applies; while the new list is laid out the view is held to one
    // 30-pixel row.
    m_contentHeight = -1;
    setMaximumHeight(30);
    // The model is made once, on first use; the selection model only exists after setModel, so it
    // is connected here.
    if (!m_model) {
        m_model = new VxNavGroupListModel(this);
        setModel(m_model);
        connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &VxNavGroupListView::onSelectionChanged);
    }
    // Resetting the model is the layout change; the selection model then starts afresh.
    m_model->setList(list);
    // Find the row whose id matches selectId; with no match, an empty id or a null list, nothing
    // is selected.
    int row = -1;
    if (list && !selectId.isEmpty()) {
        for (int i = 0; i < list->size(); ++i) {
            if (list->at(i)->id == selectId) {
                row = i;
                break;
            }
        }
    }
    // Under single selection setCurrentIndex also selects the row, which reaches
    // onSelectionChanged and so emits onGroupChanged.
    if (row >= 0)
        setCurrentIndex(m_model->index(row));
    else
        clearSelection();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Lift the clamp to half the screen's available height, or remove it when there is no screen.
    setMaximumHeight(screen ? screen->availableGeometry().height() / 2 : QWIDGETSIZE_MAX);
    updateGeometry();
}

RDtoProductGroup *VxNavGroupListView::group(int row) const
{
    return m_model ? m_model->record(row) : nullptr;
}

int VxNavGroupListView::rowCountShown() const
{
    return m_model ? m_model->rowCount() : 0;
}

void VxNavGroupListView::growContentHeight(int bottom)
{
    // Only a deeper bottom grows the height, so repainting the same tiles changes nothing. The new
    // height adds one spacing: a tile ending at 62 with spacing 2 gives 64.
    if (m_contentHeight >= bottom)
        return;
    m_contentHeight = bottom + spacing();
    // The layout learns the new height after this paint, never from inside it.
    if (!m_geometryPending) {
        m_geometryPending = true;
        QTimer::singleShot(0, this, [this] {
            m_geometryPending = false;
            updateGeometry();
        });
    }
}

void VxNavGroupListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Wider or narrower, the names wrap over another number of rows: learn the height again.
    if (event->oldSize().width() != event->size().width() && m_contentHeight != -1) {
        m_contentHeight = -1;
        updateGeometry();
    }
}

bool VxNavGroupListView::hasHeightForWidth() const
{
    VX_DEBUG << "asking hasHeightForWidth" << width() << " x " << m_contentHeight;
    // Always true, so the layout asks heightForWidth.
    return true;
}

int VxNavGroupListView::heightForWidth(int width) const
{
    VX_DEBUG << "group sizeHint" << width << " x " << m_contentHeight;
    // The learnt height is returned whatever the width; until painting has reported one, the full
    // screen height is offered (0 without a screen), still capped by the maximum height set in
    // setGroups.
    if (m_contentHeight != -1)
        return m_contentHeight;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

void VxNavGroupListView::onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    const QModelIndexList indexes = selected.indexes();
    // Exactly one selected index announces that group; a change that only deselects makes the
    // first deselected row current again, so the chosen group is kept.
    if (indexes.size() == 1) {
        if (RDtoProductGroup *record = group(indexes.first().row()))
            emit onGroupChanged(record);
    } else if (!deselected.isEmpty()) {
        const QModelIndexList old = deselected.indexes();
        if (!old.isEmpty() && old.first().isValid())
            setCurrentIndex(old.first());
    }
}
