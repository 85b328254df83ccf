#pragma once

#include "repository/rdtoproductgroup.h"

#include <QItemSelection>
#include <QListView>

class VxNavGroupListModel;

// The groups of the chosen category, wrapped over as many rows as their names need.
// Its height is learnt while painting (contentHeight) and given to the layout.
class VxNavGroupListView : public QListView
{
    Q_OBJECT
public:
    explicit VxNavGroupListView(QWidget *parent = nullptr);

    void setGroups(const QList<RDtoProductGroup *> *list, const QString &selectId);
    RDtoProductGroup *group(int row) const;
    int rowCountShown() const;

    int contentHeight() const { return m_contentHeight; }
    // Called by the delegate: a painted item reaches down to `bottom`.
    void growContentHeight(int bottom);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void onGroupChanged(RDtoProductGroup *selected);

public slots:
    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    VxNavGroupListModel *m_model = nullptr;
    int m_contentHeight = -1;
    bool m_geometryPending = false;
};
