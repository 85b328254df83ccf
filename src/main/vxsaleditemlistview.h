#pragma once

#include "repository/rdtosaleditem.h"

#include <QItemSelection>
#include <QListView>

class VxSaledItemListModel;

// The lines of the open sale document. Touches on the left half select lines; the rest of the
// list only scrolls.
class VxSaledItemListView : public QListView
{
    Q_OBJECT
public:
    explicit VxSaledItemListView(QWidget *parent = nullptr);

    void setLines(const QList<RDtoSaledItem *> *list);
    void clear();
    RDtoSaledItem *line(int row) const;
    int lineCount() const;

public slots:
    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Rows are as high as their wrapped names and notes at the list's width: a new width
    // measures them again.
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool inSelectionHalf(const QMouseEvent *event) const;

    VxSaledItemListModel *m_model = nullptr;
};
